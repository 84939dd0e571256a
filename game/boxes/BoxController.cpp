#include "game/boxes/BoxController.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RememberedObjects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/store/SettingsStore.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/core/TankCommon.h"
#include "game/data/DummyTable.h"

namespace {

// The pickup pools are looked up at every pickup: by lists the scene remembers for its
// life, not a scene walk.
struct ScenePickupPools {
    explicit ScenePickupPools(const engine::Scene& scene)
        : coin(scene, engine::RememberedObjects::By::Name, "CoinPool"),
          dia(scene, engine::RememberedObjects::By::Name, "DiaPool") {}
    engine::RememberedObjects coin, dia;
};

// What a coin or a diamond box pays from, and where its pickup comes from.
struct PayingKind {
    std::optional<int32_t> (*base)(int32_t invaderLevel);  // logged when it cannot be read
    CardPair cards;
    GameManager::ResourceType currency;
    const char* pickupPool;
    engine::RememberedObjects ScenePickupPools::*pickupHolders;  // the objects of that name
};

const PayingKind kCoin{[](int32_t level) { return DummyTable::Value<int32_t>(level, &DummyTableRow::maxcnt_coin); },
                       CardPair::CoinPayout(), GameManager::ResourceType::Coin, "CoinPool", &ScenePickupPools::coin};
const PayingKind kDia{[](int32_t level) { return DummyTable::Value(level, &DummyTableRow::maxcnt_dia); },
                      CardPair::DiamondPayout(), GameManager::ResourceType::Dia, "DiaPool", &ScenePickupPools::dia};

const PayingKind* KindOf(BoxController::BoxType type) {
    switch (type) {
        case BoxController::BoxType::Coin: return &kCoin;
        case BoxController::BoxType::Dia: return &kDia;
        case BoxController::BoxType::Random: return nullptr;
    }
    return nullptr;
}

}  // namespace

int64_t BoxController::Payout(int32_t base, float boost) {
    // Two statements and named floats: each step is rounded to float on its own (the
    // build is ISO C++, so the compiler does not fuse them into one multiply-add).
    const float product = boost * static_cast<float>(base);
    const float sum = product + static_cast<float>(base);
    // Only absurd card data leaves the int64 range; keep the cut defined there.
    constexpr float kLimit = 9.2e18f;
    if (std::isnan(sum)) return 0;
    if (sum >= kLimit) return std::numeric_limits<int64_t>::max();
    if (sum <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(sum);
}

int32_t BoxController::InvaderLevel(engine::Engine& engine) {
    if (const GameManager* gm = GameManager::InstanceIfAny()) return gm->_lvDummy;
    return engine.store().GetInt("lv_dummy");
}

void BoxController::OnEnable() {
    _time = 0;
    if (_coll) _coll->SetEnabled(false);
    CheckCost();
}

void BoxController::CheckCost() {
    _cost = 0;
    _costBoost = 0;
    _tableVol = 0;
    const PayingKind* kind = KindOf(_boxType);
    if (!kind) return;  // a random box has no payout of its own
    _tableVol = kind->base(InvaderLevel(engine())).value_or(0);
    _costBoost = TankCommon::CardPairFloat(kind->cards);
    _cost = Payout(_tableVol, _costBoost);
}

void BoxController::Update() {
    const float dt = engine().time().deltaTime;
    _time += dt;
    if (_time > kColliderDelay && _coll) _coll->SetEnabled(true);
    if (_time > kAutoCollectAge && _boxType != BoxType::Random) {
        Check();  // deactivates the box
        return;
    }
    if (_time > kFadeAge && _anim) _anim->SetTrigger("disapper");
    if (_time > _coolTime) {
        gameObject().SetActive(false);  // back to the pool, unpaid
        return;
    }
    MoveToward(speed * dt);
}

void BoxController::MoveToward(float step) {
    engine::Transform& t = transform();
    const engine::Vec3 from = t.position();
    const engine::Vec3 way = _towardPos - from;
    const float distance = way.Length();
    if (distance == 0 || (step >= 0 && distance <= step)) {
        t.SetPosition(_towardPos);
        return;
    }
    t.SetPosition(from + way * (step / distance));
}

void BoxController::Check() {
    if (_boxType == BoxType::Random) {
        if (_RndBox)
            _RndBox->SetActive(true);
        else
            engine::Log::Error("BoxController: random box without its offer pop-up (_RndBox)");
    } else if (const PayingKind* kind = KindOf(_boxType)) {
        if (GameManager* gm = GameManager::Instance()) gm->ChangeResourceVolue(kind->currency, _cost);
        if (auto* spawner = BoxSpawnner::InstanceIfAny()) {
            ++spawner->boxesCollected;
            (kind->currency == GameManager::ResourceType::Coin ? spawner->coinsFromBoxes : spawner->diaFromBoxes) +=
                _cost;
        }
        ShowPickup(gameObject().scene().Context<ScenePickupPools>().*kind->pickupHolders, kind->pickupPool);
    }
    gameObject().SetActive(false);
}

void BoxController::ShowPickup(engine::RememberedObjects& holders, const std::string& poolName) {
    engine::GameObject* holder = holders.FirstActive();
    auto* pool = holder ? holder->GetComponent<NewObjectPoolerScript>() : nullptr;
    if (!pool) {
        engine::Log::Error("BoxController: no active object \"" + poolName + "\" with a pool; no pickup shown");
        return;
    }
    engine::GameObject* pickup = pool->GetPooledObject();
    if (!pickup) return;  // pool exhausted: the box has paid, the pickup is skipped
    pickup->transform().SetPosition(transform().position());
    pickup->transform().SetRotation(transform().rotation());
    obj = pickup;
    pickup->SetActive(true);
}
