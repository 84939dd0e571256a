// The gun of the game and the game scene's touch handler. It counts down the cool time
// between shots, fires the main tank (and, with the dual shot, the second tank 0.1 s
// later), empties and refills the magazine, runs the reload, and sells the tank and
// critical-hit levels. Fire is automatic: a completed cool time fires by itself; a touch
// collects the boxes under it, hurries a running reload and fires at once when the gun
// happens to be ready.
//
// Traps: a shotgun shot takes two shells, so a magazine holding one ends at -1 (the
// display shows none). The magazine is counted full the moment a reload starts and shown
// full only when it ends. The cool time runs on during a reload, so the gun is ready as
// soon as the reload ends. While _holdFire is on the gun does nothing at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class UIImage;
struct Vec2;
}  // namespace engine

class MagazineControll;
class NewObjectPoolerScript;

class TankControll : public Singleton<TankControll> {
public:
    enum class ConditionCheck : int32_t { Shoot = 0, Reload = 1 };

    static constexpr int32_t kLastBulletPool1Level = 120;  // shells of _bulletPool up to here
    static constexpr int32_t kBurstLevel = 16;             // the burst button shows from here
    static constexpr float kReloadTap = 0.3f;              // reload progress per tap
    static constexpr float kSecondShotDelay = 0.1f;
    static constexpr size_t kTapClip = 5;  // _clip entry of the reload tap

    TankControll();

    // Scene values and state, in declared order.
    ConditionCheck _conditionCheck = ConditionCheck::Shoot;
    bool _doubleShot = false;
    int64_t _costUpgrade = 0;
    int64_t _costUpgradeCri = 0;
    float _baseCoolTime = 0;
    float _coolTime = 0;
    float _coolTimeBoost = 0;
    int32_t _baseBullet = 0;
    int32_t _bullet = 0;
    int32_t _bulletBoost = 0;
    float _basereloadTime = 0;
    float _reloadTime = 0;
    float _reloadBoost = 0;
    engine::GameObject* _reloadImage = nullptr;
    bool _autoFire = false;
    bool _holdFire = false;
    engine::Animator* _tank1 = nullptr;
    engine::Animator* _tank2 = nullptr;
    bool _isCanFire = true;
    engine::GameObject* _reloadUI = nullptr;
    engine::UIImage* _reload = nullptr;
    engine::GameObject* shootPos1 = nullptr;
    engine::GameObject* shootPos2 = nullptr;
    NewObjectPoolerScript* _bulletPool = nullptr;
    NewObjectPoolerScript* _bulletPool2 = nullptr;
    NewObjectPoolerScript* _gunsmokePool = nullptr;
    MagazineControll* _magazine = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* burstFire = nullptr;
    engine::AudioSource* _audio = nullptr;
    std::vector<engine::AudioClipPtr> _clip;  // 0..4 shot sounds by level band, 5 reload tap

    void Start() override;
    void Update() override;

    // Recomputes cool-time length, magazine size, reload length and the two prices.
    void VolumeChange();
    // A tap during a reload hurries it; in Shoot it does nothing.
    void Reload();
    // Fires the main tank when the gun is ready.
    void FirstShot();
    void DualShotControll(bool check);
    // "tank" buys a tank level, anything else a critical-hit level. At the level cap or
    // short of coins nothing changes.
    void Upgreade(const std::string& name);
    // Reveals the burst button from tank level 16 (and its hint, once).
    void CheckLevel();

private:
    void Auth();
    void HandleTouches();
    void RunReloadState();
    void RunCoolTimeState();
    void SecondShot();
    void FireVolley(NewObjectPoolerScript* pool, engine::GameObject* pos);
    void Fire(NewObjectPoolerScript* pool, engine::GameObject* pos, float posY, float posZ);
    void Check(const engine::Vec2& pos);
    void RunCoolTime(float vol);
    void RunReload(float vol);
    void StartReload();
    void ShowMagazine();
    bool ShotgunFire() const;
    NewObjectPoolerScript* ShellPool() const;
    void OpenFirstBossFrom(int32_t tankLevel);
    void PlayClip(size_t index);
};
