// UI text label: UTF-8 text, font size, colour and an optional outline.
#pragma once

#include <string>

#include "engine/gfx/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    // Best fit: > 0 (and below fontSize) lets the drawn size shrink until the text fits the
    // rectangle, down to this; fontSize itself is not changed. 0 keeps fontSize always.
    int minFontSize = 0;
    // A size the game's own texts prescribe: the label keeps it and never shrinks; its
    // rectangle has to make room instead.
    void FixFontSize(int size) {
        fontSize = size;
        minFontSize = 0;
    }
    bool outline = false;
    Color outlineColor = Color::Black();
    TextAlign align = TextAlign::Center;
};

}  // namespace engine
