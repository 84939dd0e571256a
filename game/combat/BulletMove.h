// One tank shell. The tank places it at a muzzle and activates it; the shell then fixes
// its size and burst factor for the mode of that moment and the target it will hit (the
// active object tagged "Target": the boss during a battle), flies along its own x axis,
// and on reaching the target's line shows an explosion, rolls for a critical hit, hands
// its damage to the target, has the number shown, and deactivates itself, back to its
// pool. A shell never misses; the target decides whether the hit counts.
//
// The tank's power and the critical chance are read at impact, so an upgrade while a
// shell flies counts for it; burst mode switched on meanwhile does not.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class NewObjectPoolerScript;
class TargetContorller;

class BulletMove : public engine::Component {
public:
    static constexpr float kImpactX = 1.9f;  // the target's line
    static constexpr int32_t kBigShellLevel = 84;

    // Scene values and state, in declared order.
    float _moveSpeed = 10;
    TargetContorller* _target = nullptr;
    NewObjectPoolerScript* _expPool = nullptr;
    int32_t _burstDmg = 1;
    float _doubleDmg = 1.5f;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Damage of one hit of power P: the 32-bit product burst x P (x 2 when critical),
    // times multiplier in single precision, rounded to the nearest integer with halves to
    // the even neighbour (1.5 x 3 = 4.5 gives 4, 1.5 x 5 = 7.5 gives 8).
    static int32_t Damage(int32_t power, int32_t burstDmg, bool critical, float multiplier);

private:
    void Impact();
    void ShowExplosion();
    bool RollCritical();
    NewObjectPoolerScript* NumberPool(bool critical) const;
};
