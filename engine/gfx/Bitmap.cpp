/*
 * Makes pictures whose pixels are painted on first demand, by a stored function that Paint() runs
 * at most once.
 */
#include "engine/gfx/Bitmap.h"

#include "engine/core/Log.h"

namespace engine {

Bitmap Bitmap::Deferred(int w, int h, std::function<Bitmap()> paint) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.paint_ = std::move(paint);
    return b;
}

bool Bitmap::Paint() const {
    if (paint_) {
        // Cleared before the call: a painter that reads its own picture finds no loop.
        const std::function<Bitmap()> paint = std::move(paint_);
        // A moved-from function has an unspecified state, so it is emptied explicitly.
        paint_ = nullptr;
        Bitmap made = paint();
        if (made.width == width && made.height == height && made.hasPixels()) {
            pixels = std::move(made.pixels);
        } else {
            // The painter is already gone, so a refused picture stays without pixels and is not
            // retried.
            Log::Error("Bitmap: a deferred " + std::to_string(width) + "x" + std::to_string(height) +
                       " picture was painted " + std::to_string(made.width) + "x" + std::to_string(made.height));
        }
    }
    return hasPixels();
}

}  // namespace engine
