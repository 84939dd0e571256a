// The shared look of the generated art: bold dark outlines, top-lit gradients, gloss
// highlights and twinkles. Every painter draws through these so the game looks of a piece.
#pragma once

#include "engine/gfx/Canvas.h"

class ToonStyle {
public:
    // The outline colour of everything.
    static engine::Color Ink() { return engine::Hex(0x1B1626); }
    // A top-lit gradient of `base` across y0..y1 (canvas units).
    static engine::Paint Lit(engine::Color base, float y0, float y1, float light = 0.28f, float dark = 0.3f);
    // A rounded-bar look across y0..y1: bright a third of the way down, dark at the bottom.
    static engine::Paint Cylinder(engine::Color base, float y0, float y1);
    // Lit fill of `path` with an outline of `outline` canvas units (half shows outside).
    static void Body(engine::Canvas& canvas, const engine::Path& path, engine::Color base, float y0, float y1,
                     float outline);
    // A line with an outline: `path` stroked `inkWidth` wide in ink, then `width` wide in
    // `color` on top.
    static void InkedStroke(engine::Canvas& canvas, const engine::Path& path, float inkWidth, float width,
                            engine::Color color);
    // A soft white gloss ellipse.
    static void Gloss(engine::Canvas& canvas, float cx, float cy, float rx, float ry, float alpha = 0.45f);
    // A four-pointed twinkle.
    static void Twinkle(engine::Canvas& canvas, float cx, float cy, float r, engine::Color color);
    // A glowing dot: a soft halo and a bright core.
    static void Glow(engine::Canvas& canvas, float cx, float cy, float r, engine::Color color);
};
