// The two busiest states of the game, built headless for the benchmarks: the late game
// (tank 250, critical 50, invader 150, rapid fire, fire support and the gunship running,
// burst on, the field full of boxes) and a boss fight in that same late game, against a
// boss given more hit points than the late game's guns take in the measured frames (it
// would fall in two seconds, and the reward panel be measured instead of the fight). Both start
// from a save written for them and reach their state by pressing the game's own buttons,
// so every frame measured is a frame a player would see. The save is a file, as the
// player's is: every hit and pickup writes it through SQLite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

class BusyGame {
public:
    enum class Kind { LateGame, BossFight };

    explicit BusyGame(Kind kind);

    GameRuntime& runtime() { return *rt_; }
    engine::Engine& engine() { return rt_->engine(); }
    // One frame of 1/60 s, as `barrage sim` runs it.
    void Frame();
    // Keeps the state busy between measurements: restarts a skill that ran out.
    void KeepBusy();

    struct Census {
        int objects = 0, components = 0, activeObjects = 0, boxes = 0;
        bool bossShown = false;
        int64_t bossHp = 0;  // hit points the boss has left while shown
    };
    Census Count() const;

private:
    bool Press(const std::string& name);
    void WriteSave();

    // A fresh folder for the save file, removed with everything in it when the game is gone
    // (declared first, so the runtime and its store close before it goes).
    struct SaveFolder {
        std::string path;
        SaveFolder();
        ~SaveFolder();
        SaveFolder(const SaveFolder&) = delete;
        SaveFolder& operator=(const SaveFolder&) = delete;
    };
    SaveFolder saveDir_;
    platform::NullSystem system_;
    platform::NullAudio audio_;
    std::unique_ptr<GameRuntime> rt_;
};
