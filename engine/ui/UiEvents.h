#pragma once

#include <memory>
#include <vector>

namespace engine {

class Button;
class Engine;

// Turns the frame's touches into button clicks: a touch that begins over a button
// presses it; ending over the same button clicks it. The touch stays in the frame's
// touch list as well (the tank reads every touch that begins, whatever lies under it).
// The topmost raycast-target graphic under the finger decides which button is hit, so
// a panel in front blocks the buttons behind it. The search walks the hierarchy from the
// top down (HierarchyOrder's order reversed) and stops at the first hit.
class UiEvents {
public:
    // A button held down by a finger. The lifetime token tells whether the button still
    // exists when the finger lifts (it may have gone with its scene); the raw pointer is
    // only used while the token lives.
    struct Pressed {
        int fingerId = 0;
        Button* button = nullptr;
        std::weak_ptr<void> life;
    };

    static void Dispatch(Engine& engine, std::vector<Pressed>& pressed);
    static Button* ButtonAt(const Engine& engine, float x, float y);
};

}  // namespace engine
