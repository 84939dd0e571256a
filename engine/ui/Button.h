// UI button: interactable state, on-click bindings and pressed / disabled sprites that
// replace the target image's sprite in those states. A press that begins and ends over
// the button clicks it; a non-interactable button ignores clicks.
#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIImage;

struct SpriteState {
    SpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Button : public Component {
public:
    UIImage* targetGraphic = nullptr;  // defaults to the UIImage on the same object
    SpriteState spriteState;
    std::vector<std::function<void()>> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    // A player's click: runs the bindings in order when active and interactable.
    // Returns whether it clicked.
    bool Press();
    void SetPressedLook(bool pressed);
    // A finger is down on the button (it began there and has not lifted yet).
    bool held() const { return pressed_; }
    ScreenRect screenRect() const;
    void Awake() override;

private:
    void ApplyLook();
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
