// A muzzle smoke puff: it drifts along its own x axis and is put away (back to its pool)
// when its life is over; its picture fades by its own animation meanwhile. Unlike a
// shell it has no target: wherever it drifts it deals no damage and pays nothing.
#pragma once

#include "engine/core/Component.h"

class SmokeMove : public engine::Component {
public:
    // Scene values, in declared order.
    float _moveSpeed = 0.8f;  // world units a second
    float _life = 0.4f;       // seconds from each activation

    void OnEnable() override;
    void Update() override;

private:
    float _age = 0;
};
