/*
 * Builds a loaded game scene in which the gunship alone does damage, and records when its weapons
 * fire. Load or Restart comes first, as they look up the pointers that the other methods use;
 * Arrive then brings the helicopter on station, and Record steps the frames and reads shots from
 * the sounds played.
 */
#include "tests/game/heli/HeliRig.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

namespace helitest {

// The position in the vector sets the level, counting from 1: the third entry becomes level 3.
// Columns without a value in HeliRowValues get filler text.
std::string HeliTableText(const std::vector<HeliRowValues>& rows) {
    std::string text =
        "level,name,info,reloadspd_a,reloadspd_b,reloadspd_c,power_a,power_b,power_c,bullet_a,rof_a,name_en,name_jp,"
        "info_en,info_jp\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const HeliRowValues& r = rows[i];
        text += std::to_string(i + 1) + ",n,i," + r.reloadspd_a + "," + r.reloadspd_b + "," + r.reloadspd_c + "," +
                std::to_string(r.power_a) + "," + std::to_string(r.power_b) + "," + std::to_string(r.power_c) + "," +
                std::to_string(r.bullet_a) + "," + r.rof_a + ",n,n,i,i\n";
    }
    return text;
}

void HeliRig::Load(int level) {
    // The replacement text has to be in the options before the scene loads.
    if (!heliTable.empty()) combat.world.options.tableTexts["HeliTable"] = heliTable;
    combat.Load();
    FindParts();
    gm()._lvHeli = level;
    Frames(1);
}

void HeliRig::Restart() {
    // The parts are looked up again because the pointers from before the restart belong to the old
    // scene.
    combat.Restart();
    FindParts();
}

void HeliRig::FindParts() {
    combat.tank->_holdFire = true;  // what the targets take is the gunship's
    engine::Engine& engine = combat.world.engine();
    heli = engine.FindObjectOfType<HeliControll>();
    anim = heli->GetComponent<engine::Animator>();
    look = heli->GetComponent<engine::SpriteRenderer>();
    gun = heli->_gun->GetComponent<HeliGunControll>();
    flash = gun->_gunEffect;
    rocket = heli->_rocket->GetComponent<HeliRocketControll>();
    missile = heli->_missile->GetComponent<HeliRocketControll>();
    rockets = rocket->_pool;
    missiles = missile->_pool;
    // Different clip names let Record tell the two launchers apart.
    rocket->GetComponent<engine::AudioSource>()->clip = combattest::Clip("rocket");
    missile->GetComponent<engine::AudioSource>()->clip = combattest::Clip("missile");
    exp2 = engine.FindIncludingInactive("ExpPool2")->GetComponent<NewObjectPoolerScript>();
    exp3 = engine.FindIncludingInactive("ExpPool3")->GetComponent<NewObjectPoolerScript>();
    changer = engine.FindObjectOfType<HeliChanger>();
}

void HeliRig::Arrive() {
    heli->HeliCheck(true);
    // Waits at most 600 frames, so a helicopter that does not arrive fails the test instead of
    // hanging it.
    for (int i = 0; i < 600 && State() != HeliControll::kIdleState; ++i) Frames(1);
    ASSERT_EQ(State(), HeliControll::kIdleState);
}

// Each shot and launch plays its weapon's own clip once (the effects are on).
HeliRig::Timeline HeliRig::Record(double seconds, float dt) {
    Timeline line;
    const std::vector<std::string>& sounds = combat.sounds();
    double t = 0;
    // Adding 0.5 rounds to the nearest frame: 2 seconds at a float 1/60 gives just under 120,
    // which would otherwise be cut to 119.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        // Sounds from this index on were played in the frame about to run, and they get the time
        // at its end.
        const size_t before = sounds.size();
        Frames(1, dt);
        t += dt;
        for (size_t k = before; k < sounds.size(); ++k) {
            if (sounds[k] == "heli_gun") line.gun.push_back(t);
            if (sounds[k] == "rocket") line.rocket.push_back(t);
            if (sounds[k] == "missile") line.missile.push_back(t);
        }
    }
    return line;
}

}  // namespace helitest
