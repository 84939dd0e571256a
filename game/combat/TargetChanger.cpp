#include "game/combat/TargetChanger.h"

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/core/GameManager.h"

void TargetChanger::Awake() { Sprites(); }

const std::vector<engine::SpritePtr>& TargetChanger::Sprites() {
    if (!loaded_) {
        loaded_ = true;
        _image = engine().resources().LoadAll("Target");
    }
    return _image;
}

void TargetChanger::ImageChanger() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->_lvDummy < 1 || static_cast<size_t>(gm->_lvDummy) > Sprites().size()) return;
    const engine::SpritePtr& sprite = _image[static_cast<size_t>(gm->_lvDummy - 1)];
    for (engine::SpriteRenderer* renderer : _target)
        if (renderer) renderer->sprite = sprite;
}
