// The gunship corner of the game scene as the app builds it, on top of
// combattest::CombatRig: the helicopter with HeliControll, its flight animation and
// arrival sound; the gun with its sound and muzzle flash; both launchers with their
// rocket pools; the explosion pools "ExpPool2" and "ExpPool3"; HeliChanger with the
// helicopter's renderer. All are found through the wiring of the real components. The
// tank holds its fire, so what the targets take is the gunship's.
//
// Both launchers play the same launch sound, so the rig gives each launcher's own
// source a clip named after it ("rocket", "missile") to tell their launches apart.
//
// The gunship table can be replaced (heliTable) by rows built with HeliRow; the gunship
// level is GameManager._lvHeli, set by Load.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/heli/HeliChanger.h"
#include "game/heli/HeliControll.h"
#include "game/heli/HeliGunControll.h"
#include "game/heli/HeliRocketControll.h"
#include "tests/game/combat/CombatRig.h"

namespace helitest {

struct HeliRowValues {
    int power_a = 4, power_b = 0, power_c = 0, bullet_a = 10;
    const char* rof_a = "0.25";
    const char* reloadspd_a = "3.0";
    const char* reloadspd_b = "0.0";
    const char* reloadspd_c = "0.0";
};
// A gunship table whose row L is rows[L - 1].
std::string HeliTableText(const std::vector<HeliRowValues>& rows);

class HeliRig {
public:
    std::string heliTable;  // replaces the delivered gunship table when not empty
    combattest::CombatRig combat;

    // Loads the scene with the gunship at `level` (the first frame has run, so every
    // Start is done).
    void Load(int level);
    // Loads the scene again on the same store, the gunship level as the save has it.
    void Restart();
    // HeliCheck(true), then frames until the helicopter is on station.
    void Arrive();
    void Frames(int n, float dt = 1.f / 60) { combat.world.Frames(n, dt); }
    GameManager& gm() { return combat.gm(); }
    // Times (seconds since the call) at which the gun fired and each launcher launched,
    // over `seconds` of frames of dt.
    struct Timeline {
        std::vector<double> gun, rocket, missile;
    };
    Timeline Record(double seconds, float dt);
    const std::string& State() const { return anim->currentStateName(); }

    // Filled by every load of the scene.
    HeliControll* heli = nullptr;
    engine::Animator* anim = nullptr;
    HeliGunControll* gun = nullptr;
    engine::GameObject* flash = nullptr;
    HeliRocketControll* rocket = nullptr;
    HeliRocketControll* missile = nullptr;
    NewObjectPoolerScript* rockets = nullptr;
    NewObjectPoolerScript* missiles = nullptr;
    NewObjectPoolerScript* exp2 = nullptr;
    NewObjectPoolerScript* exp3 = nullptr;
    HeliChanger* changer = nullptr;
    engine::SpriteRenderer* look = nullptr;

private:
    void FindParts();
};

}  // namespace helitest
