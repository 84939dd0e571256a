// Dresses the tanks by tank level: every tank renderer gets the "Tank" sprite of the
// level and the upgrade panel's picture the "TargetUI" sprite (entry level - 1 of each
// folder). A level beyond a folder's sprites shows its last sprite, so the tank never
// falls back to an earlier look.
#pragma once

#include <vector>

#include "engine/gfx/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class SpriteRenderer;
class UIImage;
}  // namespace engine

class ThankChanger : public Singleton<ThankChanger> {
public:
    std::vector<engine::SpriteRenderer*> _tanks;  // scene
    engine::UIImage* _upgrade = nullptr;          // scene
    std::vector<engine::SpritePtr> _image;        // entry n: tank level n + 1
    std::vector<engine::SpritePtr> _uiImage;      // same indexing, for the panel

    void Awake() override;
    void ImageChanger();

private:
    void LoadSprites();
    bool loaded_ = false;
};
