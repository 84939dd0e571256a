/*
 * Describes fills and gives their colour at a point. The gradient makers store two end colours and
 * a geometry; Transformed carries that geometry through a matrix, and At projects a point onto it,
 * holds the result within 0..1 and blends. Gradients blend premultiplied through Lerp, while the
 * palette helpers mix straight channels through Mix.
 */
#include "engine/gfx/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// Premultiplied interpolation, returned as straight alpha.
Color Lerp(const Color& a, const Color& b, float t) {
    const float alpha = a.a + (b.a - a.a) * t;
    // With no alpha there is nothing to divide by below, so the channels are mixed straight.
    if (alpha <= 0) return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0};
    // Opaque red to fully clear blue at t = 0.5: alpha is 0.5 and red is (1 + (0 - 1) * 0.5) / 0.5
    // = 1, blue 0, so it stays pure red.
    const auto ch = [&](float ca, float cb) { return (ca * a.a + (cb * b.a - ca * a.a) * t) / alpha; };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), alpha};
}

}  // namespace

Paint Paint::Linear(Vec2 from, Color start, Vec2 to, Color end) {
    Paint p(start);
    p.kind = Kind::Linear;
    p.c1 = end;
    p.p0 = from;
    p.p1 = to;
    return p;
}

Paint Paint::Radial(Vec2 centre, float r, Color inner, Color outer) {
    Paint p(inner);
    p.kind = Kind::Radial;
    p.c1 = outer;
    p.p0 = centre;
    // At divides by the radius, so it must stay above zero.
    p.radius = std::max(r, 1e-3f);
    return p;
}

Paint Paint::Transformed(const Affine2D& m) const {
    Paint p = *this;
    p.p0 = m.Apply(p0);
    p.p1 = m.Apply(p1);
    p.radius = radius * m.ScaleFactor();
    return p;
}

Color Paint::At(float x, float y) const {
    switch (kind) {
        case Kind::Solid: return c0;
        case Kind::Linear: {
            const float dx = p1.x - p0.x, dy = p1.y - p0.y, len2 = dx * dx + dy * dy;
            // Ends that coincide have no direction; t = 0 then gives the start colour.
            const float t = len2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0;
            return Lerp(c0, c1, Clamp01(t));
        }
        case Kind::Radial: {
            const float t = std::hypot(x - p0.x, y - p0.y) / radius;
            return Lerp(c0, c1, Clamp01(t));
        }
    }
    return c0;
}

Color Hex(uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, alpha};
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Shade(const Color& c, float amount) {
    // The target takes c's own alpha so that Mix leaves it unchanged. An amount of -0.25 turns a
    // channel of 0.8 into 0.6.
    const Color toward = amount >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return Mix(c, toward, std::fabs(amount));
}

Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace engine
