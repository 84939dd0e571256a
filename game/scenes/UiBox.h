// Where a screen widget sits: a point of its parent's rectangle (anchor, 0..1 from the
// top left), an offset in pixels (y down), its size and its own pivot.
#pragma once

#include "engine/core/Types.h"

struct UiBox {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pos{0, 0};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};

    // A box that fills its parent, inset by `margin` pixels on every side.
    static UiBox Fill(float parentW, float parentH, float margin = 0) {
        return {{0.5f, 0.5f}, {0, 0}, {parentW - 2 * margin, parentH - 2 * margin}, {0.5f, 0.5f}};
    }
};
