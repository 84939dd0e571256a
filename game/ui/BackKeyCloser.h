// Escape on a keyboard and a phone's Back key close the panel on top: of the panels it
// knows (listed bottom to top, as they are drawn), the topmost one that shows is closed
// by a click on its own close button, so closing does exactly what the button does
// (flags, sounds, the other panels it hides). One panel per key press; a panel whose
// close button is hidden or not usable stays. With no panel open the key asks whether to
// leave the game (exitConfirm), unless a panel that keeps the key to itself shows (the
// reward panel, which only its own buttons leave).
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ExitConfirm;

class BackKeyCloser : public engine::Component {
public:
    struct Panel {
        engine::GameObject* panel;
        engine::Button* close;
    };
    std::vector<Panel> panels;                 // bottom to top
    std::vector<engine::GameObject*> holding;  // while one shows, the key does nothing
    ExitConfirm* exitConfirm = nullptr;

    void Update() override;
    // Presses the top panel's close button; whether a panel was showing to take the key.
    bool CloseTop();
};
