// Shared by the SDL backend tests: headless drivers, a folder for their pictures, and
// reading a saved PNG back pixel by pixel.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace sdltest {

// Before any SDL start: no display, no sound card, no driver noise.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Pictures the tests save stay here for a person to look at.
inline std::string ShotPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "barrage-sdl-tests";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

struct Box {
    int x, y, w, h;
};

// A PNG read back as RGBA bytes. Needs SDL_image started.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Rgba At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in the box that differ from the background by more than a faint edge.
    int Ink(Box b, Rgba background) const {
        int n = 0;
        ForInk(b, background, [&](int, int) { ++n; });
        return n;
    }
    // Smallest box holding every ink pixel of the area; w = 0 when there is none.
    Box InkBounds(Box b, Rgba background) const {
        int x0 = b.x + b.w, y0 = b.y + b.h, x1 = -1, y1 = -1;
        ForInk(b, background, [&](int x, int y) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        });
        return x1 < 0 ? Box{0, 0, 0, 0} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // Same pixels in the box of both pictures.
    bool SameArea(const Picture& other, Box b) const {
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) {
                const Rgba p = At(x, y), q = other.At(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
            }
        return true;
    }

private:
    template <class Fn>
    void ForInk(Box b, Rgba bg, Fn&& fn) const {
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) {
                const Rgba p = At(x, y);
                if (std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 96) fn(x, y);
            }
    }
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace sdltest
