// Shared scaffolding of the game tests: a headless engine (settings store in memory or
// in a file, platform::NullSystem, platform::NullAudio) that loads the game scene as the
// app builds it (GameScene::Build, the shipped tables unless Options::tableTexts replace
// some), then Options::configureGameManager on its GameManager and Options::addObjects
// for the test's own objects. Options::world picks a smaller world instead (World below);
// the test's objects are added to it too.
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

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/util/TextAsset.h"
#include "game/scenes/GameAssets.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

class GameManager;
class TankControll;

namespace gametest {

class GameTestScene {
public:
    enum class World {
        Game,    // the game scene as the app builds it
        Tables,  // only the eight tables (the game's own table set-up)
    };

    struct Options {
        World world = World::Game;
        // Replaces a table's CSV text: key = class name ("SkillTable"), value = the text.
        std::map<std::string, std::string> tableTexts;
        // Runs on GameManager before it wakes (dataReset, _isShopPopUp, ...).
        std::function<void(GameManager&)> configureGameManager;
        // Adds the test's own objects after the scene's.
        std::function<void(engine::Scene&)> addObjects;
    };

    static constexpr std::array<const char*, 8> kTables = {"AchievementTable", "AdLevelTable", "BossTable",
                                                           "CardTable",        "DummyTable",   "HeliTable",
                                                           "SkillTable",       "TankTable"};

    // ":memory:" keeps the save in memory; a file path makes a real SQLite file.
    explicit GameTestScene(const std::string& storePath = ":memory:");
    ~GameTestScene();
    GameTestScene(const GameTestScene&) = delete;
    GameTestScene& operator=(const GameTestScene&) = delete;

    Options options;  // read by every build of the scene

    // Builds the scene and loads it at once (Awake, OnEnable done; Start runs with the
    // first frame). Calling it again is a restart on the same store.
    void Load();
    // Load(), then the first frame.
    void LoadRealGameScene();
    // The builder of this fixture's world with its options, to register it under another
    // index (e.g. 1 after a splash of the test's own).
    std::function<void(engine::Scene&)> GameSceneBuilder();

    void Frames(int n, float dt = 1.f / 60);
    // Frames of dt until at least `seconds` of game time have passed.
    void RunSeconds(double seconds, float dt = 1.f / 60);

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return *store_; }
    platform::NullSystem& system() { return system_; }
    platform::NullAudio& audio() { return audio_; }
    GameManager& gm();     // the scene's GameManager; the test fails when there is none
    TankControll* tank();  // the scene's tank, or nullptr

    // Captured lines, prefixed "I ", "E " or "D ".
    const std::vector<std::string>& log() const { return log_; }
    bool Logged(const std::string& line) const;            // an exact line
    bool LoggedContaining(const std::string& part) const;  // any line holding part
    void ClearLog() { log_.clear(); }

    // assets/tables/<table>.csv as the game delivers it.
    static engine::TextAsset TableText(const std::string& table);

private:
    // The eight table texts as the game delivers them, with Options::tableTexts applied.
    GameAssets Assets() const;
    void BuildTables(engine::Scene& scene);

    std::vector<std::string> log_;
    std::unique_ptr<engine::SettingsStore> store_;
    platform::NullSystem system_;
    platform::NullAudio audio_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace gametest
