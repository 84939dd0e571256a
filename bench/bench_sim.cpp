// Speed of the designer's simulator: one greedy run from a fresh save, in game seconds per
// wall second (the figure summary.md reports), and J runs at J jobs. Two game hours a run
// here, to keep `make bench` short; `barrage sim --hours 24 --policy greedy --out DIR`
// gives the 24-hour figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/sim/SimJobs.h"
#include "app/sim/SimRun.h"
#include "app/sim/SimStats.h"
#include "engine/core/Log.h"
#include "engine/gfx/Resources.h"

namespace {

constexpr int kRunMinutes = 120;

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
BENCHMARK(BM_GreedyRun)->Arg(kRunMinutes)->Iterations(1)->Unit(benchmark::kSecond);

// J greedy runs at J jobs, as `barrage sim --runs J --jobs J` plays them (the art made
// once before them included). `linear` compares all runs' game seconds per wall second with J times a run's
// own speed per second of its processor time: 1 is perfect scaling, and what falls short
// is the simulator's fixed cost, the machine's other load (`load`, the load average before
// the start: these machines are shared) and what the runs cost each other (caches, memory).
void BM_Jobs(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int jobs = int(state.range(0));
    SimRunConfig config;
    config.assetsDir = BARRAGE_ASSETS;
    config.policy = SimPolicy::Greedy();
    config.hours = double(kRunMinutes) / 60;
    double load = 0;
    getloadavg(&load, 1);
    double game = 0, wall = 0;
    std::vector<double> cpuSpeeds;
    for (auto _ : state) {
        std::vector<SimRunResult> results;
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        if (!SimJobs::Run(config, jobs, jobs, 1, results, error, {})) state.SkipWithError(error.c_str());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const SimRunResult& r : results) {
            game += r.gameSeconds;
            cpuSpeeds.push_back(r.CpuSpeed());
        }
    }
    const double all = wall > 0 ? game / wall : 0;
    const double perRun = SimStats::Of(cpuSpeeds).median;
    state.counters["game_s_per_wall_s"] = all;
    state.counters["run_game_s_per_cpu_s"] = perRun;
    state.counters["linear"] = perRun > 0 ? all / (jobs * perRun) : 0;
    state.counters["load"] = load;
}

// 1, 2, 4, 8 jobs and every core of the machine.
void JobCounts(benchmark::internal::Benchmark* b) {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int j = 1; j < cores && j <= 8; j *= 2) b->Arg(j);
    b->Arg(cores);
}
BENCHMARK(BM_Jobs)->Apply(JobCounts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
