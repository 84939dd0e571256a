/*
 * Owns the store, the null platform services and the engine that game tests run on, and turns the
 * options into a scene builder. Load registers that builder and loads it; the frame helpers then
 * step the engine. Log lines go to log_ from construction until the destructor ends the capture.
 */
#include "tests/game/GameTestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSceneManagers.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/SplashScene.h"

namespace gametest {

namespace {

// Searches the scene being built, since GameManager is configured before it wakes. It returns a
// reference, so finding none has to abort.
GameManager& BuiltGameManager(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (auto* gm = object->GetComponent<GameManager>()) return *gm;
    std::fprintf(stderr, "GameTestScene: the game scene built no GameManager\n");
    std::abort();
}

}  // namespace

GameTestScene::GameTestScene(const std::string& storePath) {
    engine::Log::SetQuiet(true);
    engine::Log::Capture(&log_);
    store_ = engine::SettingsStore::Open(storePath);
    // The engine keeps plain pointers to the store, system and audio, so these must outlive it.
    engine_ = std::make_unique<engine::Engine>(engine::Services{store_.get(), &system_, &audio_});
}

GameTestScene::~GameTestScene() {
    engine_.reset();  // the scene goes first: its components may still log or write
    store_.reset();
    // log_ is destroyed after this body, so the capture must end first.
    engine::Log::Capture(nullptr);
}

GameAssets GameTestScene::Assets() const {
    GameAssets assets;
    for (const char* table : kTables) {
        assets.tables[table] = TableText(table);
        // Only the text is replaced, and a key that is not in kTables has no effect.
        if (auto it = options.tableTexts.find(table); it != options.tableTexts.end())
            assets.tables[table].text = it->second;
    }
    return assets;
}

// The Game builder copies the assets and both hooks now, so later changes to options do not reach
// it. The Tables builder captures this and reads options when it runs, so the fixture must outlive
// it; it does not use configureGameManager.
std::function<void(engine::Scene&)> GameTestScene::GameSceneBuilder() {
    if (options.world == World::Tables) return [this](engine::Scene& scene) { BuildTables(scene); };
    SceneRegistry::RegisterScenes(engine(), Assets());  // the game's pictures and sounds, once per engine
    return
        [assets = Assets(), configure = options.configureGameManager, add = options.addObjects](engine::Scene& scene) {
            GameScene::Build(scene, assets);
            if (configure) configure(BuiltGameManager(scene));
            if (add) add(scene);
        };
}

void GameTestScene::Load() {
    // The tables alone stand in the splash's place, as the first scene a game loads.
    const int index = options.world == World::Game ? GameScene::kIndex : SplashScene::kIndex;
    // Makes a new builder at each Load, so options changed since the last one take effect.
    engine_->RegisterScene(index, GameSceneBuilder());
    engine_->LoadSceneNow(index);
}

void GameTestScene::BuildTables(engine::Scene& scene) {
    const GameAssets assets = Assets();
    GameSceneRefs refs;
    refs.scene = &scene;
    // Points at a local, so refs is valid only within this call.
    refs.assets = &assets;
    GameSceneManagers::BuildTables(refs);
    if (options.addObjects) options.addObjects(scene);
}

engine::TextAsset GameTestScene::TableText(const std::string& table) {
    engine::TextAsset asset;
    const std::string path = std::string(BARRAGE_ASSETS) + "/tables/" + table + ".csv";
    // A failed read marks the test as failed but does not stop it; the asset is still returned.
    EXPECT_TRUE(engine::ReadTextAsset(path, asset)) << "cannot read " << path;
    return asset;
}

void GameTestScene::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Step(dt);
}

void GameTestScene::RunSeconds(double seconds, float dt) {
    // The small margin keeps rounding from costing an extra frame: from 0, a clock at 0.9999999995
    // counts as one second.
    const double end = engine_->time().time + seconds - 1e-9;
    while (engine_->time().time < end) engine_->Step(dt);
}

GameManager& GameTestScene::gm() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        std::fprintf(stderr, "GameTestScene::gm(): no active GameManager in the test scene\n");
        std::abort();
    }
    return *gm;
}

TankControll* GameTestScene::tank() { return engine_->FindObjectOfType<TankControll>(); }

bool GameTestScene::Logged(const std::string& line) const {
    for (const auto& l : log_)
        if (l == line) return true;
    return false;
}

bool GameTestScene::LoggedContaining(const std::string& part) const {
    for (const auto& l : log_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void GameTestScene::LoadRealGameScene() {
    Load();
    Frames(1);
}

}  // namespace gametest
