// The gunship on the field. HeliCheck(true) flies the helicopter in (the animation bool
// "Activate") and arms the weapons that the gunship level carries; HeliCheck(false) sends
// it away and switches every weapon off. The weapons themselves (the gun and the two
// rocket launchers) fire only while the helicopter's animation is in "Gunship_idle",
// that is after it has flown in and before it leaves; OnStation() answers that for them.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

class HeliControll : public Singleton<HeliControll> {
public:
    static constexpr const char* kActivate = "Activate";
    static constexpr const char* kIdleState = "Gunship_idle";

    // Scene values and state, in declared order.
    engine::Animator* _anim = nullptr;  // found on this object before the first frame
    engine::GameObject* _gun = nullptr;
    engine::GameObject* _rocket = nullptr;
    engine::GameObject* _missile = nullptr;
    engine::AudioSource* _audio = nullptr;  // the arrival sound, found before the first frame

    void Start() override;

    // true: flies in, plays the arrival sound and arms the weapons; false: flies away
    // and disarms them.
    void HeliCheck(bool check);
    // Arms exactly the weapons whose damage cell at the gunship level is above 0 and
    // resets them; the others are switched off.
    void SetWeapon();
    void DisableWeapon();

    // The helicopter is on station: its animation's first layer is in "Gunship_idle".
    // False with no helicopter or no animation, so the weapons then stay frozen.
    static bool OnStation();

private:
    void FindOwnParts();
};
