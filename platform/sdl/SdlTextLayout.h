// Lays a label out with SDL_ttf: wraps it to its rectangle (TextWrap), and for a label
// that may shrink, steps the font size down one pixel at a time until the block fits the
// rectangle without breaking a word, stopping at its smallest size. The block sits in
// the rectangle by its alignment across and centred down, in whole pixels; the text
// cache draws exactly this block, and Layout reports it for layout checks.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/TextLayout.h"
#include "platform/sdl/TextWrap.h"

namespace platform {

class SdlFontLibrary;

class SdlTextLayout : public engine::TextLayouter {
public:
    struct Block {
        int fontSize = 0;  // 0: nothing to draw
        bool broke = false;
        std::vector<std::string> lines;
        std::vector<int> lineX;   // each line's left edge inside the block
        std::vector<int> widths;  // each line's width
        int lineSkip = 0;
        int lineHeight = 0;
        int width = 0;
        int height = 0;
    };

    SdlTextLayout(SdlFontLibrary& fonts, const std::string& language);

    Block Lay(const engine::DrawText& text);
    // The block's top left on the screen, in whole pixels.
    static engine::Vec2 Place(const engine::DrawText& text, int blockWidth, int blockHeight);
    engine::TextLayout Layout(const engine::DrawText& text) override;

private:
    Block LayAt(const engine::DrawText& text, int size);
    static bool Fits(const engine::DrawText& text, const Block& block);

    SdlFontLibrary& fonts_;
    TextWrap wrap_;
};

}  // namespace platform
