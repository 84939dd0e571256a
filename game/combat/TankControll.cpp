#include "game/combat/TankControll.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxController.h"
#include "game/combat/CombatSound.h"
#include "game/combat/MagazineControll.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/core/ScreenSize.h"
#include "game/core/SfxPlayer.h"
#include "game/core/TankCommon.h"
#include "game/data/AchievementTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

constexpr float kCoolTimeRate = 1.5f;
constexpr float kRapidCoolTimeRate = 3.5f;
constexpr float kReloadRate = 2.f;
constexpr float kRapidReloadRate = 4.f;
constexpr float kShellSpread = 5.f;    // degrees either side of the muzzle's axis
constexpr float kSmokeSpread = 0.01f;  // world units above or below the muzzle's base
constexpr float kMuzzleBaseY = 0.065f;

int32_t TankLevel() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->_lvTank : 0;
}

bool RapidShot() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->_isRapidshot;
}

// Shot sound by tank level band: 0 below 4, 1 from 4, 2 from 7, 3 from 10, 4 from 13.
size_t ShotClip(int32_t level) {
    if (level >= 13) return 4;
    if (level >= 10) return 3;
    if (level >= 7) return 2;
    if (level >= 4) return 1;
    return 0;
}

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void FireTrigger(engine::Animator* tank) {
    if (tank) tank->SetTrigger("Fire");
}

// A tutorial hint is shown the first time its moment comes and never again.
void ShowHintOnce(engine::SettingsStore& store, const std::string& key, engine::GameObject* hint) {
    if (store.GetInt(key) == 1) return;
    SetActive(hint, true);
    store.SetInt(key, 1);
}

engine::GameObject* Hint(engine::GameObject* GameManager::*hint) {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->*hint : nullptr;
}

}  // namespace

TankControll::TankControll() {
    RegisterInvocable("SecondShot", [this] { SecondShot(); });
}

void TankControll::Start() { Auth(); }

void TankControll::Auth() {
    _reloadTime = 0;
    if (_reload) _reload->fillAmount = 0;
    SetActive(_reloadUI, false);
    VolumeChange();
    _bullet = _baseBullet;
    ShowMagazine();
    OpenFirstBossFrom(TankLevel());
    if (ScreenSize* screen = ScreenSize::Instance()) screen->CamSizeCheck();
    if (ThankChanger* changer = ThankChanger::Instance()) changer->ImageChanger();
}

// ---------------------------------------------------------------- the frame

void TankControll::Update() {
    if (_holdFire) return;
    HandleTouches();
    if (_conditionCheck == ConditionCheck::Reload) RunReloadState();
    RunCoolTimeState();
}

// Every touch that began this frame, in the platform's order, whatever lies under it.
void TankControll::HandleTouches() {
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->_isShopPopUp) return;
    for (const engine::Touch& touch : engine().input().touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Log::Debug(std::to_string(touch.fingerId) + ":いまタッチした");
        Check(touch.position);
        Reload();
        FirstShot();
    }
}

void TankControll::RunReloadState() {
    ShowHintOnce(engine().store(), "tuto2", Hint(&GameManager::tuto2));
    RunReload(RapidShot() ? kRapidReloadRate : kReloadRate);
    if (_reload) _reload->fillAmount = _reloadTime / _basereloadTime;
    if (_reloadTime < _basereloadTime) return;
    if (SfxPlayer* sfx = SfxPlayer::Instance()) sfx->PlaySound(SfxPlayer::kReloadDone);
    ShowMagazine();
    SetActive(_reloadUI, false);
    SetActive(_reloadImage, false);
    _conditionCheck = ConditionCheck::Shoot;
}

// Runs in every frame the gun is not held, also while reloading and while the gun is
// already ready, so a completed cool time can fire a shot the moment a reload ends.
void TankControll::RunCoolTimeState() {
    RunCoolTime(RapidShot() ? kRapidCoolTimeRate : kCoolTimeRate);
    if (_coolTime < _baseCoolTime) return;
    _isCanFire = true;
    _coolTime = 0;
    if (_autoFire) FirstShot();
}

// The card boosts are looked up every frame, so a card won during play counts at once.
void TankControll::RunCoolTime(float vol) {
    _coolTimeBoost = TankCommon::CardPairFloat(CardPair::TankFireRate());
    _coolTime += engine().time().deltaTime * (_coolTimeBoost + vol);
}

void TankControll::RunReload(float vol) {
    _reloadBoost = TankCommon::CardPairFloat(CardPair::TankReload());
    _reloadTime += engine().time().deltaTime * (_reloadBoost + vol);
}

// ---------------------------------------------------------------- firing

void TankControll::Reload() {
    if (_conditionCheck != ConditionCheck::Reload) return;
    _reloadTime += kReloadTap;
    PlayClip(kTapClip);
}

void TankControll::FirstShot() {
    // The first call shows the first hint, whether or not a shot follows.
    ShowHintOnce(engine().store(), "tuto1", Hint(&GameManager::tuto1));
    if (_conditionCheck == ConditionCheck::Reload || !_isCanFire) return;
    _isCanFire = false;
    const bool shotgun = ShotgunFire();
    NewObjectPoolerScript* pool = ShellPool();
    FireVolley(pool, shootPos1);
    if (shotgun) {
        FireVolley(pool, shootPos1);
        _bullet -= 2;
        FireTrigger(_tank1);
    } else {
        FireTrigger(_tank1);
        _bullet -= 1;
    }
    ShowMagazine();
    if (_doubleShot && _tank2 && _tank2->gameObject().activeInHierarchy()) Invoke("SecondShot", kSecondShotDelay);
    if (_bullet <= 0) StartReload();
}

// The second tank takes no shells from the magazine and ignores the gun state, so a
// second shot scheduled just before a reload still fires.
void TankControll::SecondShot() {
    const bool shotgun = ShotgunFire();
    NewObjectPoolerScript* pool = ShellPool();
    FireVolley(pool, shootPos2);
    if (shotgun) FireVolley(pool, shootPos2);
    FireTrigger(_tank2);
}

void TankControll::StartReload() {
    _reloadTime = 0;
    _bullet = _baseBullet;  // counted full now, shown full when the reload ends
    SetActive(_reloadUI, true);
    _conditionCheck = ConditionCheck::Reload;
    SetActive(_reloadImage, true);
}

// One shell and its smoke puff from a muzzle.
void TankControll::FireVolley(NewObjectPoolerScript* pool, engine::GameObject* pos) {
    Fire(pool, pos, 0, kShellSpread);
    Fire(_gunsmokePool, pos, kSmokeSpread, 0);
}

// The sound restarts before the pool is asked, for smoke as well, and even when the
// pool has nothing to give: the shot still counts against the magazine.
void TankControll::Fire(NewObjectPoolerScript* pool, engine::GameObject* pos, float posY, float posZ) {
    PlayClip(ShotClip(TankLevel()));
    if (!pool || !pos) return;
    engine::GameObject* obj = pool->GetPooledObject();
    if (!obj) return;
    engine::Transform& muzzle = pos->transform();
    muzzle.localPosition.y = engine().random().Range(-posY, posY) + kMuzzleBaseY;
    muzzle.localRotation = engine().random().Range(-posZ, posZ);
    obj->transform().SetPosition(muzzle.position());
    obj->transform().SetRotation(muzzle.rotation());
    obj->SetActive(true);
}

// Collects every box under the touch (a point covered by two boxes collects both).
void TankControll::Check(const engine::Vec2& pos) {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint({pos.x, pos.y, 0});
    for (engine::BoxCollider2D* hit : engine::Physics2D::OverlapPointAll(engine(), {world.x, world.y})) {
        target = &hit->gameObject();
        if (target->tag() != "box") continue;
        if (BoxController* box = target->GetComponent<BoxController>()) box->Check();
        if (!CombatSound::Muted())
            if (SfxPlayer* sfx = SfxPlayer::Instance()) sfx->PlaySound(SfxPlayer::kBoxCollected);
        target->SetActive(false);
    }
}

bool TankControll::ShotgunFire() const {
    const std::string* cell = TankTable::Text(TankLevel(), &TankTableRow::shotgunfire);
    return cell && *cell == "1";
}

NewObjectPoolerScript* TankControll::ShellPool() const {
    return TankLevel() <= kLastBulletPool1Level ? _bulletPool : _bulletPool2;
}

void TankControll::PlayClip(size_t index) {
    if (index < _clip.size()) CombatSound::Play(_audio, _clip[index]);
}

void TankControll::ShowMagazine() {
    if (_magazine) _magazine->BulletControll(_bullet);
}

void TankControll::DualShotControll(bool check) {
    _doubleShot = check;
    if (_tank2) _tank2->gameObject().SetActive(check);
    if (!check) CancelInvoke("SecondShot");
}

// ---------------------------------------------------------------- levels and upgrades

// A value whose cell is missing keeps what it had (the cell reader logs the fault).
void TankControll::VolumeChange() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int32_t level = gm->_lvTank;
    if (auto rof = TankTable::Value(level, &TankTableRow::rof)) _baseCoolTime = *rof;
    _bulletBoost = TankCommon::CardPairInt(CardPair::TankMagazine());
    if (auto bullet = TankTable::Value(level, &TankTableRow::bullet)) _baseBullet = *bullet + _bulletBoost;
    if (auto reload = TankTable::Value(level, &TankTableRow::reloadspeed)) _basereloadTime = *reload;
    if (gm->_lvTank < TankTable::RowCount())
        if (auto price = TankTable::Value(gm->_lvTank + 1, &TankTableRow::price)) _costUpgrade = *price;
    if (gm->_lvCri < AchievementTable::MaxCriticalLevel())
        if (auto price = SkillTable::Value(gm->_lvCri + 1, &SkillTableRow::price_critial)) _costUpgradeCri = *price;
}

// At the last level the stored price is the last one bought, so the coins alone cannot
// tell; the cap is tested first, and nothing beyond the last table row is ever read.
void TankControll::Upgreade(const std::string& name) {
    engine::SettingsStore::Transaction save(engine().store());  // the level and its price land together
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (name == "tank") {
        if (gm->_lvTank >= TankTable::RowCount() || gm->_coin < _costUpgrade) return;
        // The level rises before the payment, whose shop refresh must see the new level.
        ++gm->_lvTank;
        gm->DecreaseResourceVolue(GameManager::ResourceType::Coin, _costUpgrade);
        OpenFirstBossFrom(gm->_lvTank);
        if (ScreenSize* screen = ScreenSize::Instance()) screen->CamSizeCheck();
        engine().store().SetInt("lv_tank", gm->_lvTank);
        CheckLevel();
    } else {
        if (gm->_lvCri >= AchievementTable::MaxCriticalLevel() || gm->_coin < _costUpgradeCri) return;
        ++gm->_lvCri;
        gm->DecreaseResourceVolue(GameManager::ResourceType::Coin, _costUpgradeCri);
        engine().store().SetInt("lv_critical", gm->_lvCri);
    }
    VolumeChange();
}

void TankControll::CheckLevel() {
    if (TankLevel() < kBurstLevel || !burstFire || burstFire->activeSelf()) return;
    burstFire->SetActive(true);
    ShowHintOnce(engine().store(), "tuto3", Hint(&GameManager::tuto3));
}

void TankControll::OpenFirstBossFrom(int32_t tankLevel) {
    if (tankLevel < BossButtonControll::kFirstBossTankLevel) return;
    BossButtonControll* boss = BossButtonControll::Instance();
    if (boss && !boss->bossState.empty() && boss->bossState[0] == 0) boss->ChangeState(0);
}
