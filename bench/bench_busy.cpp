// The busiest frames of the game, headless: the late game and a boss fight (BusyGame).
// For each: game logic per frame (median, p99), draw-list build per frame (median,
// p99) and heap allocations per frame of each, over a run of frames measured one by one.
//
//   bench_busy [--frames N] [--only late|boss] [--logic-only]
//
// Under callgrind, count one part alone with --toggle-collect, for example
//   valgrind --tool=callgrind --toggle-collect='engine::Engine::Step(float)' bench_busy --logic-only
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BusyGame.h"
#include "engine/gfx/DrawList.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int frames = 1800;
    std::string only;
    bool logicOnly = false;
};

struct Series {
    std::vector<double> micros;
    uint64_t allocations = 0;

    double Percentile(double q) {
        if (micros.empty()) return 0;
        std::sort(micros.begin(), micros.end());
        return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))];
    }
    double PerFrame() const { return micros.empty() ? 0 : double(allocations) / double(micros.size()); }
};

template <class Fn>
void Measure(Series& s, Fn&& fn) {
    const uint64_t a0 = AllocationCounter::Count();
    const auto t0 = Clock::now();
    fn();
    const auto t1 = Clock::now();
    s.allocations += AllocationCounter::Count() - a0;
    s.micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
}

void Run(const char* title, BusyGame::Kind kind, const Options& o) {
    BusyGame game(kind);
    const BusyGame::Census c = game.Count();
    std::printf("%s: %d objects (%d active), %d components, %d boxes in flight%s\n", title, c.objects,
                c.activeObjects, c.components, c.boxes, c.bossShown ? ", boss shown" : "");
    Series logic, draw;
    engine::DrawList list;
    for (int f = 0; f < o.frames; ++f) {
        if (f % 600 == 0) game.KeepBusy();
        Measure(logic, [&] { game.Frame(); });
        if (!o.logicOnly) Measure(draw, [&] { game.engine().BuildDrawList(list); });
    }
    std::printf("  game logic per frame     median %8.1f us   p99 %8.1f us   allocations %7.1f per frame\n",
                logic.Percentile(0.5), logic.Percentile(0.99), logic.PerFrame());
    if (!o.logicOnly)
        std::printf("  draw-list build per frame median %7.1f us   p99 %8.1f us   allocations %7.1f per frame (%zu items)\n",
                    draw.Percentile(0.5), draw.Percentile(0.99), draw.PerFrame(), list.items.size());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) o.frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) o.only = argv[++i];
        else if (!std::strcmp(argv[i], "--logic-only")) o.logicOnly = true;
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--only late|boss] [--logic-only]\n", argv[0]);
            return 2;
        }
    }
    if (o.only.empty() || o.only == "late") Run("late game", BusyGame::Kind::LateGame, o);
    if (o.only.empty() || o.only == "boss") Run("boss fight", BusyGame::Kind::BossFight, o);
    return 0;
}
