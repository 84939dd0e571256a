// One running game: the settings store, the engine with its scenes, and the services
// of the chosen backend. Window and script modes share it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/ads/AdNetworkDefaults.h"
#include "game/scenes/GameAssets.h"

class GameRuntime {
public:
    struct Config {
        std::string assetsDir;
        std::string savePath;  // "" or ":memory:" keeps the save in memory
        uint64_t seed = 0;
        engine::SystemServices* system = nullptr;
        engine::AudioDevice* audio = nullptr;
        bool backups = false;  // rotating backups beside the save (the player's game)
        // Art and sound made by another runtime, shared instead of made again (they never
        // change once made): a fuzzer starts a fresh game for every input.
        const engine::Resources* artFrom = nullptr;
        // The platform knows another copy of the game holds the save (a browser's second
        // tab, which file locks cannot see): the same answer as a save locked by a second copy.
        bool claimedElsewhere = false;
        // The platform refused storage (a browser's private mode): savePath is ":memory:" and
        // the player is told that progress is not kept.
        bool storageRefused = false;
        // How the game's simulated ad networks behave (the window and the simulator give
        // videos as a phone would; tests and scripts only when told).
        AdNetworkDefaults ads{};
    };

    // Checks the tables, opens the store and builds the engine. On a table fault it
    // returns nullptr and fills faults with one line per fault (file, line, column, rule).
    // When another copy of the game holds the save it returns nullptr, sets *secondCopy and
    // puts the player's message (in the system's language) in faults.
    static std::unique_ptr<GameRuntime> Create(const Config& config, std::vector<std::string>* faults,
                                               bool* secondCopy = nullptr);

    // Checks the eight tables of tableDir and reads their texts into tables (keyed by class
    // name); false with one line per fault in faults when any table is broken.
    static bool ReadTables(const std::string& tableDir, std::map<std::string, engine::TextAsset>& tables,
                           std::vector<std::string>* faults);

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return *store_; }
    const GameAssets& assets() const { return assets_; }

    void Start();  // loads the splash scene
    // Closes the game and opens it again over the same store, as a player's next launch
    // does: a new engine (its time, routines and managers start afresh) and the splash scene.
    // `seed` is the new engine's randomness.
    void Relaunch(uint64_t seed);
    void Frame(float dt);
    // Between frames, once the frame is shown: the store's deferred work (retries, WAL
    // checkpoint, a sync 30 s after the last), a sync while paused or in the background, and
    // the backup every ten minutes of play. Never inside the game step.
    void Idle();

private:
    GameRuntime() = default;
    void MakeEngine(uint64_t seed);
    engine::SystemServices* system_ = nullptr;
    engine::AudioDevice* audio_ = nullptr;
    const engine::Resources* artFrom_ = nullptr;
    GameAssets assets_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    float playSeconds_ = 0;  // game time since the last backup
};
