#include "game/core/ButtonSpriteChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/TankCommon.h"

void ButtonSpriteChange::Start() {
    _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::Log::Error("ButtonSpriteChange on " + gameObject().name() + ": no button on the object");
        return;
    }
    const size_t index = size_t(TankCommon::LanguageIndex());
    _state = engine::SpriteState{};
    _state.pressedSprite = _pressed[index];
    _state.disabledSprite = _disable[index];
    _button->spriteState = _state;
    // Redraws the button, so one that is already disabled shows the new sprite.
    _button->SetPressedLook(false);
}
