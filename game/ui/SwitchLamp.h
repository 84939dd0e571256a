// The lamp beside a sound switch of the settings: lit while the music (or the effects)
// plays, dark while it is off. The switch's own label keeps naming the action it will
// perform, so the lamp is what tells the state. Refresh runs at start and after each
// press of the switch; nothing is watched per frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class UIImage;
}

class SwitchLamp : public engine::Component {
public:
    bool music = true;  // the music switch; false: the effects switch
    engine::UIImage* lamp = nullptr;
    engine::SpritePtr onSprite, offSprite;

    void Start() override;
    void Refresh();
};
