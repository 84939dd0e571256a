// Cost of the game's hot paths, headless: one frame of the game scene in full play,
// the draw list of a frame, and the shop refresh that runs after every coin change.
#include <benchmark/benchmark.h>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "game/core/GameManager.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

namespace {

struct Session {
    Session() {
        engine::Log::SetQuiet(true);
        rt = GameRuntime::Create({BARRAGE_ASSETS, ":memory:", 7, &system, &audio}, nullptr);
        rt->Start();
        for (int i = 0; i < 60 * 5; ++i) rt->Frame(1.f / 60);  // past the splash, into play
    }
    platform::NullSystem system;
    platform::NullAudio audio;
    std::unique_ptr<GameRuntime> rt;
};

void BM_GameFrame(benchmark::State& state) {
    Session s;
    for (auto _ : state) s.rt->Frame(1.f / 60);
}
BENCHMARK(BM_GameFrame);

void BM_DrawList(benchmark::State& state) {
    Session s;
    engine::DrawList list;
    for (auto _ : state) {
        s.rt->engine().BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_DrawList);

void BM_ShopUpdate(benchmark::State& state) {
    Session s;
    GameManager* gm = s.rt->engine().FindObjectOfType<GameManager>();
    gm->_lvTank = 200;  // deep in the tables, where a scan would cost most
    for (auto _ : state) gm->ShopUpdate();
}
BENCHMARK(BM_ShopUpdate);

}  // namespace
