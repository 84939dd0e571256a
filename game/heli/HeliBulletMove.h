// One gunship rocket, pooled. Launched at a launcher, it fixes its target (the active
// object tagged "Target") and flies along its own x axis; past the target's line it
// shows an explosion ("ExpPool2" for big rockets, "ExpPool3" for small ones), deals the
// rocket damage of the gunship level (read at impact; no card, no critical hit, coins
// never doubled), has the number shown and goes back to its pool.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class NewObjectPoolerScript;
class TargetContorller;

class HeliBulletMove : public engine::Component {
public:
    static constexpr float kImpactX = 1.8f;  // the target's line

    // Scene values and state, in declared order.
    bool _thsiIsBig = false;  // scene
    float _moveSpeed = 6;     // scene, world units per second
    TargetContorller* _target = nullptr;
    NewObjectPoolerScript* _expPool = nullptr;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The damage of one rocket at the current gunship level: power_c big, power_b small.
    int32_t Damage() const;

private:
    void Impact();
    void ShowExplosion();
};
