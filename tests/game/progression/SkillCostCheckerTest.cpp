// The game scene's upgrade panel entries: the current -> next lines, the learn lines and the
// complete lines with their prices in the three languages, the caps of every entry (the
// critical hit's from the achievement table, the gunship's from the gunship table), the
// grey buy label, font sizes, the tank and invader pictures, and a missing row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Resources.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/data/AchievementTable.h"
#include "game/progression/SkillCostChecker.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using Kind = SkillCostChecker::SkillType;

// Three tank levels, three invader levels, four skill levels, two gunship levels, and a
// critical-hit cap of 2: every cap differs from the skill table's row count. Values and
// prices differ between columns, so a line reading the wrong column or row shows.
const std::string kTankTable =
    "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n"
    "1,t1,i,4,6,1.5,4.0,1,0,0,T1,J1\n"
    "2,t2,i,5,6,1.5,4.0,1,0,15,T2,J2\n"
    "3,t3,i,6,6,1.5,4.0,1,0,18,T3,J3\n";
const std::string kDummyTable =
    "level,name,info,price,maxcnt_coin,maxcnt_dia,maxcnt_box,maxhp,name_en,name_jp,info_en,info_jp\n"
    "1,d1,i,0,9,1,1,31,D1,J1,I1,K1\n"
    "2,d2,i,4,9,1,1,36,D2,J2,I2,K2\n"
    "3,d3,i,6,9,1,1,45,D3,J3,I3,K3\n";
const std::string kSkillTable =
    "level,price_critial,value_critical,price_rapid,reqdia_rapid,maxtime_rapid,price_dual,reqdia_dual,maxtime_dual,"
    "price_heli,reqdia_heli,maxtime_heli\n"
    "1,0,3,11,5,10,17,5,20,50,10,30\n"
    "2,40,6,23,5,12,35,5,22,383,12,35\n"
    "3,78,9,44,5,14,65,5,24,1920,14,40\n"
    "4,120,12,60,5,16,90,5,26,4000,16,45\n";
const std::string kHeliTable =
    "level,name,info,reloadspd_a,reloadspd_b,reloadspd_c,power_a,power_b,power_c,bullet_a,rof_a,name_en,name_jp,"
    "info_en,info_jp\n"
    "1,h1,i,3.0,0.0,0.0,4,0,0,10,0.25,H1,J1,I1,K1\n"
    "2,h2,i,2.9,0.0,0.0,10,0,0,12,0.24,H2,J2,I2,K2\n";

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

// The shipped achievement table with the critical hit's cap (row 0's max_critical) set
// to `cap`: the rest of the scene reads every other cell as shipped.
std::string AchievementTableWithCriticalCap(int cap) {
    std::string shipped = GameTestScene::TableText("AchievementTable").text;
    const std::vector<std::string> header = Cells(shipped.substr(0, shipped.find('\n')));
    const size_t column = size_t(std::find(header.begin(), header.end(), "max_critical") - header.begin());
    const size_t row = shipped.find("\n0,") + 1;
    const size_t rowEnd = shipped.find('\n', row);
    std::vector<std::string> cells = Cells(shipped.substr(row, rowEnd - row));
    EXPECT_LT(column, cells.size()) << "the shipped table has no max_critical in row 0";
    if (column >= cells.size()) return shipped;
    cells[column] = std::to_string(cap);
    std::string joined = cells.front();
    for (size_t i = 1; i < cells.size(); ++i) joined += "," + cells[i];
    return shipped.substr(0, row) + joined + shipped.substr(rowEnd);
}

constexpr int kSceneSize = 19;  // the description's font size before an entry writes it
const engine::Color kGrey = engine::Color::Rgb(119, 119, 119);

// Saved levels in entry order: tank, critical, invader, rapid, dual, gunship.
using Levels = std::array<int32_t, 6>;
constexpr const char* kLevelKeys[6] = {"lv_tank", "lv_critical", "lv_dummy", "lv_rapid", "lv_dual", "lv_heli"};

struct EntryLabels {
    SkillCostChecker* checker = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* line = nullptr;
    engine::Text* button = nullptr;
};

// The game scene as the app builds it, with the small tables: the shop's six entries
// (slot i is entry kind i), written as the player opens the shop and its skill page.
class SkillCostCheckerTest : public testing::Test {
protected:
    SkillCostCheckerTest() {
        world.options.tableTexts = {{"TankTable", kTankTable},
                                    {"DummyTable", kDummyTable},
                                    {"SkillTable", kSkillTable},
                                    {"HeliTable", kHeliTable},
                                    {"AchievementTable", AchievementTableWithCriticalCap(2)}};
    }

    template <class T>
    T* Part(const std::string& name) {
        engine::GameObject* o = world.engine().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << "the scene has no " << name;
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool Press(const std::string& name) {
        engine::GameObject* o = world.engine().Find(name);
        EXPECT_NE(o, nullptr) << name << " is not active";
        return o && o->GetComponent<engine::Button>()->Press();
    }

    // The slots' entries and labels; before the shop opens the labels get texts and a
    // size of the test's, so every write shows.
    void FindEntries() {
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string n = "ShopSlot" + std::to_string(i);
            EntryLabels& e = entries[i];
            e.checker = Part<SkillCostChecker>(n);
            e.cost = Part<engine::Text>(n + "Price");
            e.line = Part<engine::Text>(n + "Sub");
            e.button = Part<engine::Text>(n + "ButtonText");
            ASSERT_TRUE(e.checker && e.cost && e.line && e.button) << n;
            ASSERT_EQ(e.checker->_skillType, static_cast<Kind>(i)) << n;
            e.cost->text = "-";
            e.line->text = "scene line";
            e.line->fontSize = kSceneSize;
        }
    }

    // A restart on a save holding these levels; the title tapped away, then the shop's
    // two pages opened in turn.
    void Load(const std::string& language, const Levels& levels) {
        world.system().SetLanguage(language);
        if (world.store().GetInt("default_setup") != 1) world.Load();  // a first run writes every key
        world.store().SetString("count_dia", "0");
        world.store().SetString("count_coin", "0");
        for (size_t i = 0; i < levels.size(); ++i) world.store().SetInt(kLevelKeys[i], levels[i]);
        world.Load();
        world.Frames(1);
        FindEntries();
        ASSERT_TRUE(Press("TitleTapButton"));
        ASSERT_TRUE(Press("ShopButton"));
        ASSERT_TRUE(Press("ShopPage2Button"));
    }

    const EntryLabels& Entry(Kind kind) const { return entries[static_cast<size_t>(kind)]; }
    // The colour the shop's refresh gives a slot's labels that the coins cannot buy.
    engine::Color Unaffordable() { return world.gm()._defult; }

    GameTestScene world;
    std::array<EntryLabels, 6> entries;
};

// Korean, Japanese, English.
using Lines = std::array<const char*, 3>;
const char* const kLanguages[3] = {"ko", "ja", "en"};

struct Expected {
    Kind kind;
    Lines line;
    const char* price;
};

// Levels of the first offer: tank 2 of 3, critical 1 of 2, invader 2 of 3, rapid 2 of 4,
// fire support 1 of 4, gunship 1 of 2.
const Levels kOffer = {2, 1, 2, 2, 1, 1};
const Expected kOfferLines[] = {
    {Kind::TankUpgrade,
     {"탱크강화(레벨2 -> 레벨3)", "「タンク」強化(Lv.2 -> Lv.3)", "'Tank' upgrade(Lv.2 -> Lv.3)"},
     "18"},
    {Kind::CriUpgrade,
     {"치명타확률 강화(3% -> 6%)", "「弱点攻撃」強化(3% -> 6%)", "'Critical Hit' upgrade(3% -> 6%)"},
     "40"},
    {Kind::TargetUpgrade,
     {"침략자강화(레벨2 -> 레벨3)", "「怪獣」強化(Lv.2 -> Lv.3)", "'Invader' upgrade(Lv.2 -> Lv.3)"},
     "6"},
    {Kind::RapidUpgrade,
     {"포탄난사 강화(12초 -> 14초)", "「速射」強化(12秒 -> 14秒)", "'Rapid Fire' upgrade(12s -> 14s)"},
     "44"},
    {Kind::DualUpgrade,
     {"탱크지원 강화(20초 -> 22초)", "「支援射撃」強化(20秒 -> 22秒)", "'Fire Support' upgrade(20s -> 22s)"},
     "35"},
    {Kind::HeilUpgrade,
     {"헬기지원 강화(30초 -> 35초)", "「ガンシップ」強化(30秒 -> 35秒)", "'Gunship' upgrade(30s -> 35s)"},
     "383"},
};

// No skill learnt yet: the learn lines with the price of level 1.
const Levels kNotLearnt = {1, 1, 1, 0, 0, 0};
const Expected kLearnLines[] = {
    {Kind::RapidUpgrade, {"포탄난사 배우기", "「速射」を覚える", "Learn 'Rapid Fire'"}, "11"},
    {Kind::DualUpgrade, {"탱크지원 배우기", "「支援射撃」を覚える", "Learn 'Fire Support'"}, "17"},
    {Kind::HeilUpgrade, {"헬기지원 배우기", "「ガンシップ」を覚える", "Learn 'Gunship'"}, "50"},
};

// Every entry at its cap: the critical hit at 2 although the skill table has 4 rows, the
// gunship at the gunship table's 2 levels.
const Levels kComplete = {3, 2, 3, 4, 4, 2};
const Expected kCompleteLines[] = {
    {Kind::TankUpgrade, {"탱크강화 완료", "「タンク」強化完了", "'Tank' upgrade complete"}, "----"},
    {Kind::CriUpgrade, {"치명타확률 강화 완료", "「弱点攻撃」強化完了", "'Critical Hit' upgrade complete"}, "----"},
    {Kind::TargetUpgrade, {"침략자 강화 완료", "「怪獣」強化完了", "'Invader' upgrade complete"}, "----"},
    {Kind::RapidUpgrade, {"포탄난사 강화 완료", "「速射」強化完了", "'Rapid Fire' upgrade complete"}, "----"},
    {Kind::DualUpgrade, {"탱크지원 강화 완료", "「支援射撃」強化完了", "'Fire Support' upgrade complete"}, "----"},
    {Kind::HeilUpgrade, {"헬기지원 강화 완료", "「ガンシップ」強化完了", "'Gunship' upgrade complete"}, "----"},
};

TEST_F(SkillCostCheckerTest, TheLinesAndPricesInTheThreeLanguages) {
    struct Situation {
        const char* what;
        Levels levels;
        const Expected* begin;
        const Expected* end;
        bool complete;
    };
    const Situation situations[] = {
        {"offer", kOffer, std::begin(kOfferLines), std::end(kOfferLines), false},
        {"not learnt", kNotLearnt, std::begin(kLearnLines), std::end(kLearnLines), false},
        {"complete", kComplete, std::begin(kCompleteLines), std::end(kCompleteLines), true},
    };
    for (const Situation& s : situations) {
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE(std::string(s.what) + ", " + kLanguages[language]);
            Load(kLanguages[language], s.levels);
            ASSERT_NE(Unaffordable(), kGrey);
            for (const Expected* e = s.begin; e != s.end; ++e) {
                SCOPED_TRACE("entry " + std::to_string(static_cast<int>(e->kind)));
                const EntryLabels& labels = Entry(e->kind);
                EXPECT_EQ(labels.line->text, e->line[size_t(language)]);
                EXPECT_EQ(labels.cost->text, e->price);
                const SkillCostChecker& c = *labels.checker;
                const std::array<int32_t, 3> sizes = {c.sizeKr, c.sizeJp, c.sizeEn};
                EXPECT_EQ(labels.line->fontSize, sizes[size_t(language)] ? sizes[size_t(language)] : kSceneSize);
                EXPECT_EQ(labels.button->color, s.complete ? kGrey : Unaffordable());
            }
        }
    }
    for (const std::string& line : world.log())
        EXPECT_NE(line.rfind("E ", 0), 0u) << "no entry may read beyond its table: " << line;
}

TEST_F(SkillCostCheckerTest, AZeroSizeKeepsTheLabelsOwnSize) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        Load(language, kOffer);
        const EntryLabels& tank = Entry(Kind::TankUpgrade);
        tank.checker->sizeKr = tank.checker->sizeJp = tank.checker->sizeEn = 0;
        tank.line->fontSize = kSceneSize;
        world.gm()._lvTank = 1;
        tank.checker->CheckCost();
        EXPECT_EQ(tank.line->fontSize, kSceneSize);
        EXPECT_NE(tank.line->text, "scene line");
    }
}

TEST_F(SkillCostCheckerTest, ABoughtLevelShowsOnTheNextCheck) {
    Load("en", kNotLearnt);
    GameManager& gm = world.gm();
    const EntryLabels& rapid = Entry(Kind::RapidUpgrade);
    EXPECT_EQ(rapid.line->text, "Learn 'Rapid Fire'");
    EXPECT_EQ(rapid.button->text, "Learn");

    // The learn line follows the saved level, not the one in GameManager.
    gm._lvRapid = 1;
    rapid.checker->CheckCost();
    EXPECT_EQ(rapid.line->text, "Learn 'Rapid Fire'");
    EXPECT_EQ(rapid.cost->text, "23");

    world.store().SetInt("lv_rapid", 1);
    rapid.checker->CheckCost();
    EXPECT_EQ(rapid.line->text, "'Rapid Fire' upgrade(10s -> 12s)");
    EXPECT_EQ(rapid.cost->text, "23");
    EXPECT_EQ(rapid.button->text, "Upgrade");  // a learnt skill's button no longer says "Learn"

    const EntryLabels& tank = Entry(Kind::TankUpgrade);
    gm._lvTank = 2;
    tank.checker->CheckCost();
    EXPECT_EQ(tank.line->text, "'Tank' upgrade(Lv.2 -> Lv.3)");
    EXPECT_EQ(tank.cost->text, "18");
    gm._lvTank = 3;
    tank.checker->CheckCost();
    EXPECT_EQ(tank.line->text, "'Tank' upgrade complete");
    EXPECT_EQ(tank.cost->text, "----");
    EXPECT_EQ(tank.button->color, kGrey);
    EXPECT_EQ(tank.button->text, "MAX");
}

TEST_F(SkillCostCheckerTest, TheCriticalCapIsReadAnewOnEveryCheck) {
    Load("en", kComplete);
    const EntryLabels& critical = Entry(Kind::CriUpgrade);
    EXPECT_EQ(critical.cost->text, "----");
    ASSERT_TRUE(AchievementTable::Instance()->Load({"AchievementTable.csv", AchievementTableWithCriticalCap(3)}));
    critical.checker->CheckCost();
    EXPECT_EQ(critical.line->text, "'Critical Hit' upgrade(6% -> 9%)");
    EXPECT_EQ(critical.cost->text, "78");
}

TEST_F(SkillCostCheckerTest, TheOfferDressesTheTankAndTheInvaderForTheirLevels) {
    Load("en", kOffer);
    const engine::Resources& art = world.engine().resources();
    const std::vector<engine::SpriteRenderer*>& tanks = ThankChanger::Instance()->_tanks;
    const std::vector<engine::SpriteRenderer*>& targets = TargetChanger::Instance()->_target;
    ASSERT_FALSE(tanks.empty());
    ASSERT_FALSE(targets.empty());
    ASSERT_TRUE(art.Sprite("Tank", 1) && art.Sprite("Target", 1));
    ASSERT_NE(art.Sprite("Target", 0), art.Sprite("Target", 1));
    // Undressed, so only the entries' checks can dress them again.
    for (engine::SpriteRenderer* r : tanks) r->sprite = nullptr;
    for (engine::SpriteRenderer* r : targets) r->sprite = nullptr;
    Entry(Kind::TankUpgrade).checker->CheckCost();
    Entry(Kind::TargetUpgrade).checker->CheckCost();
    for (const engine::SpriteRenderer* r : tanks) EXPECT_EQ(r->sprite, art.Sprite("Tank", 1));
    for (const engine::SpriteRenderer* r : targets) EXPECT_EQ(r->sprite, art.Sprite("Target", 1));

    world.gm()._lvDummy = 1;
    Entry(Kind::TargetUpgrade).checker->CheckCost();
    for (const engine::SpriteRenderer* r : targets) EXPECT_EQ(r->sprite, art.Sprite("Target", 0));
}

TEST_F(SkillCostCheckerTest, TheVideoEntryWritesNoLabel) {
    Load("en", kOffer);
    auto* video = Part<SkillCostChecker>("ShopAdSlot");
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->_skillType, Kind::AdButton);
    // Handed the tank entry's labels, the video entry leaves them as the tank's wrote them.
    const EntryLabels& tank = Entry(Kind::TankUpgrade);
    video->_cost = tank.cost;
    video->_discription = tank.line;
    video->_buttonText = tank.button;
    const std::string cost = tank.cost->text, line = tank.line->text, button = tank.button->text;
    const engine::Color colour = tank.button->color;
    video->CheckCost();
    EXPECT_EQ(tank.cost->text, cost);
    EXPECT_EQ(tank.line->text, line);
    EXPECT_EQ(tank.button->text, button);
    EXPECT_EQ(tank.button->color, colour);
}

TEST_F(SkillCostCheckerTest, AMissingRowIsLoggedAndLeavesTheLabelsAsTheyWere) {
    // Tank level 2 of 3 rows, but the row of level 3 is missing (the table jumps to 4).
    world.options.tableTexts["TankTable"] =
        "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n"
        "1,t1,i,4,6,1.5,4.0,1,0,0,T1,J1\n"
        "2,t2,i,5,6,1.5,4.0,1,0,15,T2,J2\n"
        "4,t4,i,6,6,1.5,4.0,1,0,18,T4,J4\n";
    Load("en", kOffer);
    const EntryLabels& tank = Entry(Kind::TankUpgrade);
    EXPECT_EQ(tank.line->text, "scene line");
    EXPECT_EQ(tank.cost->text, "-");
    EXPECT_TRUE(world.LoggedContaining("TankTable row 3 column level: no such row"));
}

}  // namespace
