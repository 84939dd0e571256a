// On a button's object: gives the button the pressed and disabled sprites of the
// player's language before the first frame. Highlighted and selected stay none.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class ButtonSpriteChange : public engine::Component {
public:
    std::array<engine::SpritePtr, 3> _pressed{};  // Korean, Japanese, English
    std::array<engine::SpritePtr, 3> _disable{};

    void Start() override;

private:
    engine::SpriteState _state;
    engine::Button* _button = nullptr;
};
