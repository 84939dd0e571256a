/*
 * Flies a pooled shell to a fixed x line and turns its arrival into an explosion, damage and a
 * shown number. Activation stores the burst factor, the multiplier and the target that Impact uses
 * later, so a reused shell carries none of them over from its last flight. Arrival is judged by
 * position alone, and Impact ends by deactivating the shell.
 */
#include "game/combat/BulletMove.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

constexpr int32_t kBurstFactor = 2;
constexpr float kDamageMultiplier = 1.5f;

// Scale 2 for a plain shell, 4 for burst mode or a big-shell level alone, 6 for both together.
float ShellSize(bool burst, int32_t tankLevel) {
    const bool big = tankLevel >= BulletMove::kBigShellLevel;
    if (burst) return big ? 6.f : 4.f;
    return big ? 4.f : 2.f;
}

}  // namespace

void BulletMove::OnEnable() {
    const GameManager* gm = GameManager::Instance();
    const bool burst = gm && gm->_isBurstMode;
    // Without a GameManager the level counts as 0, which gives the small plain shell.
    const float size = ShellSize(burst, gm ? gm->_lvTank : 0);
    transform().localScale = {size, size, 1};
    _burstDmg = burst ? kBurstFactor : 1;
    _doubleDmg = kDamageMultiplier;
    _target = TargetContorller::FirstActiveTarget(engine());
}

// The explosion pool is found once per pooled shell and kept across reuses.
void BulletMove::Start() {
    engine::GameObject* pool = engine().Find("ExpPool");
    _expPool = pool ? pool->GetComponent<NewObjectPoolerScript>() : nullptr;
}

void BulletMove::Update() {
    transform().TranslateLocalX(_moveSpeed * engine().time().deltaTime);
    // The step depends on frame time, so a shell usually ends somewhat past the line: at speed 10,
    // a 0.02 s frame moves it 0.2 units.
    if (transform().position().x > kImpactX) Impact();
}

void BulletMove::Impact() {
    // Draws its two offsets from the same random source as the critical roll, so swapping these
    // calls changes the sequence of results.
    ShowExplosion();
    const bool critical = RollCritical();
    const GameManager* gm = GameManager::Instance();
    // A power that cannot be read counts as 0; the hit is still delivered, with damage 0.
    const int32_t power = TankTable::Value(gm ? gm->_lvTank : 0, &TankTableRow::power).value_or(0);
    const int32_t damage = Damage(power, _burstDmg, critical, _doubleDmg);
    if (_target) {
        _target->GetDamage(damage);
        _target->ShowDamage(NumberPool(critical), damage);
    }
    gameObject().SetActive(false);
}

// r in 0..99 against the chance in whole percent of the critical level: 0 never crits,
// 100 always does. The level is GameManager's, which loading brought into its range (the
// store's key only where no GameManager exists).
bool BulletMove::RollCritical() {
    const int r = engine().random().Range(0, 100);
    const GameManager* gm = GameManager::InstanceIfAny();
    const int32_t level = gm ? gm->_lvCri : engine().store().GetInt("lv_critical");
    const int32_t chance = SkillTable::Value(level, &SkillTableRow::value_critical).value_or(0);
    return r < chance;
}

int32_t BulletMove::Damage(int32_t power, int32_t burstDmg, bool critical, float multiplier) {
    const int32_t n = critical ? power * burstDmg * 2 : burstDmg * power;
    const float scaled = static_cast<float>(n) * multiplier;  // single precision, as stored
    // nearbyint follows the rounding mode, which the game never changes from to-nearest-even.
    return static_cast<int32_t>(std::nearbyint(scaled));
}

NewObjectPoolerScript* BulletMove::NumberPool(bool critical) const {
    if (!_target) return nullptr;
    // Judged by the factor stored at activation, so the number's style matches the damage even if
    // burst mode changed in flight.
    const bool burst = _burstDmg == kBurstFactor;
    if (critical) return burst ? _target->_damageFX4 : _target->_damageFX2;
    return burst ? _target->_damageFX3 : _target->_damageFX1;
}

void BulletMove::ShowExplosion() {
    engine::GameObject* explosion = _expPool ? _expPool->GetPooledObject() : nullptr;
    // With no pool or no free object only the explosion is skipped; Impact goes on to deal the
    // damage.
    if (!explosion) return;
    const engine::Vec3 at = transform().position();
    engine::Random& random = engine().random();
    // The spread leans toward lower x: a shell at x 2.0 explodes between 1.5 and 2.35.
    const float x = random.Range(at.x - 0.5f, at.x + 0.35f);
    const float y = random.Range(at.y - 0.6f, at.y + 0.6f);
    explosion->transform().SetPosition({x, y, -0.5f});
    explosion->transform().SetRotation(transform().rotation());
    explosion->SetActive(true);
}
