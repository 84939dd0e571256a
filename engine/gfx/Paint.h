// What a canvas fills with: one colour, or a linear or radial gradient between two
// colours. Gradients blend in premultiplied form, so a fade to transparent keeps its hue.
// Also the few colour helpers the art code mixes its palettes with.
#pragma once

#include <cstdint>

#include "engine/core/Types.h"
#include "engine/gfx/Affine2D.h"

namespace engine {

struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color c0, c1;      // solid colour / gradient start (centre for radial), gradient end
    Vec2 p0, p1;       // linear: from p0 to p1; radial: p0 is the centre
    float radius = 1;  // radial only

    Paint() = default;
    Paint(Color solid) : c0(solid), c1(solid) {}  // implicit on purpose: Fill(path, colour)

    static Paint Linear(Vec2 from, Color start, Vec2 to, Color end);
    static Paint Vertical(float y0, Color top, float y1, Color bottom) { return Linear({0, y0}, top, {0, y1}, bottom); }
    static Paint Horizontal(float x0, Color left, float x1, Color right) {
        return Linear({x0, 0}, left, {x1, 0}, right);
    }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

    Paint Transformed(const Affine2D& m) const;
    // Colour at a point of canvas space (straight alpha).
    Color At(float x, float y) const;
};

// 0xRRGGBB with an alpha.
Color Hex(uint32_t rgb, float alpha = 1);
// Straight-alpha mix of two colours, t = 0 gives a.
Color Mix(const Color& a, const Color& b, float t);
// amount > 0 mixes toward white, < 0 toward black; alpha is kept.
Color Shade(const Color& c, float amount);
Color WithAlpha(const Color& c, float alpha);

}  // namespace engine
