// Shared scaffolding of the game tests: a headless engine (settings store in memory or
// in a file, platform::NullSystem, platform::NullAudio) whose scene holds, in this
// order, what the game scene creates first:
//   1. the eight tables, loaded from assets/tables (objects named after their class);
//   2. GameManager with its scene values: currency labels, six shop slots and six
//      achievement lines, alarm badges, skill and auto-fire objects, distinct colours;
//   3. BossButtonControll with `bosses` challenge entries (null entries);
//   4. AdsHelper;
//   5. an inert TankControll (component disabled: no Start/Update), so GameManager
//      finds the tank and tests can set _holdFire;
//   6. optionally (Options::sound) a SoundPlayer and an SfxPlayer, each with its own
//      AudioSource and no clips, for code that checks the effects switch;
//   7. whatever Options::addObjects creates.
// One fixture at a time: the log capture and Engine::Current() are process-wide.
// The log is captured (and the console silenced) for the fixture's lifetime.
//
// Typical use:
//   gametest::GameTestScene world;                 // or world(path) for a file store
//   world.store().SetInt("default_setup", 1);      // seed the save before loading
//   world.options.addObjects = [](engine::Scene& s) { ... };
//   world.Load();                                   // Load() again = a restart, same store
//   world.RunSeconds(1.0);
//   EXPECT_EQ(world.gm()._dia, 2);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/util/TextAsset.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

class GameManager;
class TankControll;

namespace gametest {

class GameTestScene {
public:
    struct Options {
        bool gameManager = true;
        bool inertTank = true;
        bool adsHelper = true;
        bool sound = false;
        int bosses = 16;  // challenge entries of BossButtonControll; < 0 leaves it out
        // Replaces a table's CSV text: key = class name ("SkillTable"), value = the text.
        std::map<std::string, std::string> tableTexts;
        // Runs on GameManager before it wakes (dataReset, _isShopPopUp, ...).
        std::function<void(GameManager&)> configureGameManager;
        // Adds the test's own objects after the managers.
        std::function<void(engine::Scene&)> addObjects;
    };

    // ":memory:" keeps the save in memory; a file path makes a real SQLite file.
    explicit GameTestScene(const std::string& storePath = ":memory:");
    ~GameTestScene();
    GameTestScene(const GameTestScene&) = delete;
    GameTestScene& operator=(const GameTestScene&) = delete;

    Options options;  // read by every build of the scene

    // Builds the scene as scene 0 and loads it at once (Awake, OnEnable done; Start runs
    // with the first frame). Calling it again is a restart on the same store.
    void Load();
    // Builds the game scene exactly as the app does (real scene set-up, shipped tables) on
    // this fixture's engine and store, and runs its first frame. Options::tableTexts
    // replace tables as in Load(); Options::addObjects runs after the game scene's set-up.
    void LoadRealGameScene();
    // The scene builder, to register the game scene under another index (e.g. 1 after a splash).
    std::function<void(engine::Scene&)> GameSceneBuilder();

    void Frames(int n, float dt = 1.f / 60);
    // Frames of dt until at least `seconds` of game time have passed.
    void RunSeconds(double seconds, float dt = 1.f / 60);

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return *store_; }
    platform::NullSystem& system() { return system_; }
    platform::NullAudio& audio() { return audio_; }
    GameManager& gm();     // the scene's GameManager; the test fails when there is none
    TankControll* tank();  // the inert tank, or nullptr

    // Captured lines, prefixed "I ", "E " or "D ".
    const std::vector<std::string>& log() const { return log_; }
    bool Logged(const std::string& line) const;            // an exact line
    bool LoggedContaining(const std::string& part) const;  // any line holding part
    void ClearLog() { log_.clear(); }

    // assets/tables/<table>.csv as the game delivers it.
    static engine::TextAsset TableText(const std::string& table);

private:
    void Build(engine::Scene& scene);
    void AddTables(engine::Scene& scene);
    void AddGameManager(engine::Scene& scene);

    std::vector<std::string> log_;
    std::unique_ptr<engine::SettingsStore> store_;
    platform::NullSystem system_;
    platform::NullAudio audio_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace gametest
