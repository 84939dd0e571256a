#include "game/combat/ThankChanger.h"

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"

namespace {

// Entry level - 1, the last entry beyond the set; none for an empty set or a level below 1.
engine::SpritePtr ForLevel(const std::vector<engine::SpritePtr>& sprites, int32_t level) {
    if (sprites.empty() || level < 1) return nullptr;
    const size_t i = static_cast<size_t>(level - 1);
    return sprites[i < sprites.size() ? i : sprites.size() - 1];
}

}  // namespace

// Loaded when the object wakes, so the tank's set-up finds the sprites whatever the
// order of the scene's first frame.
void ThankChanger::Awake() { LoadSprites(); }

void ThankChanger::LoadSprites() {
    if (loaded_) return;
    loaded_ = true;
    _image = engine().resources().LoadAll("Tank");
    _uiImage = engine().resources().LoadAll("TargetUI");
}

void ThankChanger::ImageChanger() {
    LoadSprites();
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (engine::SpritePtr sprite = ForLevel(_image, gm->_lvTank))
        for (engine::SpriteRenderer* tank : _tanks)
            if (tank) tank->sprite = sprite;
    if (engine::SpritePtr picture = ForLevel(_uiImage, gm->_lvTank); picture && _upgrade) _upgrade->sprite = picture;
}
