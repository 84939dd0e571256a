// Dresses the ordinary target by target level (entry level - 1 of the "Target" sprites;
// a level beyond the set leaves the picture as it was) and holds the sprite set whose
// entry k is also the picture of boss k and of its card. The shop's invader line shows
// the same picture (past the set, its last one: the line never shows an empty frame).
#pragma once

#include <vector>

#include "engine/gfx/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class SpriteRenderer;
class UIImage;
}  // namespace engine

class TargetChanger : public Singleton<TargetChanger> {
public:
    std::vector<engine::SpriteRenderer*> _target;  // scene
    engine::UIImage* _upgrade = nullptr;           // scene: the shop's invader picture
    std::vector<engine::SpritePtr> _image;         // entry n: target level n + 1, boss n

    void Awake() override;
    void ImageChanger();
    // The sprite set, loaded on first use (the target may ask before this object woke).
    const std::vector<engine::SpritePtr>& Sprites();

private:
    bool loaded_ = false;
};
