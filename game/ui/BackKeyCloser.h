// Escape on a keyboard and a phone's Back key close the panel on top: of the panels it
// knows (listed bottom to top, as they are drawn), the topmost one that shows is closed
// by a click on its own close button, so closing does exactly what the button does
// (flags, sounds, the other panels it hides). One panel per key press; a panel whose
// close button is hidden or not usable stays. With no panel open the key does nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BackKeyCloser : public engine::Component {
public:
    struct Panel {
        engine::GameObject* panel;
        engine::Button* close;
    };
    std::vector<Panel> panels;  // bottom to top

    void Update() override;
    // Closes the top panel; whether one was closed.
    bool CloseTop();
};
