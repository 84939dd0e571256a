// Dresses the ordinary target by target level (entry level - 1 of the "Target" sprites;
// a level beyond the set leaves the picture as it was) and holds the sprite set whose
// entry k is also the picture of boss k and of its card.
#pragma once

#include <vector>

#include "engine/gfx/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class SpriteRenderer;
}

class TargetChanger : public Singleton<TargetChanger> {
public:
    std::vector<engine::SpriteRenderer*> _target;  // scene
    std::vector<engine::SpritePtr> _image;         // entry n: target level n + 1, boss n

    void Awake() override;
    void ImageChanger();
    // The sprite set, loaded on first use (the target may ask before this object woke).
    const std::vector<engine::SpritePtr>& Sprites();

private:
    bool loaded_ = false;
};
