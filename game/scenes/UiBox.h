// Where a screen widget sits: a point of its parent's rectangle (anchor, 0..1 from the
// top left), an offset in pixels (y down), its size and its own pivot.
#pragma once

#include "engine/core/Types.h"

struct UiBox {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pos{0, 0};
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
};
