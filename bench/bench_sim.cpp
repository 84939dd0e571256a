// Speed of the designer's simulator: one greedy run from a fresh save, in game seconds per
// wall second (the figure summary.md reports). Two game hours here, to keep `make bench`
// short; `barrage sim --hours 24 --policy greedy --out DIR` gives the 24-hour figure.
#include <benchmark/benchmark.h>

#include "app/sim/SimRun.h"
#include "engine/core/Log.h"
#include "engine/gfx/Resources.h"

namespace {

void BM_GreedyRun(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    SimRunConfig config;
    config.assetsDir = BARRAGE_ASSETS;
    config.policy = SimPolicy::Greedy();
    config.hours = double(state.range(0)) / 60;
    engine::Resources art;  // made once for all runs, as `barrage sim` does
    SimRun::MakeArt(art);
    config.art = &art;
    double game = 0, wall = 0, cpu = 0;
    for (auto _ : state) {
        SimRunResult result;
        std::string error;
        if (!SimRun::Play(config, result, error)) state.SkipWithError(error.c_str());
        game += result.gameSeconds;
        wall += result.wallSeconds;
        cpu += result.cpuSeconds;
    }
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
}
BENCHMARK(BM_GreedyRun)->Arg(120)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
