#include "tests/game/GameTestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdsHelper.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSceneManagers.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/SplashScene.h"

namespace gametest {

namespace {

engine::Text& AddLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
    return scene.CreateObject(name, parent).AddComponent<engine::Text>();
}

engine::GameObject& AddInactive(engine::Scene& scene, const std::string& name) {
    engine::GameObject& o = scene.CreateObject(name);
    o.SetActive(false);
    return o;
}

// One menu slot: a button on its background image, with a cost icon and three labels.
struct Slot {
    engine::Button* button;
    engine::UIImage* box;
    engine::UIImage* cost;
    engine::Text* btnText;
    engine::Text* sub;
    engine::Text* price;
};

Slot AddSlot(engine::Scene& scene, const std::string& prefix, int i, engine::GameObject* menu) {
    const std::string n = std::to_string(i);
    engine::GameObject& root = scene.CreateObject(prefix + "Slot" + n, menu);
    Slot s{};
    s.box = &root.AddComponent<engine::UIImage>();
    s.button = &root.AddComponent<engine::Button>();
    s.cost = &scene.CreateObject(prefix + "Cost" + n, &root).AddComponent<engine::UIImage>();
    s.btnText = &AddLabel(scene, prefix + "BtnText" + n, &root);
    s.sub = &AddLabel(scene, prefix + "Sub" + n, &root);
    s.price = &AddLabel(scene, prefix + "Price" + n, &root);
    return s;
}

// The scene is not loaded while it builds, so the engine's finds do not see it yet.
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
    engine_ = std::make_unique<engine::Engine>(engine::Services{store_.get(), &system_, &audio_});
}

GameTestScene::~GameTestScene() {
    engine_.reset();  // the scene goes first: its components may still log or write
    store_.reset();
    engine::Log::Capture(nullptr);
}

GameAssets GameTestScene::Assets() const {
    GameAssets assets;
    for (const char* table : kTables) {
        assets.tables[table] = TableText(table);
        if (auto it = options.tableTexts.find(table); it != options.tableTexts.end())
            assets.tables[table].text = it->second;
    }
    return assets;
}

std::function<void(engine::Scene&)> GameTestScene::GameSceneBuilder() {
    SceneRegistry::RegisterScenes(engine(), Assets());  // the game's pictures and sounds, once per engine
    return
        [assets = Assets(), configure = options.configureGameManager, add = options.addObjects](engine::Scene& scene) {
            GameScene::Build(scene, assets);
            if (configure) configure(BuiltGameManager(scene));
            if (add) add(scene);
        };
}

void GameTestScene::Load() {
    if (options.world != World::Game) {
        engine_->RegisterScene(SplashScene::kIndex, [this](engine::Scene& scene) {
            if (options.world == World::HandMade)
                BuildHandMade(scene);
            else
                BuildBare(scene);
        });
        engine_->LoadSceneNow(SplashScene::kIndex);
        return;
    }
    engine_->RegisterScene(GameScene::kIndex, GameSceneBuilder());
    engine_->LoadSceneNow(GameScene::kIndex);
}

void GameTestScene::BuildBare(engine::Scene& scene) {
    const GameAssets assets = Assets();
    GameSceneRefs refs;
    refs.scene = &scene;
    refs.assets = &assets;
    GameSceneManagers::BuildTables(refs);
    if (options.addObjects) options.addObjects(scene);
}

engine::TextAsset GameTestScene::TableText(const std::string& table) {
    engine::TextAsset asset;
    const std::string path = std::string(BARRAGE_ASSETS) + "/tables/" + table + ".csv";
    EXPECT_TRUE(engine::ReadTextAsset(path, asset)) << "cannot read " << path;
    return asset;
}

void GameTestScene::BuildHandMade(engine::Scene& scene) {
    AddTables(scene);
    AddGameManager(scene);
    auto& boss = scene.CreateObject("BossButtonControll").AddComponent<BossButtonControll>();
    boss.btnControll.assign(16, nullptr);
    scene.CreateObject("AdsHelper").AddComponent<AdsHelper>();
    scene.CreateObject("Tank").AddComponent<TankControll>().SetEnabled(false);
    if (options.addObjects) options.addObjects(scene);
}

void GameTestScene::AddTables(engine::Scene& scene) {
    auto add = [&]<class Table>(std::string_view name) {
        const std::string table(name);
        engine::TextAsset text = TableText(table);
        if (auto it = options.tableTexts.find(table); it != options.tableTexts.end()) text.text = it->second;
        scene.CreateObject(table).AddComponent<Table>().file = text;
    };
    add.operator()<AchievementTable>("AchievementTable");
    add.operator()<AdLevelTable>("AdLevelTable");
    add.operator()<BossTable>("BossTable");
    add.operator()<CardTable>("CardTable");
    add.operator()<DummyTable>("DummyTable");
    add.operator()<HeliTable>("HeliTable");
    add.operator()<SkillTable>("SkillTable");
    add.operator()<TankTable>("TankTable");
}

void GameTestScene::AddGameManager(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("GameManager");
    GameManager& gm = root.AddComponent<GameManager>();
    gm._defult = {0.4f, 0.4f, 0.4f, 1};
    gm._active = {1, 1, 0.8f, 1};
    gm._activeIcon = {1, 0.8f, 0, 1};
    gm._unActiveIcon = {0.2f, 0.2f, 0.2f, 1};
    gm._unActiveText = {0.3f, 0.3f, 0.3f, 1};
    gm._diaText = &AddLabel(scene, "DiaText", nullptr);
    gm._coinText = &AddLabel(scene, "CoinText", nullptr);
    gm._doubleCoinIcon = &AddInactive(scene, "DoubleCoinIcon");
    gm._shopAlam = &AddInactive(scene, "ShopAlam");
    gm._achievementAlam = &AddInactive(scene, "AchievementAlam");
    engine::GameObject& shop = scene.CreateObject("ShopMenu");
    engine::GameObject& achievements = scene.CreateObject("AchievementMenu");
    for (int i = 0; i < 6; ++i) {
        Slot s = AddSlot(scene, "Shop", i, &shop);
        gm._shopItemButtons.push_back(s.button);
        gm._shopBoxImg.push_back(s.box);
        gm._shopCostimg.push_back(s.cost);
        gm._shopBtnText.push_back(s.btnText);
        gm._shopItemSub.push_back(s.sub);
        gm._shopItemPrice.push_back(s.price);
        Slot a = AddSlot(scene, "Achievement", i, &achievements);
        gm._achievementButtons.push_back(a.button);
        gm._achievementBoxImg.push_back(a.box);
        gm._achievementCostImg.push_back(a.cost);
        gm._achievementBtnText.push_back(a.btnText);
        gm._achievementItemSub.push_back(a.sub);
        gm._achievementItemPrice.push_back(a.price);
    }
    gm.rapidBtnObj = &AddInactive(scene, "RapidBtn");
    gm.dualBtnObj = &AddInactive(scene, "DualBtn");
    gm.heliBtnObj = &AddInactive(scene, "HeliBtn");
    gm.autoFireObj = &AddInactive(scene, "AutoFire");
    gm.tuto1 = &AddInactive(scene, "Tuto1");
    gm.tuto2 = &AddInactive(scene, "Tuto2");
    gm.tuto3 = &AddInactive(scene, "Tuto3");
    if (options.configureGameManager) options.configureGameManager(gm);
}

void GameTestScene::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Step(dt);
}

void GameTestScene::RunSeconds(double seconds, float dt) {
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
