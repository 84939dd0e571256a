#include "app/sim/SimRun.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "app/GameRuntime.h"
#include "app/sim/SimControls.h"
#include "app/sim/SimPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Resources.h"
#include "engine/ui/Button.h"
#include "game/art/ArtFactory.h"
#include "game/art/SoundFactory.h"
#include "game/core/GameManager.h"
#include "platform/null/NullSystem.h"

namespace {

constexpr float kFrame = 1.f / SimPlayer::kFramesPerSecond;
constexpr int64_t kFramesPerMinute = 60 * SimPlayer::kFramesPerSecond;
constexpr int kTitleWaitFrames = 30 * SimPlayer::kFramesPerSecond;

// The wall clock and the engine advance together, one frame at a time.
struct Frames {
    GameRuntime& rt;
    platform::NullSystem& system;

    void Step() {
        rt.Frame(kFrame);
        system.MoveClock(kFrame);
    }
};

// Runs frames until the game scene shows its title, then taps it away.
bool EnterGame(engine::Engine& e, Frames& frames) {
    for (int f = 0; f < kTitleWaitFrames; ++f) {
        e.input().SetFrameTouches({});
        frames.Step();
        engine::GameObject* o = e.Find("TitleTapButton");
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (b && b->Press()) return true;
    }
    return false;
}

// The processor time of this thread alone: runs share the process, each on its thread
// (the process's where a system has no per-thread clock).
double ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return double(std::clock()) / CLOCKS_PER_SEC;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool Finished(const SimSample& s) { return s.tank >= SimRun::kLastTankLevel && s.cards >= SimRun::kCards; }

}  // namespace

namespace {

// Brings a launch to the game scene and finds its controls; false with the reason in error.
bool Launch(engine::Engine& e, Frames& frames, SimControls& controls, std::string& error) {
    if (!EnterGame(e, frames)) {
        error = "the game scene did not show its title";
        return false;
    }
    if (std::string missing = controls.Find(e); !missing.empty()) {
        error = "the game scene has no \"" + missing + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool SimRun::Play(const SimRunConfig& config, SimRunResult& result, std::string& error) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    platform::NullSystem system;
    system.SetLanguage(config.language);
    std::vector<std::string> faults;
    GameRuntime::Config game{config.assetsDir, ":memory:", config.seed, &system, nullptr, false, config.art};
    game.ads.fill = true;  // as in the window: a video is ready 2 s after each request
    game.ads.loadDelay = 2;
    auto rt = GameRuntime::Create(game, &faults);
    if (!rt) {
        error = faults.empty() ? "the game did not start" : faults.front();
        return false;
    }
    rt->Start();
    Frames frames{*rt, system};
    SimControls controls;
    if (!Launch(rt->engine(), frames, controls, error)) return false;

    const SimSessions& sessions = config.policy.sessions;
    SimPlayer player(rt->engine(), controls, config.policy);
    result = {};
    result.run = config.run;
    result.seed = config.seed;
    result.samples.push_back(player.Sample(0));
    const double playSeconds = sessions.on() ? sessions.PlaySecondsWithin(config.hours) : config.hours * 3600.0;
    const int64_t total = std::llround(playSeconds * SimPlayer::kFramesPerSecond);
    const int64_t perSession =
        sessions.on() ? std::llround(sessions.PlaySeconds() * SimPlayer::kFramesPerSecond) : total;
    int64_t f = 0;
    while (f < total) {
        if (f > 0 && f % perSession == 0) {  // the game closes; the wall clock alone moves until the next launch
            player.EndSession();
            system.MoveClock(sessions.AwaySeconds());
            const int64_t session = f / perSession;
            if (config.beforeLaunch) config.beforeLaunch(rt->store(), session + 1);
            rt->Relaunch(config.seed + uint64_t(session));
            if (!Launch(rt->engine(), frames, controls, error)) return false;
            player.Resume(rt->engine(), controls);
        }
        player.BeforeFrame(f);
        frames.Step();
        ++f;
        if (f % kFramesPerMinute != 0) continue;
        result.samples.push_back(player.Sample(f / kFramesPerMinute));
        if (config.minuteDone) config.minuteDone(f / kFramesPerMinute);
        if (Finished(result.samples.back())) break;
    }
    player.Finish(double(f) / SimPlayer::kFramesPerSecond);
    result.events = std::move(player.events());
    result.gameSeconds = double(f) / SimPlayer::kFramesPerSecond;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.cpuSeconds = ThreadCpuSeconds() - cpuStart;
    return true;
}

// The pictures are painted here, once, before the runs share them (painting on first use
// is not thread-safe; the game reads only their sizes). The sounds are only named: a run
// has no sound device and nothing in the game reads a clip's samples, so synthesising
// them would make music no one hears.
void SimRun::MakeArt(engine::Resources& art) {
    ArtFactory::Build(art);
    art.PaintAll();
    for (const std::string& name : SoundFactory::Names()) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = SoundFactory::kSampleRate;
        art.AddClip(std::move(clip));
    }
}
