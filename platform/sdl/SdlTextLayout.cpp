/*
 * Turns a label into positioned lines. Lay wraps the text at its full font size and repeats the
 * work at smaller sizes until Fits accepts the block. Layout takes that block, positions it with
 * Place and narrows each line to the rows its glyphs cover. The wrapper keeps the outcome of its
 * last run, so Broke has to be read before the next Lines call.
 */
#include "platform/sdl/SdlTextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include <unicode/utf8.h>

#include "platform/sdl/SdlFontLibrary.h"

namespace platform {

namespace {

// Empty text and text SDL_ttf cannot measure both count as 0 pixels wide.
int MeasureWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Centring uses whole pixels: a 61 pixel line in a 100 pixel block starts at 19.
int AlignOffset(engine::TextAlign align, int blockWidth, int lineWidth) {
    switch (align) {
        case engine::TextAlign::Left: return 0;
        case engine::TextAlign::Right: return blockWidth - lineWidth;
        case engine::TextAlign::Center: break;
    }
    return (blockWidth - lineWidth) / 2;
}

// A result of 0 makes the wrapper break at '\n' only.
int WrapWidth(const engine::DrawText& text) { return text.size.x > 0 ? int(std::lround(text.size.x)) : 0; }

// The rows the line's letters cover, from the line's top: the tallest glyph's top to the
// lowest glyph's bottom (the font's height leaves room above and below that no letter
// of the line may use).
std::pair<int, int> InkRows(TTF_Font* font, const std::string& line) {
    // Glyph metrics count upwards from the baseline, while rows count down from the line's top.
    // With an ascent of 20, a glyph from maxy 14 to miny -4 covers rows 6 to 24.
    const int ascent = TTF_FontAscent(font);
    int top = TTF_FontHeight(font), bottom = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    for (int32_t i = 0; i < int32_t(line.size());) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, int32_t(line.size()), c);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // U8_NEXT has already moved i on, so skipping malformed bytes (negative c) or a glyph
        // without metrics cannot stall the loop.
        if (c <= 0 || c == ' ' || TTF_GlyphMetrics32(font, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        if (maxy <= miny) continue;  // nothing drawn
        top = std::min(top, ascent - maxy);
        bottom = std::max(bottom, ascent - miny);
    }
    return top < bottom ? std::make_pair(top, bottom) : std::make_pair(0, 0);
}

}  // namespace

SdlTextLayout::SdlTextLayout(SdlFontLibrary& fonts, const std::string& language) : fonts_(fonts), wrap_(language) {}

// One attempt at a single size. fontSize is set only once a font and a visible width exist, so
// callers test it to tell whether there is anything to draw.
SdlTextLayout::Block SdlTextLayout::LayAt(const engine::DrawText& text, int size) {
    Block b;
    TTF_Font* font = fonts_.Get(size, 0);
    if (!font) return b;
    b.lines = wrap_.Lines(text.text, WrapWidth(text), [font](const std::string& s) { return MeasureWidth(font, s); });
    b.broke = wrap_.Broke();
    for (const auto& line : b.lines) b.widths.push_back(MeasureWidth(font, line));
    // Dereferencing the maximum is valid because Lines returns at least one line, even for blank
    // text.
    b.width = *std::max_element(b.widths.begin(), b.widths.end());
    if (b.width <= 0) return b;
    b.fontSize = size;
    b.lineSkip = TTF_FontLineSkip(font);
    b.lineHeight = TTF_FontHeight(font);
    // The last line counts with its full height, not its skip: three lines with skip 30 and height
    // 28 make 88.
    b.height = int(b.lines.size() - 1) * b.lineSkip + b.lineHeight;
    for (int w : b.widths) b.lineX.push_back(AlignOffset(text.align, b.width, w));
    return b;
}

bool SdlTextLayout::Fits(const engine::DrawText& text, const Block& block) {
    return !block.broke && block.width <= text.size.x && block.height <= text.size.y;
}

SdlTextLayout::Block SdlTextLayout::Lay(const engine::DrawText& text) {
    if (text.text.empty() || text.fontSize <= 0) return {};
    Block block = LayAt(text, text.fontSize);
    // Without a minimum size the loop below does not run. With sizes 24 and 18 it tries 23 down to
    // 18, and the block at 18 is returned even if it still does not fit.
    const int smallest = text.minFontSize > 0 ? std::min(text.minFontSize, text.fontSize) : text.fontSize;
    for (int size = text.fontSize - 1; size >= smallest && block.fontSize > 0 && !Fits(text, block); --size)
        block = LayAt(text, size);
    return block;
}

// A block larger than its rectangle gets a negative offset, so a centred one overflows equally on
// both sides.
engine::Vec2 SdlTextLayout::Place(const engine::DrawText& text, int blockWidth, int blockHeight) {
    float x = text.topLeft.x;
    if (text.align == engine::TextAlign::Center) x += (text.size.x - blockWidth) / 2;
    if (text.align == engine::TextAlign::Right) x += text.size.x - blockWidth;
    const float y = text.topLeft.y + (text.size.y - blockHeight) / 2;
    // Whole pixels keep the letters sharp.
    return {std::round(x), std::round(y)};
}

engine::TextLayout SdlTextLayout::Layout(const engine::DrawText& text) {
    const Block block = Lay(text);
    engine::TextLayout out;
    out.fontSize = block.fontSize;
    out.brokeInsideWord = block.broke;
    if (block.fontSize <= 0) return out;
    TTF_Font* font = fonts_.Get(block.fontSize, 0);
    const engine::Vec2 origin = Place(text, block.width, block.height);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // A line without ink gets rows 0 to 0 but is still reported, with height 0.
        const auto [top, bottom] = font ? InkRows(font, block.lines[i]) : std::make_pair(0, block.lineHeight);
        const engine::Vec2 topLeft{origin.x + float(block.lineX[i]), origin.y + float(int(i) * block.lineSkip + top)};
        out.lines.push_back({block.lines[i], topLeft, {float(block.widths[i]), float(bottom - top)}});
    }
    return out;
}

}  // namespace platform
