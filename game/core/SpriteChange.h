// On an image's object: shows the picture of the player's language before the first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class UIImage;
}

class SpriteChange : public engine::Component {
public:
    engine::SpritePtr kr;
    engine::SpritePtr jp;
    engine::SpritePtr en;

    void Start() override;

private:
    engine::UIImage* _image = nullptr;
};
