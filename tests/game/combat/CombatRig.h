// The combat corner of the game scene as the app builds it (gametest::GameTestScene's
// real game scene, first run, title tapped away): the rig finds the tank, its muzzles,
// pools, gauge, magazine and burst button, the camera, the sound player, the sprite
// selectors, both targets, the explosion pool, the box spawner with its box pools and
// the coin pickup pool through the wiring of the real components, so a test sees what
// the game wired, not a copy of it.
//
// CountFireTriggers() gives both tank bodies an animator graph whose state names count
// the "Fire" triggers so far ("Idle" for none); the tank still triggers the animators
// the scene gave it.
//
// Load() builds the scene (first run on an empty store), taps the title away and runs
// the frames of its fade, until the field takes touches; Now() is the engine's game
// time. Restart() loads it again on the same store, so a test changes the save between
// the two.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Touch.h"
#include "engine/ui/UIImage.h"
#include "game/combat/MagazineControll.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/NewObjectPoolerScript.h"
#include "tests/game/GameTestScene.h"

class BoxSpawnner;
class SoundPlayer;
class TargetChanger;
class ThankChanger;

namespace combattest {

// A silent clip of 0.1 s, for a test's own sound sources.
engine::AudioClipPtr Clip(const std::string& name);
// Number of copies of the pool that are active now.
int ActiveCopies(const NewObjectPoolerScript* pool);
// Active icons of the magazine display.
int ShownIcons(const MagazineControll* magazine);

class CombatRig {
public:
    // The middle of the play field (the world's origin at the start): no button, box or
    // collider lies under it.
    static constexpr engine::Vec2 kEmptySpot{288, 512};

    // Adds a test's own objects after the game scene's.
    std::function<void(engine::Scene&)> addObjects;
    gametest::GameTestScene world;

    void Load();
    void Restart() { Load(); }
    double Now() { return world.engine().time().time; }
    void CountFireTriggers();
    // One frame with a finger down here (Press), then one with it lifted (Release).
    void Tap(const engine::Vec2& screen);
    void Press(const engine::Vec2& screen);
    void Release(const engine::Vec2& screen);
    void TapWorld(float x, float y);
    void Frames(int n) { world.Frames(n); }
    void RunSeconds(double s) { world.RunSeconds(s); }
    engine::SettingsStore& store() { return world.store(); }
    GameManager& gm() { return world.gm(); }
    const std::vector<std::string>& sounds() { return world.audio().playLog(); }  // every clip started, in order
    // Error lines of the captured log.
    std::vector<std::string> Errors() const;

    // Filled by every load of the scene.
    engine::Camera* camera = nullptr;
    SoundPlayer* sound = nullptr;
    TankControll* tank = nullptr;
    engine::Animator* tank1 = nullptr;
    engine::Animator* tank2 = nullptr;
    NewObjectPoolerScript* shells1 = nullptr;
    NewObjectPoolerScript* shells2 = nullptr;
    NewObjectPoolerScript* smoke = nullptr;
    MagazineControll* magazine = nullptr;
    engine::GameObject* reloadUI = nullptr;
    engine::GameObject* reloadImage = nullptr;
    engine::UIImage* gauge = nullptr;
    engine::GameObject* burstFire = nullptr;
    ThankChanger* thankChanger = nullptr;
    TargetChanger* targetChanger = nullptr;

    TargetContorller* enemy = nullptr;  // the ordinary target
    TargetContorller* boss = nullptr;   // inactive until a test shows it
    NewObjectPoolerScript* expPool = nullptr;
    NewObjectPoolerScript* coinBoxes = nullptr;
    NewObjectPoolerScript* diaBoxes = nullptr;
    NewObjectPoolerScript* coinPickups = nullptr;
    BoxSpawnner* spawner = nullptr;

private:
    void Touch(const engine::Vec2& screen, engine::TouchPhase phase);
    void FindParts();
    // The named object's component, or a test failure and nullptr.
    template <class T>
    T* Part(const std::string& name);
};

}  // namespace combattest
