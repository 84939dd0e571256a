/*
 * Builds the shared shading from two-stop gradients and layered fills and strokes on the caller's
 * canvas. No state is kept, so only the order of drawing within a method matters.
 */
#include "game/art/ToonStyle.h"

using engine::Color;
using engine::Paint;
using engine::Path;

// `dark` is a positive amount, negated here because Shade() darkens on negative values.
Paint ToonStyle::Lit(Color base, float y0, float y1, float light, float dark) {
    return Paint::Vertical(y0, engine::Shade(base, light), y1, engine::Shade(base, -dark));
}

Paint ToonStyle::Cylinder(Color base, float y0, float y1) {
    // Two-stop gradients only: the bright band sits at the top edge of a darker body;
    // callers add a highlight line for the rounded look.
    return Paint::Vertical(y0 + (y1 - y0) * 0.25f, engine::Shade(base, 0.3f), y1, engine::Shade(base, -0.45f));
}

void ToonStyle::Body(engine::Canvas& canvas, const Path& path, Color base, float y0, float y1, float outline) {
    canvas.FillOutlined(path, Lit(base, y0, y1), Ink(), outline);
}

// `inkWidth` is the full width, so it must exceed `width`: 6 under 4 leaves a rim of 1.
void ToonStyle::InkedStroke(engine::Canvas& canvas, const Path& path, float inkWidth, float width, Color color) {
    canvas.Stroke(path, inkWidth, Ink());
    canvas.Stroke(path, width, color);
}

void ToonStyle::Gloss(engine::Canvas& canvas, float cx, float cy, float rx, float ry, float alpha) {
    canvas.FillEllipse(cx, cy, rx, ry,
                       Paint::Vertical(cy - ry, Color::White(alpha), cy + ry, Color::White(alpha * 0.15f)));
}

void ToonStyle::Twinkle(engine::Canvas& canvas, float cx, float cy, float r, Color color) {
    Path p;
    // Control points at the centre pull the sides inwards, leaving four sharp tips.
    p.MoveTo(cx, cy - r)
        .QuadTo(cx, cy, cx + r, cy)
        .QuadTo(cx, cy, cx, cy + r)
        .QuadTo(cx, cy, cx - r, cy)
        .QuadTo(cx, cy, cx, cy - r)
        .Close();
    canvas.Fill(p, color);
}

void ToonStyle::Glow(engine::Canvas& canvas, float cx, float cy, float r, Color color) {
    // The halo fades to the same colour at zero alpha, and the core must follow to stay bright.
    canvas.FillCircle(cx, cy, r * 2.2f,
                      Paint::Radial({cx, cy}, r * 2.2f, engine::WithAlpha(color, 0.55f), engine::WithAlpha(color, 0)));
    canvas.FillCircle(cx, cy, r, Paint::Radial({cx, cy}, r, Color::White(1), color));
}
