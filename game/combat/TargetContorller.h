// The thing being shot, the "Invader" of the player's texts. The game scene holds two,
// both tagged "Target" (shells and the gunship find the active one by the tag): the
// ordinary target, whose strength follows the target level and which refills at once
// when it falls and sends boxes 0.1 s later, and the boss target (isBoss), active only in
// a boss battle, with hit points from the boss table and no respawn.
//
// Every hit on the ordinary target pays one coin per point of damage, whatever hit
// points were left; shell hits pay double in the coin-doubling period, gunship hits never.
// The boss pays nothing. A target whose animation is in "Target_Destroy" (a fallen boss)
// ignores hits. Several hits in one frame are handled one after another, each completely.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Singleton.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class SpriteRenderer;
class UIImage;
}  // namespace engine

class NewObjectPoolerScript;

class TargetContorller : public Singleton<TargetContorller> {
public:
    // The controller of the first active object tagged "Target" (the ordinary target or
    // the boss), as a find by tag would answer, from a remembered list of the tagged ones.
    static TargetContorller* FirstActiveTarget(const engine::Engine& engine);

    static constexpr float kSpawnDelay = 0.1f;

    TargetContorller();

    // Scene values and state, in declared order.
    bool isBoss = false;
    int32_t bossIndex = 0;
    int32_t bossLv = 0;
    engine::Animator* _animation = nullptr;
    engine::GameObject* _hpUI = nullptr;
    engine::UIImage* _hpImage = nullptr;
    engine::SpriteRenderer* _image = nullptr;
    int32_t _maxCntBox = 0;
    int64_t _price = 0;
    int64_t _maxHpByLv = 0;
    int64_t _hp = 0;
    NewObjectPoolerScript* _damageFX1 = nullptr;  // normal; the gunship always uses it
    NewObjectPoolerScript* _damageFX2 = nullptr;  // critical
    NewObjectPoolerScript* _damageFX3 = nullptr;  // burst
    NewObjectPoolerScript* _damageFX4 = nullptr;  // critical burst
    engine::AudioSource* _audio = nullptr;        // the respawn sound, found before the first frame

    // Running totals of this scene's play, read by the test driver and the simulator: the
    // damage of every hit that counted, the coins those hits paid, and the falls.
    int64_t damageDealt = 0;
    int64_t coinsPaid = 0;
    int32_t timesFallen = 0;

    void OnEnable() override;
    void Start() override;

    // A tank shell's hit and its floating number.
    void GetDamage(int32_t num);
    void ShowDamage(NewObjectPoolerScript* pool, int32_t coin);
    // The gunship's hit and number: never doubled.
    void HeliGetDamage(int32_t num);
    void HeliShowDamage(NewObjectPoolerScript* pool, int32_t coin);
    void Hit(const std::string& name);
    // Buys the next target level; at the last level or short of coins nothing changes.
    void Upgreade();
    void SetBossHp(int32_t index);
    void Disable();
    // Full strength of the current target level.
    void Auth();

private:
    void VolumeChange();
    void TakeDamage(int32_t num, bool doubledCoins);
    // False for the boss once its battle has ended, won or lost.
    bool TakesHits() const;
    void PlaceNumber(NewObjectPoolerScript* pool, float minX, float maxX, int32_t shown);
    void DeathCheck();

    bool _lastHitCounted = true;  // the number of a hit that changed nothing is not shown
    void BossDown();
    void Spawn();
    void FillBar(float fill);
};
