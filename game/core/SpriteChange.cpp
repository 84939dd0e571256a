/*
 * Picks one of three sprites by language once, at start.
 */
#include "game/core/SpriteChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/core/TankCommon.h"

void SpriteChange::Start() {
    _image = GetComponent<engine::UIImage>();
    if (!_image) {
        engine::Log::Error("SpriteChange on " + gameObject().name() + ": no image on the object");
        return;
    }
    // The order must match LanguageIndex: 0 Korean, 1 Japanese, 2 everything else.
    const engine::SpritePtr* versions[3] = {&kr, &jp, &en};
    _image->sprite = *versions[TankCommon::LanguageIndex()];
}
