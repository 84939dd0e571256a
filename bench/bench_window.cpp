// The window's cost with no display: the SDL backend drawing into an offscreen software
// surface the frames the window would show, in four states (the title still, early play,
// late play, a boss fight), each for 10 s of game time at 60 frames a second. For each it
// reports the pixels drawn per frame, the frames drawn (presented) per second of game
// time, and the CPU time per second of game time of drawing alone and of the whole frame
// (game step, draw list, drawing). "full" draws every frame whole, as the window did
// before it compared frames; "changed" draws only what changed.
//
//   bench_window [--seconds S]
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/GameRuntime.h"
#include "bench/BusyGame.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/Button.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr float kFrame = 1.f / 60;

double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool Press(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.Find(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Press();
}

// A fresh game of its own (the title, early play) or one of the busy states.
struct State {
    std::string name;
    std::function<void()> frame;
    engine::Engine* engine;
};

struct FreshGame {
    explicit FreshGame(bool play) {
        system.SetLanguage("en");
        rt = GameRuntime::Create({BARRAGE_ASSETS, ":memory:", 7, &system, &audio}, nullptr);
        rt->Start();
        for (int f = 0; f < 6 * 60; ++f) rt->Frame(kFrame);  // the splash, then the title
        if (play) {
            Press(rt->engine(), "TitleTapButton");
            for (int f = 0; f < 10 * 60; ++f) rt->Frame(kFrame);
        }
    }
    platform::NullSystem system;
    platform::NullAudio audio;
    std::unique_ptr<GameRuntime> rt;
};

void Measure(const std::string& name, engine::Engine& engine, const std::function<void()>& frame,
             platform::SdlRenderer& renderer, double seconds, bool full) {
    engine::DrawList list;
    const int frames = int(seconds * 60);
    renderer.Invalidate();
    double drawCpu = 0;
    long long pixels = 0;
    const long long presentedBefore = renderer.frameCount();
    const double start = CpuSeconds();
    for (int f = 0; f < frames; ++f) {
        frame();
        engine.BuildDrawList(list);
        if (full) renderer.Invalidate();
        const double t0 = CpuSeconds();
        renderer.Present(list);
        drawCpu += CpuSeconds() - t0;
        pixels += renderer.pixelsDrawn();
    }
    const double all = CpuSeconds() - start;
    std::printf("%-8s %-8s %12.0f %12.1f %14.1f %14.1f\n", name.c_str(), full ? "full" : "changed",
                double(pixels) / frames, double(renderer.frameCount() - presentedBefore) / seconds,
                1000 * drawCpu / seconds, 1000 * all / seconds);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    engine::Log::SetQuiet(true);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto p = platform::SdlPlatform::Create({true, false, "Barrage", "en", false}, &error);
    if (!p) {
        std::fprintf(stderr, "bench_window: %s\n", error.c_str());
        return 1;
    }
    std::printf("offscreen software renderer, %.0f s of game time a state at 60 frames a second\n", seconds);
    std::printf("%-8s %-8s %12s %12s %14s %14s\n", "state", "drawing", "pixels/frame", "frames/s", "draw ms/s",
                "frame ms/s");
    for (bool full : {true, false}) {
        FreshGame title(false), early(true);
        Measure(
            "title", title.rt->engine(), [&] { title.rt->Frame(kFrame); }, p->renderer(), seconds, full);
        Measure(
            "early", early.rt->engine(), [&] { early.rt->Frame(kFrame); }, p->renderer(), seconds, full);
        for (auto [name, kind] :
             {std::pair{"late", BusyGame::Kind::LateGame}, std::pair{"boss", BusyGame::Kind::BossFight}}) {
            try {
                BusyGame busy(kind);
                Measure(
                    name, busy.engine(), [&] { busy.Frame(); }, p->renderer(), seconds, full);
                const BusyGame::Census end = busy.Count();
                if (kind == BusyGame::Kind::BossFight && !(end.bossShown && end.bossHp > 0))
                    std::printf("%-8s %-8s the boss fight ended inside the measured frames\n", name,
                                full ? "full" : "changed");
            } catch (const std::exception& e) {
                std::printf("%-8s %-8s not measured: %s\n", name, full ? "full" : "changed", e.what());
            }
        }
    }
    return 0;
}
