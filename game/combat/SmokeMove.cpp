/*
 * Moves the object along its local x axis and deactivates it once the summed frame times reach
 * _life.
 */
#include "game/combat/SmokeMove.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SmokeMove::OnEnable() { _age = 0; }

void SmokeMove::Update() {
    const float dt = engine().time().deltaTime;
    transform().TranslateLocalX(_moveSpeed * dt);
    _age += dt;
    if (_age >= _life) gameObject().SetActive(false);
}
