// A 2D affine map for the drawing canvas: x' = a x + c y + tx, y' = b x + d y + ty.
// Canvas space is pixels with y down, so a positive rotation turns clockwise on screen.
#pragma once

#include <cmath>

#include "engine/core/Types.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map first, then `next`.
    Affine2D Then(const Affine2D& next) const {
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                next.a * tx + next.c * ty + next.tx,
                next.b * tx + next.d * ty + next.ty};
    }
    // Average linear scale; stroke widths and gradient radii are scaled by it.
    float ScaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotate(float degrees) {
        const float r = degrees * kPi / 180.f, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Rotation by `degrees` about the point (x, y).
    static Affine2D RotateAbout(float degrees, float x, float y) {
        return Translate(-x, -y).Then(Rotate(degrees)).Then(Translate(x, y));
    }
};

}  // namespace engine
