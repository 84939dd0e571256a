// An SDL surface over a bitmap's pixels, for SDL calls that take a surface (PNG files,
// the window icon). It borrows the pixels: the bitmap must outlive it and stay unchanged.
#pragma once

#include "engine/gfx/Bitmap.h"

struct SDL_Surface;

namespace platform {

class SdlBitmapSurface {
public:
    explicit SdlBitmapSurface(const engine::Bitmap& bitmap);
    ~SdlBitmapSurface();
    SdlBitmapSurface(const SdlBitmapSurface&) = delete;
    SdlBitmapSurface& operator=(const SdlBitmapSurface&) = delete;

    // nullptr when SDL could not make it (SDL_GetError says why).
    SDL_Surface* get() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace platform
