#include "game/combat/DamageControll.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// Every activation starts from scratch: a pooled number is reused many times.
void DamageControll::OnEnable() {
    transform().localScale = {1, 1, 1};
    if (_amim) _amim->speed = _speed;
    _time = 0;
    if (!_coinText) return;
    _coinText->text = std::to_string(_coin);  // plain digits, no grouping
    _coinText->color.a = 1;
}

void DamageControll::Update() {
    const float dt = engine().time().deltaTime;
    _time += dt;
    if (_time < _timerTime || !_coinText) return;
    _coinText->color.a = std::max(0.f, _coinText->color.a + (_speed * kFadeFactor) * dt);
}
