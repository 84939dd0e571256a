// One of the gunship's two rocket launchers (small or big; the same behaviour, its own
// settings and table columns). It launches a salvo of _baseBullet rockets _baseCoolTime
// apart, then reloads for its table length. The cool time runs in both conditions, so
// launches fall due at a steady pace; those falling due while reloading are lost. After
// a reset the cool time is full, so the first attempt falls in the first frame and is
// lost to the reload; the first rocket leaves at the first attempt after the reload.
//
// Trap: nothing advances while the helicopter is not on station. An empty rocket pool
// still plays the launch sound but does not count the salvo down.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class NewObjectPoolerScript;

class HeliRocketControll : public engine::Component {
public:
    enum class RocketType : int32_t { Small = 0, Big = 1 };
    enum class GunCondition : int32_t { Reload = 0, Shoot = 1 };

    static constexpr float kAngleMin = -19;  // launch angle about z, degrees (slightly down)
    static constexpr float kAngleMax = -15;

    // Scene values and state, in declared order.
    RocketType _rocketType = RocketType::Small;  // scene
    GunCondition _condition = GunCondition::Shoot;
    NewObjectPoolerScript* _pool = nullptr;  // scene
    float _baseCoolTime = 0.5f;              // scene
    float _coolTime = 0;
    float _baseReloadTime = 0;  // from the table, every reloading frame
    float _reloadTime = 0;
    int32_t _baseBullet = 1;  // scene
    int32_t _bullet = 0;
    engine::AudioSource* _audio = nullptr;  // found before the first frame

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Auth();

private:
    void RunReload();
    void Launch();
    float TableReloadTime() const;
};
