#include "platform/sdl/SdlPngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace platform {

bool SdlPngWriter::Save(const engine::Bitmap& bitmap, const std::string& path, std::string* error) {
    // 0xRRGGBBAA words in native order are SDL's packed RGBA8888; the surface only borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        SDL_PIXELFORMAT_RGBA8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved && error) *error = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
