// An RGBA picture in memory: the art generators draw into it, backends upload it. A
// backend that keeps the picture as a texture may free the pixels (ReleasePixels);
// width and height stay, since sprites take their size from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row-major from the top row; each pixel 0xRRGGBBAA, straight alpha. Empty once
    // released. Mutable only so that a backend holding the bitmap as const can free it.
    mutable std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool hasPixels() const { return width > 0 && height > 0 && pixels.size() >= size_t(width) * size_t(height); }
    // Frees the pixels for good: for a backend that has the picture elsewhere, when
    // nothing else will read them (nothing may draw the bitmap to another backend).
    void ReleasePixels() const { std::vector<uint32_t>().swap(pixels); }
};

}  // namespace engine
