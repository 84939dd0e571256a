// Capital letters drawn as strokes, for the logos and marks of the generated art
// (the canvas has no text). Glyphs sit on a grid 6 units tall; only the characters the
// art spells exist: A B C D E G I O R S T U X, 2, ?, ! and the space.
#pragma once

#include <string>

#include "engine/gfx/Canvas.h"

class StrokeFont {
public:
    // Adds the strokes of `text` to `path`, its top left at (x, y), letters `height` tall,
    // `spacing` grid units between letters. Returns the width used. Throws
    // std::invalid_argument naming the character when one has no glyph.
    static float AddText(engine::Path& path, const std::string& text, float x, float y, float height,
                         float spacing = 1.6f);
    static float Width(const std::string& text, float height, float spacing = 1.6f);
    // Chunky lettering centred on cx: an outline stroke, then the letters in `fill`.
    static void Draw(engine::Canvas& canvas, const std::string& text, float cx, float y, float height, float weight,
                     const engine::Paint& fill, engine::Color outline, float outlineWidth, float spacing = 1.6f);

private:
    // Adds one glyph in grid units through `m`; returns its width in grid units, or
    // a negative number when there is no glyph.
    static float Glyph(engine::Path& path, char ch);
};
