/*
 * Loads the target sprites once, on waking or at the first request, and shows the one for the
 * current target level.
 */
#include "game/combat/TargetChanger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"

void TargetChanger::Awake() { Sprites(); }

const std::vector<engine::SpritePtr>& TargetChanger::Sprites() {
    if (!loaded_) {
        // Set whatever the load finds, so an empty set is not looked up again.
        loaded_ = true;
        _image = engine().resources().LoadAll("Target");
    }
    return _image;
}

void TargetChanger::ImageChanger() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->_lvDummy < 1 || Sprites().empty()) return;
    const size_t level = static_cast<size_t>(gm->_lvDummy);
    // With 10 sprites, level 12 gives the panel entry 9, then returns before the renderers are
    // touched.
    if (_upgrade) _upgrade->sprite = _image[std::min(level, _image.size()) - 1];
    if (level > _image.size()) return;
    const engine::SpritePtr& sprite = _image[level - 1];
    for (engine::SpriteRenderer* renderer : _target)
        if (renderer) renderer->sprite = sprite;
}
