/*
 * Sets the same x and y scale from the tank level on activation; without a GameManager the scale
 * stays as it was.
 */
#include "game/ui/ObjScaler.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void ObjScaler::OnEnable() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const float s = gm->_lvTank < 84 ? 2.f : 4.f;
    transform().localScale = {s, s, 1};
}
