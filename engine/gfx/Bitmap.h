// An RGBA picture in memory: the art generators draw into it, backends upload it. A
// backend that keeps the picture as a texture may free the pixels (ReleasePixels);
// width and height stay, since sprites take their size from them.
//
// A deferred picture (Deferred) knows its size at once and paints its pixels the first
// time a reader asks for them with Paint(): art that is never shown costs nothing but
// its size, and a headless run paints nothing. Painting is not thread-safe: paint a
// picture before threads share it (Resources::PaintAll).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Row-major from the top row; each pixel 0xRRGGBBAA, straight alpha. Empty once
    // released, and until painted for a deferred picture. Mutable only so that a backend
    // holding the bitmap as const can paint or free it.
    mutable std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    // `paint` must make a w x h picture; one of another size is refused (logged, no pixels).
    static Bitmap Deferred(int w, int h, std::function<Bitmap()> paint);

    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool hasPixels() const { return width > 0 && height > 0 && pixels.size() >= size_t(width) * size_t(height); }
    // True while a deferred picture has not been painted yet.
    bool waiting() const { return bool(paint_); }
    // Paints a deferred picture that is still waiting; true when the pixels are there
    // (a released picture stays released).
    bool Paint() const;
    // Frees the pixels for good: for a backend that has the picture elsewhere, when
    // nothing else will read them (nothing may draw the bitmap to another backend).
    void ReleasePixels() const { std::vector<uint32_t>().swap(pixels); }

private:
    mutable std::function<Bitmap()> paint_;
};

}  // namespace engine
