// Both scenes built headless, as the app builds them: every name docs/scene.md lists
// exists exactly once in its scene, every named button or label of a scene is listed
// there, and the game runs from the splash through the title into play without an
// error in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/TextAsset.h"
#include "game/core/GameManager.h"
#include "game/scenes/SceneRegistry.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

namespace {

// Holds the two scenes against their documentation, then plays through them. The fixture opens a
// settings store on disk, builds an engine over it with null system and audio services, loads the
// listed tables and registers the scenes; each test then loads a scene by index and steps the
// engine by hand. Expand and DocumentedNames turn Markdown tables into the set of names that the
// first test compares with the live objects. The second test drives the game through button
// presses and ends by searching the captured log for errors.
const char* const kTables[] = {"AchievementTable", "AdLevelTable", "BossTable",  "CardTable",
                               "DummyTable",       "HeliTable",    "SkillTable", "TankTable"};

// "ShopSlot{0-5}Price" -> ShopSlot0Price .. ShopSlot5Price.
std::vector<std::string> Expand(const std::string& name) {
    static const std::regex range(R"(\{(\d+)-(\d+)\})");
    std::smatch m;
    if (!std::regex_search(name, m, range)) return {name};
    std::vector<std::string> out;
    // The recursion expands whatever follows the first range, so several ranges multiply:
    // "A{0-1}B{0-1}" gives A0B0, A0B1, A1B0, A1B1. A name without a range comes back alone and
    // ends it.
    for (int i = std::stoi(m[1]); i <= std::stoi(m[2]); ++i)
        for (const std::string& rest : Expand(m.suffix().str()))
            out.push_back(m.prefix().str() + std::to_string(i) + rest);
    return out;
}

// The names in the first column of the tables under "## Scene <index>".
std::set<std::string> DocumentedNames(int scene) {
    std::ifstream doc(std::string(BARRAGE_ASSETS) + "/../docs/scene.md");
    EXPECT_TRUE(doc) << "docs/scene.md not found";
    static const std::regex quoted("`([^`]+)`");
    std::set<std::string> names;
    bool inScene = false;
    for (std::string line; std::getline(doc, line);) {
        // Each "## " heading opens or closes the section; a "### " heading does not match and
        // leaves it as it was.
        if (line.rfind("## ", 0) == 0) inScene = line.rfind("## Scene " + std::to_string(scene), 0) == 0;
        if (!inScene || line.rfind("| `", 0) != 0) continue;
        // The text between the first two bars: for "| `A` | x" the second bar is at 6, so five
        // characters from 1 give " `A` ". One cell may quote several names.
        const std::string firstCell = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), quoted), end; it != end; ++it)
            for (const std::string& name : Expand((*it)[1])) names.insert(name);
    }
    return names;
}

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // The log writes into this fixture's own vector, so TearDown has to detach it before the
        // fixture goes.
        engine::Log::Capture(&log_);
        // A folder of its own, removed whole: the save leaves its journal and lock files beside it.
        saveDir_ = std::filesystem::temp_directory_path() / ("barrage-scene-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saveDir_);
        savePath_ = (saveDir_ / "save.db").string();
        store_ = engine::SettingsStore::Open(savePath_);
        engine_ = std::make_unique<engine::Engine>(engine::Services{store_.get(), &system_, &audio_});
        GameAssets assets;
        // A table that cannot be read ends SetUp here, before any scene is registered, and the
        // test body is not run.
        for (const char* table : kTables)
            ASSERT_TRUE(
                engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/" + table + ".csv", assets.tables[table]));
        SceneRegistry::RegisterScenes(*engine_, assets);
    }

    void TearDown() override {
        // The engine was given a raw pointer to the store, so it goes first; the store is then
        // closed before its folder is deleted.
        engine_.reset();
        store_.reset();
        engine::Log::Capture(nullptr);
        std::filesystem::remove_all(saveDir_);
    }

    void Run(double seconds) {
        // Steps of a fixed sixtieth of a second, whatever the real time: Run(0.5) is about 30
        // frames, and rounding in the sum can add one.
        for (double t = 0; t < seconds; t += 1.0 / 60) engine_->Step(1.f / 60);
    }

    void Press(const std::string& name) {
        engine::GameObject* o = engine_->Find(name);
        // The asserts keep a null from being dereferenced, but they return from this helper only;
        // the calling test carries on with the failure recorded.
        ASSERT_TRUE(o) << name << " is not active";
        engine::Button* button = o->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << name << " has no button";
        EXPECT_TRUE(button->Press()) << name;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : log_)
            if (line.rfind("E ", 0) == 0) errors.push_back(line);
        return errors;
    }

    std::vector<std::string> log_;
    std::filesystem::path saveDir_;
    std::string savePath_;
    platform::NullSystem system_;
    platform::NullAudio audio_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GameSceneTest, DocumentedNamesExistOnceAndCoverEveryButtonAndLabel) {
    for (int index : {0, 1}) {
        SCOPED_TRACE("scene " + std::to_string(index));
        engine_->LoadSceneNow(index);
        engine_->Step(1.f / 60);  // pools fill as the scene starts
        std::map<std::string, int> count;
        std::set<std::string> widgets;
        engine_->ForEachObject([&](engine::GameObject& o) {
            ++count[o.name()];
            if (!o.name().empty() && (o.GetComponent<engine::Button>() || o.GetComponent<engine::Text>()))
                widgets.insert(o.name());
        });
        const std::set<std::string> documented = DocumentedNames(index);
        // Without this an empty list would let the next loop pass with nothing checked.
        EXPECT_FALSE(documented.empty());
        // A name that no object bears reads as 0 here, so a missing object fails just as a
        // duplicate does.
        for (const std::string& name : documented) EXPECT_EQ(count[name], 1) << name;
        for (const std::string& name : widgets)
            EXPECT_TRUE(documented.count(name)) << name << " is not in docs/scene.md";
    }
}

TEST_F(GameSceneTest, SplashLeadsToAGameThatPlaysTenSecondsWithoutErrors) {
    engine_->LoadSceneNow(0);
    Run(4);  // fade in, hold, fade out, load
    ASSERT_EQ(engine_->activeScene()->buildIndex(), 1);
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->_isShopPopUp);  // the title holds the field

    Press("TitleTapButton");
    Run(0.5);
    EXPECT_FALSE(gm->_isShopPopUp);
    EXPECT_FALSE(engine_->Find("TitleOverlay"));

    Press("ShopButton");
    EXPECT_TRUE(gm->_isShopPopUp);
    // No frame runs between these presses, so each panel has to open within the press itself for
    // the next button to be found.
    Press("ShopPage2Button");
    Press("ShopCloseButton");
    EXPECT_FALSE(gm->_isShopPopUp);
    Press("SettingsButton");
    Press("MusicButton");
    Press("SettingsCloseButton");
    EXPECT_EQ(store_->GetInt("bgm"), 0);

    const int64_t coinsBefore = gm->_coin;
    Run(10);
    EXPECT_GT(gm->_coin, coinsBefore);  // the tank fired on its own and its shells paid
    // Comparing with an empty list, rather than testing a flag, prints the offending lines when it
    // fails.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
