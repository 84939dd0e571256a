/*
 * Runs the click bindings and chooses the image's override sprite from two flags, interactable and
 * pressed. Each setter stores its flag and leaves the choice to ApplyLook.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<UIImage>();
    ApplyLook();
}

void Button::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    ApplyLook();
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !interactable_) return false;
    // Copy: a binding may change the list (or deactivate this button).
    const auto bindings = onClick;
    for (auto& fn : bindings)
        if (fn) fn();
    return true;
}

void Button::SetPressedLook(bool pressed) {
    pressed_ = pressed;
    ApplyLook();
}

ScreenRect Button::screenRect() const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->screenRect();
    return {};
}

// Disabled wins over pressed: a button switched off while held shows disabledSprite, and
// pressedSprite again if it is switched on before release. A null override lets the image's own
// sprite show.
void Button::ApplyLook() {
    if (!targetGraphic) return;
    if (!interactable_)
        targetGraphic->overrideSprite = spriteState.disabledSprite;
    else if (pressed_)
        targetGraphic->overrideSprite = spriteState.pressedSprite;
    else
        targetGraphic->overrideSprite = nullptr;
}

}  // namespace engine
