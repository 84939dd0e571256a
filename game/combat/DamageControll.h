// The floating number shown at the target after a hit: it plays its rising animation,
// waits _timerTime seconds, then fades at 1.5 x _speed alpha per second and stays faded.
// It does not put itself away: the pooled number needs its own lifetime (an ObjDestroyer
// of type None on the same object), or its pool runs dry.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class DamageControll : public engine::Component {
public:
    static constexpr float kFadeFactor = -1.5f;

    // Scene values and state, in declared order.
    float _speed = 1;
    int32_t _coin = 0;  // set by the target before the number is activated
    engine::Text* _coinText = nullptr;
    engine::Animator* _amim = nullptr;
    float _timerTime = 0.5f;
    float _time = 0;

    void OnEnable() override;
    void Update() override;
};
