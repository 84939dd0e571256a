#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "game/scenes/GameScene.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

int Script(const uint8_t* data, size_t size) {
    engine::Log::SetQuiet(true);
    constexpr long long kFrameBudget = 300;  // five seconds of game time an input
    platform::NullSystem system;
    platform::NullAudio audio;
    // The art is made once; every input still gets a fresh game, store and clock.
    static platform::NullSystem artSystem;
    static platform::NullAudio artAudio;
    static const std::unique_ptr<GameRuntime> artMaker =
        GameRuntime::Create({BARRAGE_ASSETS, ":memory:", 1, &artSystem, &artAudio, false}, nullptr);
    if (!artMaker) return 0;
    auto rt = GameRuntime::Create(
        {BARRAGE_ASSETS, ":memory:", 1, &system, &audio, false, &artMaker->engine().resources()}, nullptr);
    if (!rt) return 0;
    rt->engine().LoadSceneNow(GameScene::kIndex);  // past the splash: the frames go to the game
    std::ostringstream out, err;
    ScriptRunner::Hooks hooks{rt.get(), &system, &audio, nullptr, false, kFrameBudget};
    ScriptRunner runner(hooks, out, err);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    (void)runner.Run(script, "fuzz");
    return 0;
}

}  // namespace fuzz
