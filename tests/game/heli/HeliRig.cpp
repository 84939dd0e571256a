/*
 * Builds the gunship and its weapons inside a combat test scene and plays it frame by frame. The
 * constructor only registers Build as a hook; loading the scene runs it, and it fills the rig's
 * pointers. Load must therefore come before Arrive and Record, and options and heliTable must be
 * set before Load. Weapons report through sound: each gets a clip with its own name, and Record
 * finds shots by looking for those names in the sound log.
 */
#include "tests/game/heli/HeliRig.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/combat/ObjDestroyer.h"
#include "game/core/GameManager.h"
#include "game/heli/HeliBulletMove.h"
#include "game/scenes/GameSceneHeli.h"

namespace helitest {

namespace {

// The pool stores the template and may run it after this call has returned, so fill is captured by
// value. An empty fill gives bare marker objects. Each copy ends inactive, so it does not count as
// launched until something activates it.
NewObjectPoolerScript& Pool(engine::Scene& scene, const std::string& name, engine::Template fill, int amount,
                            bool grows) {
    auto& pool = scene.CreateObject(name).AddComponent<NewObjectPoolerScript>();
    pool.pooledAmount = amount;
    pool.willGrow = grows;
    pool.pooledObject = [fill](engine::GameObject& o) {
        if (fill) fill(o);
        o.SetActive(false);
    };
    return pool;
}

// Picture index 0 is heli_1 and index 4 is heli_5, the last valid one.
void AddPictures(engine::Resources& resources) {
    if (!resources.LoadAll("Heli").empty()) return;  // a restart: the engine keeps them
    for (int i = 1; i <= 5; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "heli_" + std::to_string(i);
        resources.AddSprite("Heli", sprite);
    }
}

}  // namespace

std::string HeliTableText(const std::vector<HeliRowValues>& rows) {
    std::string text =
        "level,name,info,reloadspd_a,reloadspd_b,reloadspd_c,power_a,power_b,power_c,bullet_a,rof_a,name_en,name_jp,"
        "info_en,info_jp\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const HeliRowValues& r = rows[i];
        // The level is the position plus one, so rows[0] answers level 1. Rates and reloads are
        // passed on as the text given; a default row becomes
        // 1,n,i,3.0,0.0,0.0,4,0,0,10,0.25,n,n,i,i.
        text += std::to_string(i + 1) + ",n,i," + r.reloadspd_a + "," + r.reloadspd_b + "," + r.reloadspd_c + "," +
                std::to_string(r.power_a) + "," + std::to_string(r.power_b) + "," + std::to_string(r.power_c) + "," +
                std::to_string(r.bullet_a) + "," + r.rof_a + ",n,n,i,i\n";
    }
    return text;
}

// The hook holds this, so the rig must stay at its address for as long as scenes are loaded.
HeliRig::HeliRig() {
    combat.options.targets = true;
    combat.addObjects = [this](engine::Scene& scene) { Build(scene); };
}

void HeliRig::Load(int level) {
    // Has to precede combat.Load, which brings the tables in; an empty text keeps the delivered
    // table.
    if (!heliTable.empty()) combat.world.options.tableTexts["HeliTable"] = heliTable;
    combat.Load();
    // Set after loading, on the new scene's manager, but before the first frame, so that each
    // Start already sees the level.
    gm()._lvHeli = level;
    Frames(1);
}

void HeliRig::Arrive() {
    heli->HeliCheck(true);
    // The limit of 600 frames is ten seconds at the default step; a flight that never reaches its
    // station fails the check below instead of hanging the test.
    for (int i = 0; i < 600 && State() != HeliControll::kIdleState; ++i) Frames(1);
    ASSERT_EQ(State(), HeliControll::kIdleState);
}

// Each shot and launch plays its weapon's own clip once (the effects are on).
HeliRig::Timeline HeliRig::Record(double seconds, float dt) {
    Timeline line;
    const std::vector<std::string>& sounds = combat.sounds();
    double t = 0;
    // Rounds to the nearest count: 5 s at a float step of 1/60 divides to just under 300, which a
    // plain cast would cut to 299.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        const size_t before = sounds.size();
        Frames(1, dt);
        // Time moves on before the sounds are read, so a shot in the first frame is stamped dt,
        // not 0.
        t += dt;
        for (size_t k = before; k < sounds.size(); ++k) {
            if (sounds[k] == "gun") line.gun.push_back(t);
            if (sounds[k] == "rocket") line.rocket.push_back(t);
            if (sounds[k] == "missile") line.missile.push_back(t);
        }
    }
    return line;
}

void HeliRig::Build(engine::Scene& scene) {
    AddPictures(scene.engine().resources());
    exp2 = &Pool(scene, "ExpPool2", {}, 5, true);
    exp3 = &Pool(scene, "ExpPool3", {}, 5, true);

    engine::GameObject& body = scene.CreateObject("Heli");
    body.transform().localPosition = {-1, 1.4f, 0};
    look = &body.AddComponent<engine::SpriteRenderer>();
    anim = &body.AddComponent<engine::Animator>();
    anim->controller = GameSceneHeli::Flight();
    body.AddComponent<engine::AudioSource>().clip = combattest::Clip("arrive");
    heli = &body.AddComponent<HeliControll>();

    // A child of the helicopter, so the gun moves with it.
    engine::GameObject& gunObj = scene.CreateObject("HeliGun", &body);
    gunObj.AddComponent<engine::AudioSource>().clip = combattest::Clip("gun");
    gun = &gunObj.AddComponent<HeliGunControll>();
    flash = &scene.CreateObject("HeliGunFlash", &gunObj);
    // Shorter than the gap between shots in the tests, so each flash is gone before the next one.
    flash->AddComponent<ObjDestroyer>()._time = 0.05f;
    flash->SetActive(false);
    gun->_gunEffect = flash;
    // Weapons start switched off; HeliCheck arms those the level has.
    gunObj.SetActive(false);
    heli->_gun = &gunObj;

    rocket = AddLauncher(scene, body, "HeliRocket", false, &rockets);
    missile = AddLauncher(scene, body, "HeliMissile", true, &missiles);
    heli->_rocket = &rocket->gameObject();
    heli->_missile = &missile->gameObject();

    changer = &scene.CreateObject("HeliChanger").AddComponent<HeliChanger>();
    changer->_target = {look};
}

HeliRocketControll* HeliRig::AddLauncher(engine::Scene& scene, engine::GameObject& body, const std::string& name,
                                         bool big, NewObjectPoolerScript** pool) {
    // Copied out because the template captures it by value: changing the option later does not
    // affect copies made when the pool grows.
    const float speed = options.rocketSpeed;
    *pool = &Pool(
        scene, name + "Pool",
        [big, speed](engine::GameObject& o) {
            auto& move = o.AddComponent<HeliBulletMove>();
            move._thsiIsBig = big;
            move._moveSpeed = speed;
        },
        options.rocketPool, options.rocketPoolGrows);
    engine::GameObject& o = scene.CreateObject(name, &body);
    o.AddComponent<engine::AudioSource>().clip = combattest::Clip(big ? "missile" : "rocket");
    auto& launcher = o.AddComponent<HeliRocketControll>();
    launcher._rocketType = big ? HeliRocketControll::RocketType::Big : HeliRocketControll::RocketType::Small;
    launcher._pool = *pool;
    // Together with the count below, a small launcher sends three rockets half a second apart.
    // With a reload of 2.0 s the gaps run 0.5, 0.5, 2.0. A big one sends a single rocket per
    // reload.
    launcher._baseCoolTime = big ? 1.0f : 0.5f;
    launcher._baseBullet = big ? 1 : 3;
    o.SetActive(false);
    return &launcher;
}

}  // namespace helitest
