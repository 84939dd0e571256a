// The achievement lines: a claim pays one level's diamonds and raises and saves the
// achievement level by one; the cap ends a track; the lines in the three languages with
// their font sizes; the claim buttons and the menu badge follow the claims; broken
// tables; and the game scene's claim buttons wired to their own tracks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/AchievementTable.h"
#include "game/progression/AchievementButtonCheck.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using Type = AchievementButtonCheck::BtnType;

constexpr const char* kHeader =
    "level,reward_tankLv,reward_critical_Lv,reward_targetLv,reward_backuptankLv,reward_rapidLv,reward_heliLv,"
    "max_tanklv,max_critical,max_target,max_backuptank,max_rapid,max_hli\n";

// Caps and rewards that differ between every pair of tracks, so a track reading another
// track's column shows: caps 8, 7, 6 (tank, critical, target), 5 (backuptank), 4 (rapid),
// 3 (heli); the reward for reaching level k is tank 100 + k, critical 200 + k, target
// 300 + k, backuptank 400 + k, rapid 500 + k, heli 600 + k.
std::string RewardRows(int last) {
    std::string rows;
    for (int k = 1; k <= last; ++k) {
        rows += std::to_string(k);
        for (int base : {100, 200, 300, 400, 500, 600}) rows += "," + std::to_string(base + k);
        rows += ",0,0,0,0,0,0\n";
    }
    return rows;
}
const std::string kCaps = "0,0,0,0,0,0,0,8,7,6,5,4,3\n";
const std::string kTable = kHeader + kCaps + RewardRows(8);

// One track as the game keeps it, in the order of BtnType.
struct TrackCase {
    const char* name;
    int32_t GameManager::*level;
    int32_t GameManager::*achievement;
    const char* saveKey;
    int64_t rewardBase;  // reward of level k: rewardBase + k
    int32_t cap;
};
const std::array<TrackCase, 6> kTracks = {{
    {"tank", &GameManager::_lvTank, &GameManager::_lv_tank_achievement, "lv_tank_achievement", 100, 8},
    {"critical", &GameManager::_lvCri, &GameManager::_lv_cri_achievement, "lv_cri_achievement", 200, 7},
    {"invader", &GameManager::_lvDummy, &GameManager::_lv_dummy_achievement, "lv_dummy_achievement", 300, 6},
    {"rapid", &GameManager::_lvRapid, &GameManager::_lv_rapid_achievement, "lv_rapid_achievement", 500, 4},
    {"dual", &GameManager::_lvDual, &GameManager::_lv_dual_achievement, "lv_dual_achievement", 400, 5},
    {"heli", &GameManager::_lvHeli, &GameManager::_lv_heli_achievement, "lv_heli_achievement", 600, 3},
}};

constexpr int32_t kSizeKr = 21, kSizeJp = 22, kSizeEn = 23;

// The game scene's achievement line `index` (its root object "Achievement<index>"),
// looked up in `scene` itself: the engine's finds do not see a scene while it builds.
AchievementButtonCheck* SceneLine(const engine::Scene& scene, size_t index) {
    const std::string name = "Achievement" + std::to_string(index);
    for (const auto& o : scene.objects())
        if (o->name() == name) return o->GetComponent<AchievementButtonCheck>();
    return nullptr;
}

// Sets each of the six lines of a scene being built, before they wake.
void SetSceneLines(const engine::Scene& scene, const std::function<void(AchievementButtonCheck&)>& set) {
    for (size_t i = 0; i < kTracks.size(); ++i) {
        AchievementButtonCheck* line = SceneLine(scene, i);
        ASSERT_TRUE(line) << "no achievement line " << i;
        set(*line);
    }
}

// Opens the achievement menu as a player does, with its button on the bottom bar; the
// lines set themselves up as the menu first shows (the next frame).
void OpenMenu(GameTestScene& world) {
    engine::GameObject* open = world.engine().Find("AchievementButton");
    ASSERT_TRUE(open) << "AchievementButton is not active";
    ASSERT_TRUE(open->GetComponent<engine::Button>()->Press());
    world.Frames(1);
}

// The game scene on a table of the test's own, its six lines' description sizes set
// apart so the size a language picks shows; the claims go through GameManager's claim
// buttons with the menu open.
class AchievementTest : public testing::Test {
protected:
    AchievementTest() {
        world.options.tableTexts["AchievementTable"] = kTable;
        world.options.addObjects = [](engine::Scene& scene) {
            SetSceneLines(scene, [](AchievementButtonCheck& line) {
                line.sizeKr = kSizeKr;
                line.sizeJp = kSizeJp;
                line.sizeEn = kSizeEn;
            });
        };
    }

    // A first run, or a restart on the same save.
    void Load(const std::string& language = "en") {
        world.system().SetLanguage(language);
        world.Load();
        world.Frames(1);
        OpenMenu(world);
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i] = SceneLine(gm().gameObject().scene(), i);
            ASSERT_TRUE(lines[i] && lines[i]->gameObject().activeInHierarchy()) << "line " << i;
            ASSERT_EQ(lines[i]->_btnType, static_cast<Type>(i));
        }
    }
    // A restart after the achievement levels have been saved as `saved`.
    void LoadSaved(const std::array<int32_t, 6>& saved, const std::string& language = "en") {
        for (size_t i = 0; i < saved.size(); ++i) world.store().SetInt(kTracks[i].saveKey, saved[i]);
        Load(language);
    }
    // Raises the current level of track i and lets GameManager recompute the buttons.
    void Climb(size_t i, int32_t level) {
        gm().*kTracks[i].level = level;
        gm().AchievementUpdate();
    }
    bool Press(size_t i) { return gm()._achievementButtons[i]->Press(); }
    bool Claimable(size_t i) { return gm()._achievementButtons[i]->interactable(); }
    const std::string& Reward(size_t i) { return lines[i]->_reword->text; }
    const std::string& Line(size_t i) { return lines[i]->_discription->text; }
    int FontSize(size_t i) { return lines[i]->_discription->fontSize; }
    GameManager& gm() { return world.gm(); }

    GameTestScene world;
    std::array<AchievementButtonCheck*, 6> lines{};
};

TEST_F(AchievementTest, AClaimPaysTheNextRowAndRaisesAndSavesTheLevelByOneOnEveryTrack) {
    Load();
    for (size_t i = 0; i < kTracks.size(); ++i) {
        const TrackCase& t = kTracks[i];
        SCOPED_TRACE(t.name);
        const int32_t start = gm().*t.achievement;  // fresh: 1 for the upgrades, 0 for the skills
        EXPECT_EQ(start, i < 3 ? 1 : 0);
        EXPECT_EQ(lines[i]->_lvLimit, t.cap);
        EXPECT_FALSE(Claimable(i));  // current level = achievement level
        EXPECT_EQ(Reward(i), std::to_string(t.rewardBase + start + 1));

        Climb(i, start + 1);
        ASSERT_TRUE(Claimable(i));
        const int64_t dia = gm()._dia;
        EXPECT_TRUE(Press(i));
        EXPECT_EQ(gm()._dia, dia + t.rewardBase + start + 1);
        EXPECT_EQ(world.store().GetString("count_dia"), std::to_string(gm()._dia));
        EXPECT_EQ(gm().*t.achievement, start + 1);
        EXPECT_EQ(lines[i]->_achievementlv, start + 1);
        EXPECT_EQ(world.store().GetInt(t.saveKey), start + 1);
        EXPECT_EQ(Reward(i), std::to_string(t.rewardBase + start + 2));
        EXPECT_EQ(lines[i]->_rewordVol, t.rewardBase + start + 2);
        EXPECT_FALSE(Claimable(i));
    }
    // Each claim touched its own track only.
    for (size_t i = 0; i < kTracks.size(); ++i) EXPECT_EQ(gm().*kTracks[i].achievement, i < 3 ? 2 : 1);
}

TEST_F(AchievementTest, SeveralLevelsClimbedAreClaimedOneAtATimeAndSurviveARestart) {
    Load();
    Climb(0, 5);
    int64_t dia = gm()._dia;
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE("claim of level " + std::to_string(level));
        EXPECT_EQ(Line(0), "Achieve 'Tank' level " + std::to_string(level));
        ASSERT_TRUE(Claimable(0));
        EXPECT_TRUE(Press(0));
        dia += 100 + level;
        EXPECT_EQ(gm()._dia, dia);
        EXPECT_EQ(world.store().GetInt("lv_tank_achievement"), level);
    }
    EXPECT_EQ(Line(0), "Achieve 'Tank' level 6");
    EXPECT_EQ(Reward(0), "106");
    EXPECT_FALSE(Claimable(0));
    EXPECT_FALSE(Press(0));
    EXPECT_EQ(gm()._dia, dia);

    Load();
    EXPECT_EQ(gm()._lv_tank_achievement, 5);
    EXPECT_EQ(lines[0]->_achievementlv, 5);
    EXPECT_EQ(Line(0), "Achieve 'Tank' level 6");
    EXPECT_EQ(gm()._dia, dia);
}

TEST_F(AchievementTest, TheCapEndsATrackAndLaterPressesChangeNothing) {
    Load();
    Climb(5, 10);  // gunship level far beyond its cap of 3
    EXPECT_TRUE(Press(5));
    EXPECT_TRUE(Press(5));
    gm()._dia = 9990;  // the last reward (603) would pass the diamond limit
    EXPECT_TRUE(Press(5));
    EXPECT_EQ(gm()._dia, GameManager::kMaxDia);
    EXPECT_EQ(gm()._lv_heli_achievement, 3);
    EXPECT_EQ(Reward(5), "--");
    EXPECT_EQ(Line(5), "Achieve 'Gunship' level max");
    EXPECT_EQ(lines[5]->_rewordVol, 603);  // keeps the last reward

    // The button stays pressable (the cap plays no part there) but a press does nothing.
    gm()._dia = 50;
    world.ClearLog();
    EXPECT_TRUE(Claimable(5));
    EXPECT_TRUE(Press(5));
    EXPECT_EQ(gm()._dia, 50);
    EXPECT_EQ(gm()._lv_heli_achievement, 3);
    EXPECT_EQ(world.store().GetInt("lv_heli_achievement"), 3);
    EXPECT_TRUE(world.log().empty());

    // A track saved above its cap opens complete.
    LoadSaved({1, 1, 1, 9, 0, 0});
    EXPECT_EQ(Line(3), "Achieve 'Rapid Fire' level max");
    EXPECT_EQ(Reward(3), "--");
}

TEST_F(AchievementTest, TheLinesInTheThreeLanguagesWithTheirFontSizes) {
    struct Texts {
        const char* language;
        int32_t size;                         // the language's scene size
        std::array<const char*, 6> open;      // fresh game: levels 2, 2, 2, 1, 1, 1
        std::array<const char*, 6> complete;  // at the caps
    };
    const Texts cases[] = {
        {"ko",
         kSizeKr,
         {"탱크 레벨 2 달성", "치명타확률 레벨 2 달성", "침략자 레벨 2 달성", "포탄난사 레벨 1 달성",
          "탱크지원 레벨 1 달성", "헬기지원 레벨 1 달성"},
         {"탱크 업적 완료", "치명타확률 업적 완료", "침략자 업적 완료", "포탄난사 업적 완료", "탱크지원 업적 완료",
          "헬기지원 업적 완료"}},
        {"ja",
         kSizeJp,
         {"「タンク」レベル2 達成", "「弱点攻撃」レベル2 達成", "「怪獣」レベル2 達成", "「速射」レベル1 達成",
          "「支援射撃」レベル1 達成", "「ガンシップ」レベル1 達成"},
         {"「タンク」強化完了 達成", "「弱点攻撃」強化完了 達成", "「怪獣」強化完了 達成", "「速射」強化完了 達成",
          "「支援射撃」強化完了 達成", "「ガンシップ」強化完了 達成"}},
        {"en",
         kSizeEn,
         {"Achieve 'Tank' level 2", "Achieve 'Critical Hit' level 2", "Achieve 'Invader' level 2",
          "Achieve 'Rapid Fire' level 1", "Achieve 'Fire Support' level 1", "Achieve 'Gunship' level 1"},
         {"Achieve 'Tank' level max", "Achieve 'Critical Hit' level max", "Achieve 'Invader' level max",
          "Achieve 'Rapid Fire' level max", "Achieve 'Fire Support' level max", "Achieve 'Gunship' level max"}},
    };
    Load();  // the first run writes the fresh save
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.language);
        const bool korean = std::string(c.language) == "ko";
        LoadSaved({1, 1, 1, 0, 0, 0}, c.language);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(kTracks[i].name);
            EXPECT_EQ(Line(i), c.open[i]);
            EXPECT_EQ(FontSize(i), c.size);
        }
        LoadSaved({8, 7, 6, 4, 5, 3}, c.language);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(kTracks[i].name);
            EXPECT_EQ(Line(i), c.complete[i]);
            EXPECT_EQ(Reward(i), "--");
            int32_t size = c.size;
            if (i == 0 && !korean) size = kSizeJp;  // tank: the Japanese size outside Korean
            if (i == 1 && !korean) size = 27;       // critical hit: fixed outside Korean
            EXPECT_EQ(FontSize(i), size);
        }
    }
    // Any other system language reads English.
    LoadSaved({1, 1, 1, 0, 0, 0}, "fr-FR");
    EXPECT_EQ(Line(4), "Achieve 'Fire Support' level 1");
}

TEST_F(AchievementTest, AZeroSizeKeepsTheLabelsFontSize) {
    world.options.addObjects = [](engine::Scene& scene) {
        SetSceneLines(scene, [](AchievementButtonCheck& line) {
            line.sizeKr = line.sizeJp = line.sizeEn = 0;
            line._discription->fontSize = 19;
        });
    };
    Load("ja");
    EXPECT_EQ(FontSize(0), 19);
    EXPECT_EQ(Line(0), "「タンク」レベル2 達成");
}

TEST_F(AchievementTest, TheBadgeAndTheButtonsFollowTheClaims) {
    Load();
    EXPECT_FALSE(gm()._achievementAlam->activeSelf());
    Climb(1, 2);
    Climb(5, 1);
    EXPECT_TRUE(gm()._achievementAlam->activeSelf());
    EXPECT_EQ(gm().achievementCnt(), 2);

    EXPECT_TRUE(Press(5));
    EXPECT_TRUE(gm()._achievementAlam->activeSelf());
    EXPECT_EQ(gm().achievementCnt(), 1);
    EXPECT_FALSE(Claimable(5));
    EXPECT_EQ(gm()._achievementBoxImg[5]->color, gm()._defult);
    EXPECT_EQ(gm()._achievementBoxImg[1]->color, gm()._active);

    EXPECT_TRUE(Press(1));
    EXPECT_FALSE(gm()._achievementAlam->activeSelf());
    EXPECT_EQ(gm().achievementCnt(), 0);
}

TEST(AchievementTableFaults, AMissingRowIsLoggedAndTheClaimPaysNothing) {
    struct Case {
        const char* what;
        std::string table;
        const char* logged;
        const char* reward;  // label of the tank line at achievement level 2
        const char* line;
    };
    const Case cases[] = {
        {"no caps", kHeader + RewardRows(8), "AchievementTable row 0 column max_tanklv: no such row", "--",
         "Achieve 'Tank' level max"},
        {"no row 3", kHeader + kCaps + RewardRows(2), "AchievementTable row 3 column reward_tankLv: no such row", "--",
         "Achieve 'Tank' level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTestScene world;
        world.options.tableTexts["AchievementTable"] = c.table;
        world.Load();  // first run, then a restart with the tank track at 2
        world.store().SetInt("lv_tank_achievement", 2);
        world.Load();
        world.Frames(1);
        OpenMenu(world);
        AchievementButtonCheck* line = SceneLine(world.gm().gameObject().scene(), 0);  // the tank line
        ASSERT_TRUE(line);
        EXPECT_TRUE(world.Logged(std::string("E ") + c.logged));
        EXPECT_EQ(line->_reword->text, c.reward);
        EXPECT_EQ(line->_discription->text, c.line);

        world.gm()._lvTank = 10;
        const int64_t dia = world.gm()._dia;
        line->Upgreade();
        EXPECT_EQ(world.gm()._dia, dia);
        EXPECT_EQ(world.gm()._lv_tank_achievement, 2);
        EXPECT_EQ(world.store().GetInt("lv_tank_achievement"), 2);
    }
}

// The game scene as the app builds it: each claim button claims its own line's track.
TEST(AchievementScene, EachClaimButtonClaimsItsOwnTrack) {
    GameTestScene world;  // only for its engine, store and log capture
    world.LoadRealGameScene();
    GameManager& gm = world.gm();
    for (const TrackCase& t : kTracks) gm.*t.level = gm.*t.achievement + 1;
    gm.AchievementUpdate();

    auto press = [&](const std::string& name) {
        engine::GameObject* o = world.engine().Find(name);
        ASSERT_TRUE(o) << name << " is not active";
        EXPECT_TRUE(o->GetComponent<engine::Button>()->Press()) << name;
    };
    press("AchievementButton");
    world.Frames(1);  // the lines set themselves up as the menu first shows
    const AchievementTable& table = *AchievementTable::Instance();
    const std::array<LongCell AchievementTableRow::*, 6> rewards = {
        &AchievementTableRow::reward_tankLv,       &AchievementTableRow::reward_critical_Lv,
        &AchievementTableRow::reward_targetLv,     &AchievementTableRow::reward_rapidLv,
        &AchievementTableRow::reward_backuptankLv, &AchievementTableRow::reward_heliLv};
    for (size_t i = 0; i < kTracks.size(); ++i) {
        const TrackCase& t = kTracks[i];
        SCOPED_TRACE(t.name);
        const std::string n = "Achievement" + std::to_string(i);
        const int32_t next = gm.*t.achievement + 1;
        const int64_t reward =
            DecimalText::ToInt64((table.Find_level(std::to_string(next))->*rewards[i]).text()).value();
        EXPECT_EQ(world.engine().Find(n + "Reward")->GetComponent<engine::Text>()->text, std::to_string(reward));
        const int64_t dia = gm._dia;
        press(n + "Button");
        EXPECT_EQ(gm._dia, dia + reward);
        EXPECT_EQ(gm.*t.achievement, next);
        EXPECT_EQ(world.store().GetInt(t.saveKey), next);
        EXPECT_FALSE(world.engine().Find(n + "Button")->GetComponent<engine::Button>()->interactable());
    }
    EXPECT_FALSE(gm._achievementAlam->activeSelf());
}

// Each line's progress: the way to the next claim's level, the claims waiting, nothing
// once the track is complete; claiming moves it on.
TEST(AchievementScene, EachLineShowsItsProgressTowardTheNextClaim) {
    GameTestScene world;
    world.LoadRealGameScene();
    GameManager& gm = world.gm();
    gm._lvTank = 34;
    gm._lv_tank_achievement = 30;
    gm._lvRapid = 3;
    gm._lv_rapid_achievement = 3;
    gm.AchievementUpdate();
    engine::GameObject* open = world.engine().Find("AchievementButton");
    ASSERT_TRUE(open && open->GetComponent<engine::Button>()->Press());
    world.Frames(1);
    auto text = [&](int line) {
        return world.engine()
            .Find("Achievement" + std::to_string(line) + "ProgressText")
            ->GetComponent<engine::Text>()
            ->text;
    };
    EXPECT_EQ(text(0), "4 ready to claim");
    EXPECT_EQ(text(3), "Lv.3 / 4");
    EXPECT_EQ(text(4), "Lv.0 / 1");
    for (int claim = 0; claim < 4; ++claim)
        world.engine().Find("Achievement0Button")->GetComponent<engine::Button>()->Press();
    world.Frames(1);
    EXPECT_EQ(text(0), "Lv.34 / 35");
    auto* line = world.engine().Find("Achievement3")->GetComponent<AchievementButtonCheck>();
    line->_achievementlv = line->_lvLimit;  // complete
    world.Frames(1);
    EXPECT_EQ(world.engine().Find("Achievement3Progress"), nullptr);
}

}  // namespace
