#include "platform/sdl/SdlBitmapSurface.h"

#include <SDL2/SDL.h>

namespace platform {

SdlBitmapSurface::SdlBitmapSurface(const engine::Bitmap& bitmap) {
    // 0xRRGGBBAA words in native order are SDL's packed RGBA8888. SDL only reads them.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA8888);
}

SdlBitmapSurface::~SdlBitmapSurface() {
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace platform
