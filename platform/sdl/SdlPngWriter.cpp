/*
 * Puts the bitmap in an SDL surface for SDL_image to encode; if there is no surface, nothing is
 * written and Save reports false.
 */
#include "platform/sdl/SdlPngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/sdl/SdlBitmapSurface.h"

namespace platform {

bool SdlPngWriter::Save(const engine::Bitmap& bitmap, const std::string& path, std::string* error) {
    const SdlBitmapSurface surface(bitmap);
    const bool saved = surface.get() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
    if (!saved && error) *error = SDL_GetError();
    return saved;
}

}  // namespace platform
