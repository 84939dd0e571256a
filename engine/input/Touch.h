// A frame's touches as plain structs that a backend, a test or a script fills alike.
// Positions are logical screen pixels, origin at the top left of the 576 x 1024 screen.
#pragma once

#include "engine/core/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

}  // namespace engine
