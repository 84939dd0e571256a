// What every art painter writes with: the engine's drawing types under their short
// names, a colour from 0xRRGGBB, the outline ink, drawing under a temporary transform,
// and a bitmap painted at a scale from design units.
//
// A painter's .cpp file says `using namespace paintkit;`; a header never does.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/gfx/Canvas.h"
#include "game/art/ToonStyle.h"

namespace paintkit {

using engine::Affine2D;
using engine::Bitmap;
using engine::Canvas;
using engine::Color;
using engine::Hex;
using engine::Paint;
using engine::Path;
using engine::Shade;
using engine::Vec2;
using engine::WithAlpha;

// An opaque colour from 0xRRGGBB.
inline Color C(uint32_t rgb) { return Hex(rgb); }
// The outline colour of everything.
inline Color Ink() { return ToonStyle::Ink(); }

// Runs `draw` with `local` applied before the canvas's transform, which is put back after.
template <typename F>
void Transformed(Canvas& c, const Affine2D& local, F draw) {
    const Affine2D saved = c.transform;
    c.transform = local.Then(saved);
    draw();
    c.transform = saved;
}

// Runs `draw` with the canvas scaled by s and moved to (x, y): another painter's picture
// placed inside this one.
template <typename F>
void Placed(Canvas& c, float s, float x, float y, F draw) {
    Transformed(c, Affine2D::Scale(s, s).Then(Affine2D::Translate(x, y)), draw);
}

// A bitmap of designWidth x designHeight design units at `scale` pixels a unit (sides
// rounded up); `paint(canvas)` draws in design units.
template <typename F>
Bitmap ScaledBitmap(float designWidth, float designHeight, float scale, F paint) {
    Bitmap bmp(int(std::ceil(designWidth * scale)), int(std::ceil(designHeight * scale)));
    Canvas canvas(bmp);
    canvas.transform = Affine2D::Scale(scale, scale);
    paint(canvas);
    return bmp;
}

}  // namespace paintkit
