#include "game/heli/HeliControll.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/combat/CombatSound.h"
#include "game/heli/HeliChanger.h"
#include "game/heli/HeliGunControll.h"
#include "game/heli/HeliRocketControll.h"
#include "game/heli/HeliStats.h"

namespace {

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Arms one weapon when its damage cell is above 0, else switches it off. The weapon is
// reset first, so one that was already on (an upgrade while the gunship flies) starts over.
template <class Weapon>
void Arm(engine::GameObject* weapon, IntCell HeliTableRow::*power) {
    if (!weapon) return;
    if (HeliStats::Int(power).value_or(0) <= 0) {
        weapon->SetActive(false);
        return;
    }
    if (Weapon* behaviour = weapon->GetComponent<Weapon>()) behaviour->Auth();
    weapon->SetActive(true);
}

}  // namespace

void HeliControll::Start() {
    FindOwnParts();
    if (HeliChanger* changer = HeliChanger::Instance()) changer->ImageChanger();
}

void HeliControll::FindOwnParts() {
    if (!_anim) _anim = GetComponent<engine::Animator>();
    if (!_audio) _audio = GetComponent<engine::AudioSource>();
}

// The skill button may call this in the first frame, before Start.
void HeliControll::HeliCheck(bool check) {
    FindOwnParts();
    if (_anim) _anim->SetBool(kActivate, check);
    if (!check) {
        DisableWeapon();
        return;
    }
    CombatSound::Play(_audio);
    SetWeapon();
}

void HeliControll::SetWeapon() {
    Arm<HeliGunControll>(_gun, &HeliTableRow::power_a);
    Arm<HeliRocketControll>(_rocket, &HeliTableRow::power_b);
    Arm<HeliRocketControll>(_missile, &HeliTableRow::power_c);
}

void HeliControll::DisableWeapon() {
    SetActive(_gun, false);
    SetActive(_rocket, false);
    SetActive(_missile, false);
}

bool HeliControll::OnStation() {
    const HeliControll* heli = Instance();
    return heli && heli->_anim && heli->_anim->IsName(kIdleState);
}
