// The colours of the game's screens, in one place so every panel, label and badge
// agrees: a deep navy UI over a bright sky, gold for coins and highlights, cyan for
// diamonds, green for "buy", coral for "close", and one dark ink for outlines.
#pragma once

#include "engine/core/Types.h"
#include "engine/gfx/Paint.h"

class ScenePalette {
public:
    static engine::Color Ink() { return engine::Hex(0x1B1626); }
    static engine::Color Shadow() { return engine::Hex(0x0B0812, 0.45f); }
    static engine::Color Dim() { return engine::Hex(0x0B0812, 0.62f); }

    static engine::Color PanelBody() { return engine::Hex(0x27325A); }
    static engine::Color PanelInner() { return engine::Hex(0x1B2444); }
    static engine::Color PanelRim() { return engine::Hex(0x6C83C9); }
    static engine::Color PanelHeader() { return engine::Hex(0x3A4A86); }
    static engine::Color Bar() { return engine::Hex(0x18203D, 0.92f); }
    static engine::Color Pill() { return engine::Hex(0x111833, 0.78f); }
    static engine::Color Slot() { return engine::Hex(0x33406E); }

    static engine::Color Text() { return engine::Hex(0xFFFFFF); }
    static engine::Color TextSoft() { return engine::Hex(0xC9D3F2); }
    static engine::Color Gold() { return engine::Hex(0xFFC928); }
    static engine::Color Coin() { return engine::Hex(0xFFD54A); }
    static engine::Color Dia() { return engine::Hex(0x5FE3FF); }
    static engine::Color Buy() { return engine::Hex(0x3DBE5A); }
    static engine::Color Close() { return engine::Hex(0xF0564A); }
    static engine::Color Accent() { return engine::Hex(0xFF8C1A); }
    static engine::Color Alarm() { return engine::Hex(0xFF3B3B); }
    static engine::Color Sky() { return engine::Hex(0x7FC8F0); }

    // GameManager's menu colours: a slot that cannot be bought is greyed, one that can
    // shines white with a gold price; a locked boss picture is dark.
    static engine::Color MenuDefault() { return engine::Hex(0x8A8F9E); }
    static engine::Color MenuActive() { return engine::Hex(0xFFFFFF); }
    static engine::Color MenuActiveIcon() { return engine::Hex(0xFFFFFF); }
    static engine::Color MenuUnActiveIcon() { return engine::Hex(0x2A2A33); }
    static engine::Color MenuUnActiveText() { return engine::Hex(0x77777F); }
};
