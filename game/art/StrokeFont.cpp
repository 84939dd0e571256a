/*
 * Builds lettering from strokes: each character becomes a small path in grid units, which is
 * scaled, moved to the pen position and flattened into the caller's path. Measuring runs the same
 * layout on a scratch path, so a measured width and a drawn one agree. Drawing measures first to
 * centre the text, lays it out, then strokes the path twice. Nothing is kept between calls.
 */
#include "game/art/StrokeFont.h"

#include <stdexcept>

using engine::Path;

// The result is the advance of the pen, with y growing downwards from the top of the letter. Zero
// is a real width, used by the upright strokes of 'I' and '!', so callers must test for a negative
// value to find a missing glyph. Lower-case letters fall to the default as well.
float StrokeFont::Glyph(Path& p, char ch) {
    switch (ch) {
        case ' ': return 2.4f;
        case 'A': p.MoveTo(0, 6).LineTo(2, 0).LineTo(4, 6).MoveTo(0.8f, 4).LineTo(3.2f, 4); return 4;
        case 'B':
            p.MoveTo(0, 3)
                .LineTo(2.3f, 3)
                .QuadTo(3.7f, 3, 3.7f, 1.5f)
                .QuadTo(3.7f, 0, 2.3f, 0)
                .LineTo(0, 0)
                .LineTo(0, 6)
                .LineTo(2.4f, 6)
                .QuadTo(4, 6, 4, 4.5f)
                .QuadTo(4, 3, 2.4f, 3);
            return 4;
        case 'C': p.ArcTo(2, 3, 2, 3, -40, -320); return 4;
        case 'D':
            p.MoveTo(0, 0).LineTo(0, 6).LineTo(1.6f, 6).QuadTo(4, 6, 4, 3).QuadTo(4, 0, 1.6f, 0).Close();
            return 4;
        case 'E': p.MoveTo(4, 0).LineTo(0, 0).LineTo(0, 6).LineTo(4, 6).MoveTo(0, 3).LineTo(3, 3); return 4;
        case 'G': p.ArcTo(2, 3, 2, 3, -45, -320).LineTo(4, 3.4f).LineTo(2.2f, 3.4f); return 4;
        case 'I': p.MoveTo(0, 0).LineTo(0, 6); return 0;
        case 'O': p.Ellipse(2, 3, 2, 3); return 4;
        case 'R':
            p.MoveTo(0, 6)
                .LineTo(0, 0)
                .LineTo(2.3f, 0)
                .QuadTo(4, 0, 4, 1.6f)
                .QuadTo(4, 3.2f, 2.3f, 3.2f)
                .LineTo(0, 3.2f)
                .MoveTo(2, 3.2f)
                .LineTo(4, 6);
            return 4;
        case 'S':
            p.MoveTo(3.8f, 0.9f)
                .QuadTo(3.2f, 0, 2, 0)
                .QuadTo(0.1f, 0, 0.1f, 1.6f)
                .QuadTo(0.1f, 2.8f, 2, 3)
                .QuadTo(3.9f, 3.2f, 3.9f, 4.5f)
                .QuadTo(3.9f, 6, 2, 6)
                .QuadTo(0.7f, 6, 0.1f, 5.1f);
            return 4;
        case 'T': p.MoveTo(0, 0).LineTo(4, 0).MoveTo(2, 0).LineTo(2, 6); return 4;
        case 'U': p.MoveTo(0, 0).LineTo(0, 4).QuadTo(0, 6, 2, 6).QuadTo(4, 6, 4, 4).LineTo(4, 0); return 4;
        case 'X': p.MoveTo(0, 0).LineTo(4, 6).MoveTo(4, 0).LineTo(0, 6); return 4;
        case '2':
            p.MoveTo(0.2f, 1.4f)
                .QuadTo(0.6f, 0, 2, 0)
                .QuadTo(3.8f, 0, 3.8f, 1.7f)
                .QuadTo(3.8f, 2.9f, 0, 6)
                .LineTo(4, 6);
            return 4;
        case '?':
            p.MoveTo(0.2f, 1.5f)
                .QuadTo(0.5f, 0, 2, 0)
                .QuadTo(3.8f, 0, 3.8f, 1.6f)
                .QuadTo(3.8f, 2.7f, 2, 3.3f)
                .LineTo(2, 4)
                .MoveTo(2, 5.9f);
            return 4;
        // The closing MoveTo marks the dot as a lone point with no line, so the dot shows only if
        // flattening and stroking keep such points; '?' ends the same way.
        case '!': p.MoveTo(0, 0).LineTo(0, 3.9f).MoveTo(0, 5.9f); return 0;
        default: return -1;
    }
}

// A missing glyph throws midway, when the letters before it are already in `path`.
float StrokeFont::AddText(Path& path, const std::string& text, float x, float y, float height, float spacing) {
    const float unit = height / 6;
    float pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        Path glyph;
        const float w = Glyph(glyph, text[i]);
        if (w < 0) throw std::invalid_argument(std::string("no glyph for '") + text[i] + "' in \"" + text + "\"");
        // The scale comes first, so the translation has to be in output units; hence `pen * unit`.
        const engine::Affine2D m =
            engine::Affine2D::Scale(unit, unit).Then(engine::Affine2D::Translate(x + pen * unit, y));
        for (const Path::Polyline& line : glyph.Flatten(m)) path.Polygon(line.points, line.closed);
        // No spacing follows the last letter. "GO" at the default spacing is 4 + 1.6 + 4 = 9.6
        // grid units, which at height 12 (unit 2) returns 19.2. Empty text returns 0.
        pen += w + (i + 1 < text.size() ? spacing : 0);
    }
    return pen * unit;
}

float StrokeFont::Width(const std::string& text, float height, float spacing) {
    Path scratch;
    return AddText(scratch, text, 0, 0, height, spacing);
}

// The width is measured along the stroke centres, so the ink reaches roughly weight / 2 +
// outlineWidth beyond it at both ends.
void StrokeFont::Draw(engine::Canvas& canvas, const std::string& text, float cx, float y, float height, float weight,
                      const engine::Paint& fill, engine::Color outline, float outlineWidth, float spacing) {
    Path path;
    const float w = Width(text, height, spacing);
    AddText(path, text, cx - w / 2, y, height, spacing);
    // The wider stroke must go first, or it would cover the letters. It is doubled because half
    // falls on each side: weight 4 with outlineWidth 1 strokes 6 wide and leaves 1 showing all
    // round.
    canvas.Stroke(path, weight + outlineWidth * 2, outline);
    canvas.Stroke(path, weight, fill);
}
