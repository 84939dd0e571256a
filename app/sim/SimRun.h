// One simulated run: a fresh game in memory with its own engine, played by a SimPlayer
// at a fixed 1/60 s frame for up to `hours` of game time. The null wall clock follows
// game time, so boss rests end as they would for a player; the simulated video services
// become ready as in the window (a video 2 s after each request). A run that reaches the
// last tank level with every card stops early.
//
// Nothing a player would see or hear is made per run beyond what the game's logic needs:
// the run has no sound device (the engine's silent one: the game never asks a voice
// whether it still plays), and the art and sound can be made once and handed to every
// run (`art`), since they never change once made; the sound's clips are named but silent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/sim/SimPolicy.h"
#include "app/sim/SimRunResult.h"

namespace engine {
class Resources;
class SettingsStore;
}  // namespace engine

struct SimRunConfig {
    std::string assetsDir;
    std::string language = "en";
    SimPolicy policy;
    // Game hours of play at most; with sessions (policy.sessions), hours on the wall clock:
    // every session that starts within them is played in full.
    double hours = 1;
    int run = 1;
    uint64_t seed = 1;
    // The game's art and sound, made beforehand (SimRun::MakeArt); null makes them in the run.
    const engine::Resources* art = nullptr;
    // Called after every game minute with the minutes played; may be empty.
    std::function<void(int64_t)> minuteDone;
    // With sessions: called before each launch after the first with the store and the
    // session's number (from 2), as a player's save lies between launches; may be empty.
    std::function<void(engine::SettingsStore&, int64_t)> beforeLaunch;
};

class SimRun {
public:
    static constexpr int32_t kLastTankLevel = 250;
    static constexpr int64_t kCards = 16;

    // Plays the run. On a failure (broken tables, a scene without its controls) returns
    // false with a message in `error`.
    static bool Play(const SimRunConfig& config, SimRunResult& result, std::string& error);
    // The art and sound every run shares: the pictures, and the clips by name without samples.
    static void MakeArt(engine::Resources& art);
};
