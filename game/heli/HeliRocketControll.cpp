#include "game/heli/HeliRocketControll.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CombatSound.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/heli/HeliControll.h"
#include "game/heli/HeliStats.h"

void HeliRocketControll::OnEnable() { Auth(); }

void HeliRocketControll::Start() {
    if (!_audio) _audio = GetComponent<engine::AudioSource>();
}

void HeliRocketControll::Auth() {
    _condition = GunCondition::Reload;
    _reloadTime = 0;
    _bullet = _baseBullet;
    _coolTime = _baseCoolTime;
}

// The cool time runs in both conditions: attempts that fall due while reloading are lost.
void HeliRocketControll::Update() {
    if (!HeliControll::OnStation()) return;
    if (_condition == GunCondition::Reload) RunReload();
    _coolTime += engine().time().deltaTime;
    if (_coolTime < _baseCoolTime) return;
    _coolTime = 0;
    Launch();
}

void HeliRocketControll::RunReload() {
    _reloadTime += engine().time().deltaTime;
    _baseReloadTime = TableReloadTime();
    if (_reloadTime < _baseReloadTime) return;
    _condition = GunCondition::Shoot;
    _bullet = _baseBullet;
}

// A missing cell keeps the last length.
float HeliRocketControll::TableReloadTime() const {
    auto column = _rocketType == RocketType::Big ? &HeliTableRow::reloadspd_c : &HeliTableRow::reloadspd_b;
    return HeliStats::Float(column).value_or(_baseReloadTime);
}

// An empty pool still sounds, but no rocket flies and the salvo is not counted down.
void HeliRocketControll::Launch() {
    if (_condition == GunCondition::Reload) return;
    CombatSound::Play(_audio);
    engine::GameObject* rocket = _pool ? _pool->GetPooledObject() : nullptr;
    if (!rocket) return;
    rocket->transform().SetPosition(transform().position());
    rocket->transform().SetRotation(engine().random().Range(kAngleMin, kAngleMax));
    rocket->SetActive(true);
    if (--_bullet <= 0) {
        _reloadTime = 0;
        _condition = GunCondition::Reload;
    }
}
