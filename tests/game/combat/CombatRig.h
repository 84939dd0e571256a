// The combat corner of the game scene, on top of gametest::GameTestScene: a camera with
// ScreenSize, the two sound players, the tank with both muzzles, its three pools, gauge,
// magazine (8 icons) and burst button, the tank and target sprite selectors, and, on
// request, the two targets with their number pools, the explosion pool, the box spawner
// and the coin pickup pool.
//
// Shells are inert markers (they stay where they are put, so a pool's active copies count
// the shots) unless realShells is set; then they are BulletMoves that fly and hit.
// Every animator counts its triggers: its state name is the number of "Fire" triggers so
// far (the tanks) or follows "Hit" / "Die" / "Destroy" (the targets).
//
// Load() builds the scene (first run on an empty store); Restart() loads it again on the
// same store, so a test changes the save between the two.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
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

engine::AudioClipPtr Clip(const std::string& name);
// Number of copies of the pool that are active now.
int ActiveCopies(const NewObjectPoolerScript* pool);
// Active icons of the magazine display.
int ShownIcons(const MagazineControll* magazine);

class CombatRig {
public:
    struct Options {
        bool realShells = false;
        bool targets = false;  // both targets, number pools, "ExpPool", spawner, "CoinPool"
        float shellSpeed = 60;
    };

    CombatRig();

    Options options;
    // Adds a test's own objects after the combat objects.
    std::function<void(engine::Scene&)> addObjects;
    gametest::GameTestScene world;

    void Load();
    void Restart() { Load(); }
    // One frame with these touches, then a frame with none.
    void Tap(const engine::Vec2& screen);
    void TapWorld(float x, float y);
    void Frames(int n) { world.Frames(n); }
    void RunSeconds(double s) { world.RunSeconds(s); }
    engine::SettingsStore& store() { return world.store(); }
    GameManager& gm() { return world.gm(); }
    const std::vector<std::string>& sounds() { return world.audio().playLog(); }  // every clip started, in order
    // Error lines of the captured log.
    std::vector<std::string> Errors() const;

    // Filled by every build of the scene.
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
    engine::GameObject* cameraObject = nullptr;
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
    void Build(engine::Scene& scene);
    void AddSound(engine::Scene& scene);
    void AddTank(engine::Scene& scene);
    TargetContorller* AddTarget(engine::Scene& scene, const std::string& name, bool isBoss);
    void AddBoxes(engine::Scene& scene);
};

}  // namespace combattest
