// Two whole games in one process, each with its own engine and in-memory store, stepping
// frame by frame in turn: each plays exactly as it would alone, and neither sees what the
// other earns, saves or shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/util/TextAsset.h"
#include "game/core/GameManager.h"
#include "game/scenes/SceneRegistry.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

namespace {

const char* const kTables[] = {"AchievementTable", "AdLevelTable", "BossTable",  "CardTable",
                               "DummyTable",       "HeliTable",    "SkillTable", "TankTable"};

GameAssets Assets() {
    GameAssets assets;
    for (const char* table : kTables)
        EXPECT_TRUE(
            engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/" + table + ".csv", assets.tables[table]));
    return assets;
}

// One game: its own store, services and engine, in the game scene.
struct Game {
    explicit Game(const GameAssets& assets, uint64_t seed)
        : store(engine::SettingsStore::Open(":memory:")),
          engine(std::make_unique<engine::Engine>(engine::Services{store.get(), &system, &audio})) {
        engine->random().Seed(seed);
        SceneRegistry::RegisterScenes(*engine, assets);
        engine->LoadSceneNow(1);
    }
    // A player's tap on the title: a click between frames, in this game's world.
    void TapTitle() {
        engine::Engine::MadeCurrent current(*engine);
        engine::GameObject* o = engine->Find("TitleTapButton");
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->GetComponent<engine::Button>()->Press());
    }
    GameManager& gm() const { return *engine->FindObjectOfType<GameManager>(); }
    std::vector<engine::SettingsStore::Entry> saved() const { return store->All(); }

    platform::NullSystem system;
    platform::NullAudio audio;
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<engine::Engine> engine;
};

bool SameEntries(const std::vector<engine::SettingsStore::Entry>& a,
                 const std::vector<engine::SettingsStore::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].intValue != b[i].intValue || a[i].stringValue != b[i].stringValue)
            return false;
    return true;
}

constexpr int kFrames = 20 * 60;

// What a game shows after its frames: its coins and every key of its save.
struct Outcome {
    int64_t coins = 0;
    std::vector<engine::SettingsStore::Entry> save;
};

Outcome OutcomeOf(const Game& g) { return {g.gm()._coin, g.saved()}; }

TEST(TwoGames, SideBySideEachPlaysAsAloneAndNeitherSeesTheOther) {
    std::vector<std::string> log;
    engine::Log::SetQuiet(true);
    engine::Log::Capture(&log);
    const GameAssets assets = Assets();

    // The references: each game alone for twenty seconds; the first taps its title away,
    // the second waits behind it.
    Outcome playingAlone, waitingAlone;
    {
        Game alone(assets, 3);
        alone.TapTitle();
        for (int f = 0; f < kFrames; ++f) alone.engine->Step(1.f / 60);
        playingAlone = OutcomeOf(alone);
    }
    {
        Game alone(assets, 8);
        for (int f = 0; f < kFrames; ++f) alone.engine->Step(1.f / 60);
        waitingAlone = OutcomeOf(alone);
    }
    ASSERT_GT(playingAlone.coins, waitingAlone.coins);

    // The same two side by side, frames in turn.
    Game playing(assets, 3), waiting(assets, 8);
    playing.TapTitle();
    for (int f = 0; f < kFrames; ++f) {
        playing.engine->Step(1.f / 60);
        waiting.engine->Step(1.f / 60);
    }
    EXPECT_EQ(playing.gm()._coin, playingAlone.coins);
    EXPECT_TRUE(SameEntries(playing.saved(), playingAlone.save));
    EXPECT_EQ(waiting.gm()._coin, waitingAlone.coins);
    EXPECT_TRUE(SameEntries(waiting.saved(), waitingAlone.save));
    EXPECT_TRUE(waiting.engine->Find("TitleOverlay"));
    EXPECT_FALSE(playing.engine->Find("TitleOverlay"));
    for (const std::string& line : log) EXPECT_NE(line.rfind("E ", 0), 0u) << line;

    engine::Log::Capture(nullptr);
    engine::Log::SetQuiet(false);
}

}  // namespace
