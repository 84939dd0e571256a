/*
 * Drives the real game scene for the combat tests: it loads the scene, gets past the title and
 * copies component pointers out of what the game has wired. The pointers are collected at the end
 * of a load, so they are usable only after a load that passed its assertions, and a later load
 * replaces them. Input takes the engine's own touch path, where a press and a release cost one
 * frame each, so every tap also moves game time on. Small helpers count active copies, shown icons
 * and logged errors for the tests to compare.
 */
#include "tests/game/combat/CombatRig.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/core/SoundPlayer.h"

namespace combattest {

namespace {

// States "Idle" (none yet), "1", ... "n": each trigger moves one state on, so the state
// counts them. The first state keeps the name of the tank's own rest state, which the
// animator stays in when its graph is replaced.
std::shared_ptr<const engine::AnimatorController> Counter(const std::string& trigger, int n = 200) {
    // The graph is a chain of n steps through n + 1 states. With n = 3 it runs Idle, 1, 2, 3, and
    // state 3 has no transition out, so triggers beyond n are no longer counted.
    auto c = std::make_shared<engine::AnimatorController>();
    auto name = [](int i) { return i == 0 ? std::string("Idle") : std::to_string(i); };
    c->defaultState = name(0);
    for (int i = 0; i <= n; ++i) {
        engine::AnimState s;
        s.name = name(i);
        c->State(s);
    }
    for (int i = 0; i < n; ++i) c->OnTrigger(name(i), trigger, name(i + 1));
    return c;
}

}  // namespace

engine::AudioClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(4410, 0);  // 0.1 s
    return clip;
}

int ActiveCopies(const NewObjectPoolerScript* pool) {
    int n = 0;
    for (const engine::GameObject* copy : pool->pooledObjects) n += copy->activeSelf() ? 1 : 0;
    return n;
}

int ShownIcons(const MagazineControll* magazine) {
    int n = 0;
    for (const engine::GameObject* icon : magazine->_bullet) n += icon->activeSelf() ? 1 : 0;
    return n;
}

void CombatRig::Load() {
    // Handed over before the load, because the scene is built inside it; a test that sets
    // addObjects later has to load again.
    world.options.addObjects = addObjects;
    world.LoadRealGameScene();
    engine::GameObject* title = world.engine().Find("TitleTapButton");
    // A failed assertion leaves only Load(), not the calling test, and the part pointers then keep
    // their earlier values, null on a first load.
    ASSERT_TRUE(title) << "the title is not shown";
    title->GetComponent<engine::Button>()->Press();
    // Stops as soon as the flag drops; the limit of 120 frames turns a title that never closes
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && world.gm()._isShopPopUp; ++i) world.Frames(1);  // the title fades out
    ASSERT_FALSE(world.gm()._isShopPopUp) << "the title still covers the field";
    FindParts();
}

template <class T>
T* CombatRig::Part(const std::string& name) {
    // The search covers inactive objects too. A miss is reported with EXPECT, since a fatal
    // assertion cannot stand in a function that returns a value.
    engine::GameObject* o = world.engine().FindIncludingInactive(name);
    T* part = o ? o->GetComponent<T>() : nullptr;
    EXPECT_TRUE(part) << "the game scene has no " << name;
    return part;
}

void CombatRig::FindParts() {
    tank = TankControll::Instance();
    sound = SoundPlayer::Instance();
    camera = world.engine().FindObjectOfType<engine::Camera>();
    tank1 = tank->_tank1;
    tank2 = tank->_tank2;
    shells1 = tank->_bulletPool;
    shells2 = tank->_bulletPool2;
    smoke = tank->_gunsmokePool;
    magazine = tank->_magazine;
    reloadUI = tank->_reloadUI;
    reloadImage = tank->_reloadImage;
    gauge = tank->_reload;
    burstFire = tank->burstFire;
    thankChanger = world.engine().FindObjectOfType<ThankChanger>();
    targetChanger = world.engine().FindObjectOfType<TargetChanger>();

    BossButtonControll* bosses = BossButtonControll::Instance();
    enemy = bosses->_enemyObj->GetComponent<TargetContorller>();
    boss = bosses->_bossObj->GetComponent<TargetContorller>();
    expPool = Part<NewObjectPoolerScript>("ExpPool");
    coinPickups = Part<NewObjectPoolerScript>("CoinPool");
    spawner = Part<BoxSpawnner>("BoxSpawnner");
    coinBoxes = spawner->_coinBoxPool;
    diaBoxes = spawner->_diaBoxPool;
}

void CombatRig::CountFireTriggers() {
    tank1->controller = Counter("Fire");
    tank2->controller = Counter("Fire");
}

void CombatRig::Tap(const engine::Vec2& screen) {
    Press(screen);
    Release(screen);
}

void CombatRig::Press(const engine::Vec2& screen) { Touch(screen, engine::TouchPhase::Began); }

void CombatRig::Release(const engine::Vec2& screen) { Touch(screen, engine::TouchPhase::Ended); }

void CombatRig::Touch(const engine::Vec2& screen, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.fingerId = 0;
    touch.phase = phase;
    touch.position = screen;
    // The touch is set for exactly one frame and then cleared, so frames run between Press and
    // Release report no finger at all.
    world.engine().input().SetFrameTouches({touch});
    world.Frames(1);
    world.engine().input().SetFrameTouches({});
}

void CombatRig::TapWorld(float x, float y) {
    // Converted at the moment of the tap, because the camera's size changes with the tank level
    // and the same world point then lies elsewhere on the screen.
    const engine::Vec3 screen = camera->WorldToScreenPoint({x, y, 0});
    Tap({screen.x, screen.y});
}

std::vector<std::string> CombatRig::Errors() const {
    std::vector<std::string> errors;
    // Searching backwards from position 0 can match only at the start of a line, so "E " further
    // inside a message does not count.
    for (const std::string& line : world.log())
        if (line.rfind("E ", 0) == 0) errors.push_back(line);
    return errors;
}

}  // namespace combattest
