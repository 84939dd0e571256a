#include "game/heli/HeliBulletMove.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/TargetContorller.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/heli/HeliStats.h"

namespace {

constexpr float kExplosionZ = -0.5f;

}  // namespace

// The target is fixed at launch: a boss battle starting meanwhile does not redirect it.
void HeliBulletMove::OnEnable() { _target = TargetContorller::FirstActiveTarget(engine()); }

// Found once per pooled rocket and kept across reuses.
void HeliBulletMove::Start() {
    engine::GameObject* pool = engine().Find(_thsiIsBig ? "ExpPool2" : "ExpPool3");
    _expPool = pool ? pool->GetComponent<NewObjectPoolerScript>() : nullptr;
}

void HeliBulletMove::Update() {
    transform().TranslateLocalX(_moveSpeed * engine().time().deltaTime);
    if (transform().position().x > kImpactX) Impact();
}

int32_t HeliBulletMove::Damage() const {
    return HeliStats::Int(_thsiIsBig ? &HeliTableRow::power_c : &HeliTableRow::power_b).value_or(0);
}

// An empty explosion pool shows nothing; the hit still counts.
void HeliBulletMove::Impact() {
    if (_target) _target->Hit("Hit");
    ShowExplosion();
    if (_target) {
        const int32_t damage = Damage();
        _target->HeliGetDamage(damage);
        _target->HeliShowDamage(_target->_damageFX1, damage);
    }
    gameObject().SetActive(false);
}

void HeliBulletMove::ShowExplosion() {
    engine::GameObject* explosion = _expPool ? _expPool->GetPooledObject() : nullptr;
    if (!explosion) return;
    const engine::Vec3 at = transform().position();
    engine::Random& random = engine().random();
    const float x = random.Range(at.x - 0.5f, at.x + 0.4f);
    const float y = random.Range(at.y - 0.6f, at.y + 0.6f);
    explosion->transform().SetPosition({x, y, kExplosionZ});
    explosion->transform().SetRotation(transform().rotation());
    explosion->SetActive(true);
}
