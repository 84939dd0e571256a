// The gunship corner of the game scene, on top of combattest::CombatRig with both
// targets: the helicopter with HeliControll, the scene's own flight animation and its
// arrival sound; the gun with its sound and a muzzle flash that puts itself away; both
// launchers with their sounds and pools of real rockets; the explosion pools "ExpPool2"
// and "ExpPool3" (inert markers); HeliChanger with the helicopter's renderer and five
// "Heli" pictures.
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
    struct Options {
        int rocketPool = 10;  // copies per launcher pool
        bool rocketPoolGrows = true;
        float rocketSpeed = 30;
    };

    HeliRig();

    Options options;
    std::string heliTable;  // replaces the delivered gunship table when not empty
    combattest::CombatRig combat;

    // Loads the scene with the gunship at `level` (the first frame has run, so every
    // Start is done).
    void Load(int level);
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

    // Filled by every build of the scene.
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
    void Build(engine::Scene& scene);
    HeliRocketControll* AddLauncher(engine::Scene& scene, engine::GameObject& body, const std::string& name, bool big,
                                    NewObjectPoolerScript** pool);
};

}  // namespace helitest
