#include "game/combat/TargetContorller.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RememberedObjects.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/CombatSound.h"
#include "game/combat/DamageControll.h"
#include "game/combat/TargetChanger.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/data/BossTable.h"
#include "game/data/DummyTable.h"

namespace {

constexpr float kNumberY = 1;
constexpr float kNumberZ = -1;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool DoubleCoin() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->_isDoubleCoin;
}

}  // namespace

TargetContorller::TargetContorller() {
    RegisterInvocable("Spawn", [this] { Spawn(); });
}

// The boss gets its strength from SetBossHp, not from being shown.
void TargetContorller::OnEnable() {
    if (!isBoss) Auth();
}

void TargetContorller::Start() {
    if (!_audio) _audio = GetComponent<engine::AudioSource>();
}

void TargetContorller::Auth() {
    VolumeChange();
    _hp = _maxHpByLv;
    SetActive(_hpUI, true);
    FillBar(1);
    if (TargetChanger* changer = TargetChanger::Instance()) changer->ImageChanger();
}

// A value whose cell is missing keeps what it had (the cell reader logs the fault). At
// the last level the price keeps its last value.
void TargetContorller::VolumeChange() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (auto boxes = DummyTable::Value(gm->_lvDummy, &DummyTableRow::maxcnt_box)) _maxCntBox = *boxes;
    if (auto hp = DummyTable::Value(gm->_lvDummy, &DummyTableRow::maxhp)) _maxHpByLv = *hp;
    if (gm->_lvDummy < DummyTable::RowCount())
        if (auto price = DummyTable::Value(gm->_lvDummy + 1, &DummyTableRow::price)) _price = *price;
}

// ---------------------------------------------------------------- hits

void TargetContorller::GetDamage(int32_t num) { TakeDamage(num, true); }

void TargetContorller::HeliGetDamage(int32_t num) { TakeDamage(num, false); }

void TargetContorller::TakeDamage(int32_t num, bool doubledCoins) {
    _lastHitCounted = TakesHits();
    if (!_lastHitCounted) return;
    if (_animation && _animation->currentStateName() == "Target_Destroy") return;
    _hp -= num;
    damageDealt += num;
    Hit("Hit");
    if (!isBoss) {
        if (GameManager* gm = GameManager::Instance()) {
            const int64_t coins = doubledCoins && gm->_isDoubleCoin ? int64_t(num) * 2 : int64_t(num);
            gm->ChangeResourceVolue(GameManager::ResourceType::Coin, coins);
            coinsPaid += coins;
        }
    }
    if (_hpImage) FillBar(_hpImage->fillAmount - static_cast<float>(num) / static_cast<float>(_maxHpByLv));
    DeathCheck();
}

// Shells, rockets and gun hits still under way when a battle ends, won or lost, change
// nothing on the boss: otherwise a shell landing after "time is up" wins the lost battle,
// and a second hit after the fall runs the victory again. The boss answers hits only
// while the battle clock runs (the victory stops it at once).
bool TargetContorller::TakesHits() const {
    if (!isBoss) return true;
    const BossButtonControll* boss = BossButtonControll::InstanceIfAny();
    return boss && boss->_inBattle;
}

void TargetContorller::FillBar(float fill) {
    if (!_hpImage) return;
    if (!(fill > 0)) fill = 0;  // also catches NaN
    if (fill > 1) fill = 1;
    _hpImage->fillAmount = fill;
}

void TargetContorller::DeathCheck() {
    if (_hp > 0) return;
    if (isBoss) {
        BossDown();
        return;
    }
    ++timesFallen;
    Auth();  // full again at once
    Hit("Die");
    Invoke("Spawn", kSpawnDelay);
}

// The victory: this boss rests, fire is held for the reward draw, and the next boss opens.
void TargetContorller::BossDown() {
    engine::SettingsStore::Transaction save(engine().store());  // the rest and the next boss land together
    Hit("Destroy");
    BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    boss->ChallengeStateChange(bossIndex);
    boss->SaveTime(bossIndex);
    boss->ShowRewordUI();
    boss->SetState(bossIndex, bossLv);
    if (bossIndex + 1 < static_cast<int32_t>(boss->bossState.size())) boss->ChangeState(bossIndex + 1);
}

void TargetContorller::Spawn() {
    if (BoxSpawnner* spawner = BoxSpawnner::Instance()) spawner->SpawnBox(_maxCntBox);
    CombatSound::Play(_audio);
}

void TargetContorller::Hit(const std::string& name) {
    if (_animation) _animation->SetTrigger(name);
}

// ---------------------------------------------------------------- floating numbers

// The number shows what the hit paid; the boss pays nothing, so it shows the damage.
void TargetContorller::ShowDamage(NewObjectPoolerScript* pool, int32_t coin) {
    PlaceNumber(pool, 1.8f, 2.0f, DoubleCoin() ? coin * 2 : coin);
}

void TargetContorller::HeliShowDamage(NewObjectPoolerScript* pool, int32_t coin) {
    PlaceNumber(pool, 1.7f, 1.9f, coin);
}

// A full pool shows nothing; the hit has counted and paid already.
void TargetContorller::PlaceNumber(NewObjectPoolerScript* pool, float minX, float maxX, int32_t shown) {
    if (!_lastHitCounted) return;
    engine::GameObject* number = pool ? pool->GetPooledObject() : nullptr;
    if (!number) return;
    number->transform().SetPosition({engine().random().Range(minX, maxX), kNumberY, kNumberZ});
    if (DamageControll* label = number->GetComponentInChildren<DamageControll>()) label->_coin = shown;
    number->SetActive(true);
}

// ---------------------------------------------------------------- levels and bosses

// At the last target level the stored price is the last one bought, so the coins alone
// cannot tell; the cap is tested first, and nothing beyond the last row is ever read.
void TargetContorller::Upgreade() {
    engine::SettingsStore::Transaction save(engine().store());  // the level and its price land together
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->_lvDummy >= DummyTable::RowCount() || gm->_coin < _price) return;
    ++gm->_lvDummy;  // before the payment, whose shop refresh must see the new level
    gm->DecreaseResourceVolue(GameManager::ResourceType::Coin, _price);
    engine().store().SetInt("lv_dummy", gm->_lvDummy);
    Auth();
}

void TargetContorller::SetBossHp(int32_t index) {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    if (index < 0 || index >= static_cast<int32_t>(boss->bossLv.size())) {
        engine::Log::Error("SetBossHp: boss " + std::to_string(index) + " is outside the " +
                           std::to_string(boss->bossLv.size()) + " bosses");
        return;
    }
    bossIndex = index;
    bossLv = boss->bossLv[size_t(index)];
    if (TargetChanger* changer = TargetChanger::Instance()) {
        const auto& sprites = changer->Sprites();
        if (_image && size_t(index) < sprites.size()) _image->sprite = sprites[size_t(index)];
    }
    LongCell BossTableRow::*column = BossTable::HpColumn(bossLv);
    if (bossLv <= 0) bossLv = 1;  // remembered for the card too
    if (auto hp = BossTable::Value(index + 1, column)) _maxHpByLv = *hp;
    _hp = _maxHpByLv;
    SetActive(_hpUI, true);
    FillBar(1);
    if (GameManager* gm = GameManager::Instance()) gm->DeleteBox();
}

void TargetContorller::Disable() {
    SetActive(_hpUI, false);
    const GameManager* gm = GameManager::Instance();
    if (_image && gm) _image->color = gm->_activeIcon;
    gameObject().SetActive(false);
}

namespace {

// The scene's targets, remembered for its life: every bullet looks for the first active one.
struct SceneTargets {
    explicit SceneTargets(const engine::Scene& scene) : tagged(scene, engine::RememberedObjects::By::Tag, "Target") {}
    engine::RememberedObjects tagged;
};

}  // namespace

TargetContorller* TargetContorller::FirstActiveTarget(const engine::Engine& engine) {
    engine::Scene* scene = engine.activeScene();
    engine::GameObject* target = scene ? scene->Context<SceneTargets>().tagged.FirstActive() : nullptr;
    return target ? target->GetComponent<TargetContorller>() : nullptr;
}
