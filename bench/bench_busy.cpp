// The busiest frames of the game, headless: the late game and a boss fight (BusyGame).
// For each: game logic per frame (median, p99), draw-list build per frame (median,
// p99) and heap allocations per frame of each, over a run of frames measured one by one.
//
//   bench_busy [--frames N] [--only late|boss] [--logic-only] [--hash]
//
// --hash also prints a digest of every draw list built, to show that a change to the
// engine left what the frames show exactly as it was.
//
// Under callgrind, count one part alone with --toggle-collect, for example
//   valgrind --tool=callgrind --toggle-collect='engine::Engine::Step(float)' bench_busy --logic-only
#include <algorithm>
#include <chrono>
#include <cstdint>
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
    bool hash = false;
};

// FNV-1a over what a draw list shows (sprites by name, since addresses differ per run).
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(const std::string& t) {
        Value(t.size());
        Bytes(t.data(), t.size());
    }
    void List(const engine::DrawList& list) {
        Value(list.items.size());
        for (const engine::DrawItem& i : list.items) {
            Value(i.kind);
            if (i.kind == engine::DrawItem::Kind::Text) {
                const engine::DrawText& t = i.text;
                Text(t.text);
                Value(t.topLeft), Value(t.size), Value(t.fontSize), Value(t.minFontSize), Value(t.color);
                Value(t.outline), Value(t.outlineColor), Value(t.align);
            } else {
                const engine::DrawQuad& q = i.quad;
                Text(q.sprite ? q.sprite->name : std::string("-"));
                Value(q.center), Value(q.size), Value(q.rotation), Value(q.color), Value(q.flipX);
                Value(q.textureOffset), Value(q.fillAmount);
            }
        }
    }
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
    std::printf("%s: %d objects (%d active), %d components, %d boxes in flight%s\n", title, c.objects, c.activeObjects,
                c.components, c.boxes, c.bossShown ? ", boss shown" : "");
    Series logic, draw;
    engine::DrawList list;
    Digest digest;
    for (int f = 0; f < o.frames; ++f) {
        if (f % 600 == 0) game.KeepBusy();
        Measure(logic, [&] { game.Frame(); });
        if (!o.logicOnly) Measure(draw, [&] { game.engine().BuildDrawList(list); });
        if (o.hash) digest.List(list);
        game.runtime().Idle();  // after the frame is shown: the store folds its WAL in
    }
    if (c.bossShown) {
        const BusyGame::Census end = game.Count();
        if (end.bossShown && end.bossHp > 0)
            std::printf("  boss hit points %lld at the start, %lld at the end\n", (long long)c.bossHp,
                        (long long)end.bossHp);
        else
            std::printf("  the boss fight ended inside the measured frames\n");
    }
    if (o.hash) std::printf("  draw lists digest %016llx\n", static_cast<unsigned long long>(digest.h));
    std::printf("  game logic per frame     median %8.1f us   p99 %8.1f us   allocations %7.1f per frame\n",
                logic.Percentile(0.5), logic.Percentile(0.99), logic.PerFrame());
    if (!o.logicOnly)
        std::printf(
            "  draw-list build per frame median %7.1f us   p99 %8.1f us   allocations %7.1f per frame (%zu items)\n",
            draw.Percentile(0.5), draw.Percentile(0.99), draw.PerFrame(), list.items.size());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            o.only = argv[++i];
        else if (!std::strcmp(argv[i], "--logic-only"))
            o.logicOnly = true;
        else if (!std::strcmp(argv[i], "--hash"))
            o.hash = true;
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--only late|boss] [--logic-only] [--hash]\n", argv[0]);
            return 2;
        }
    }
    if (o.only.empty() || o.only == "late") Run("late game", BusyGame::Kind::LateGame, o);
    if (o.only.empty() || o.only == "boss") Run("boss fight", BusyGame::Kind::BossFight, o);
    return 0;
}
