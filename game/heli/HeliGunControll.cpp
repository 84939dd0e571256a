/*
 * Runs the gun as a two-state clock: Update accumulates reload time, then cool time, and Fire
 * returns to reloading once the magazine is spent. Rate of fire, damage and reload length are read
 * again at each use, so an upgrade or card counts at once; the magazine size is taken only in
 * BulletCheck.
 */
#include "game/heli/HeliGunControll.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CombatSound.h"
#include "game/combat/TargetContorller.h"
#include "game/core/TankCommon.h"
#include "game/heli/HeliControll.h"
#include "game/heli/HeliStats.h"

namespace {

TargetContorller* ActiveTarget(engine::Engine& e) { return TargetContorller::FirstActiveTarget(e); }

}  // namespace

void HeliGunControll::OnEnable() { Auth(); }

void HeliGunControll::Start() {
    if (!_audio) _audio = GetComponent<engine::AudioSource>();
}

void HeliGunControll::Auth() {
    _condition = GunCondition::Reload;
    BulletCheck();
    _coolTime = HeliStats::Float(&HeliTableRow::rof_a).value_or(0);
    _reloadTime = 0;
}

void HeliGunControll::BulletCheck() {
    _bulletBoost = TankCommon::CardPairInt(CardPair::GunshipMagazine());
    _bullet = HeliStats::Int(&HeliTableRow::bullet_a).value_or(0) + _bulletBoost;
}

void HeliGunControll::Update() {
    if (!HeliControll::OnStation()) return;
    if (_condition == GunCondition::Reload) {
        RunReload();
        // Without a readable reloadspd_a cell the gun stays in Reload.
        if (auto length = HeliStats::Float(&HeliTableRow::reloadspd_a); length && _reloadTime >= *length) {
            BulletCheck();
            _condition = GunCondition::Shoot;
        }
    }
    // Also in the frame the reload ended, so a full cool time fires at once.
    if (_condition == GunCondition::Shoot) RunCoolTime();
}

// With no cards a reload lasts reloadspd_a seconds; the cards only speed the clock.
void HeliGunControll::RunReload() {
    _reloadBoost = TankCommon::CardPairFloat(CardPair::GunshipReload());
    // A boost of 0.25 ends a 2-second reload after 1.6 seconds.
    _reloadTime += engine().time().deltaTime * (_reloadBoost + 1);
}

void HeliGunControll::RunCoolTime() {
    _coolTime += engine().time().deltaTime;
    const auto rof = HeliStats::Float(&HeliTableRow::rof_a);
    if (!rof || _coolTime < *rof) return;
    // The excess is dropped, so intervals round up to whole frames: rof_a 0.1 with 0.04 s frames
    // fires every 0.12 s.
    _coolTime = 0;
    Fire();
}

void HeliGunControll::Fire() {
    // With no active target the shot still sounds, flashes and spends a round.
    _target = ActiveTarget(engine());
    CombatSound::Play(_audio);
    if (_gunEffect) _gunEffect->SetActive(true);  // the flash puts itself away
    if (_target) _target->Hit("Hit");
    CheckDmg();
    if (_target) {
        _target->HeliGetDamage(_dmg);
        _target->HeliShowDamage(_target->_damageFX1, _dmg);
    }
    transform().SetRotation(engine().random().Range(kJitterMin, kJitterMax));
    if (--_bullet <= 0) {
        // _coolTime stands still at 0 during this reload, so the next magazine's first shot waits
        // rof_a after it, unlike the first shot after Auth.
        _condition = GunCondition::Reload;
        _reloadTime = 0;
    }
}

// Computed in floats and truncated toward zero: +10 % on 15 is 16.5, so 16.
void HeliGunControll::CheckDmg() {
    _dmgBoost = TankCommon::CardPairFloat(CardPair::GunshipDamage());
    const float power = static_cast<float>(HeliStats::Int(&HeliTableRow::power_a).value_or(0));
    _dmg = static_cast<int32_t>((_dmgBoost + 1) * power);
}
