/*
 * Activates the one object whose place in the array matches the language index, if set.
 */
#include "game/core/ButtonChanger.h"

#include "engine/core/GameObject.h"
#include "game/core/TankCommon.h"

void ButtonChanger::Start() {
    engine::GameObject* versions[3] = {kr, jp, en};
    if (engine::GameObject* shown = versions[TankCommon::LanguageIndex()]) shown->SetActive(true);
}
