// How a backend laid a label out: the font size it used (smaller than asked when the
// label may shrink to fit) and where each line's letters landed on the screen. Layout
// checks and tests read it through TextLayouter; the engine itself never measures text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/DrawList.h"

namespace engine {

struct TextLine {
    std::string text;  // UTF-8, without the spaces the break swallowed
    Vec2 topLeft;      // screen pixels: the line's advance across, its letters' ink down
    Vec2 size;         // (an empty line has no height)
};

struct TextLayout {
    int fontSize = 0;              // 0: nothing is drawn (empty text, no font)
    bool brokeInsideWord = false;  // a piece had no allowed break and was cut between characters
    std::vector<TextLine> lines;
};

class TextLayouter {
public:
    virtual ~TextLayouter() = default;
    // The same layout the backend draws the label with.
    virtual TextLayout Layout(const DrawText& text) = 0;
};

}  // namespace engine
