// The title overlay of scene 1. It covers the play field (GameManager._isShopPopUp is
// true under it) until the player taps; then the invitation and the two notices vanish
// at once, background and logo fade out (5 per second), and below 0.1 opacity the tank
// is let react to touches and the overlay switches itself off.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class UIImage;
}

class TitleConttoll : public engine::Component {
public:
    engine::UIImage* back = nullptr;
    engine::UIImage* logo = nullptr;
    engine::GameObject* blinkObj = nullptr;
    engine::GameObject* copyloght = nullptr;
    engine::GameObject* caution = nullptr;

    // Bound to the tap area of the overlay.
    void FirstTap();
    void Update() override;

    bool tapped() const { return check; }

private:
    float alpha = 1;
    bool check = false;
};
