// The gunship's machine gun. It hits the target directly (no projectile): after each
// activation it reloads, fires its first shot the moment the reload ends, then one shot
// every rof_a seconds until the magazine is empty, and reloads again. Magazine, reload
// speed and damage follow the gunship level and the gunship cards. Every shot flashes the
// muzzle (_gunEffect, which puts itself away), jitters the barrel and pays one coin per
// point of damage, never doubled.
//
// Trap: nothing advances, not even the reload, while the helicopter is not on station.
// The magazine is refilled only when a reload completes.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class TargetContorller;

class HeliGunControll : public engine::Component {
public:
    enum class GunCondition : int32_t { Reload = 0, Shoot = 1 };

    static constexpr float kJitterMin = 90;  // barrel angle about z, degrees
    static constexpr float kJitterMax = 95;

    // Scene values and state, in declared order.
    GunCondition _condition = GunCondition::Shoot;
    engine::GameObject* _gunEffect = nullptr;  // scene
    engine::AudioSource* _audio = nullptr;     // found before the first frame
    TargetContorller* _target = nullptr;       // looked up at every shot
    int32_t _dmg = 0;
    float _dmgBoost = 0;  // a fraction: 0.1 = +10 %
    int32_t _bullet = 0;
    int32_t _bulletBoost = 0;
    float _coolTime = 0;
    float _reloadTime = 0;
    float _reloadBoost = 0;  // a fraction

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Back to the start of a reload with the cool time full, so the first shot leaves as
    // soon as the reload ends.
    void Auth();

private:
    void BulletCheck();
    void RunReload();
    void CheckDmg();
    void RunCoolTime();
    void Fire();
};
