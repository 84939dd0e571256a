// The shop slots and achievement lines: availability, colours, counts and alarm badges.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/core/ShopUIInit.h"
#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// The order is that of the manager's shop and achievement lists and of the numbers in the scene's
// slot button names. The values serve as indexes, and those from kRapid on sit on the shop's
// second page.
enum Slot { kTank, kCri, kDummy, kRapid, kDual, kHeli };

// Parses a table cell. The result is unwrapped unchecked, so a cell that is no number ends the
// test here instead of supplying a wrong price.
int64_t Cell(const std::string& text) { return DecimalText::ToInt64(text).value(); }

// A loaded first-run game scene whose six levels and coins a test then sets.
class ShopTest : public testing::Test {
protected:
    void SetUp() override {
        world.Load();
        world.Frames(1);
    }
    GameManager& gm() { return world.gm(); }
    // Writes the fields only: nothing is stored and no button changes until ShopUpdate or
    // AchievementUpdate is called.
    void Levels(int tank, int cri, int dummy, int rapid, int dual, int heli) {
        gm()._lvTank = tank;
        gm()._lvCri = cri;
        gm()._lvDummy = dummy;
        gm()._lvRapid = rapid;
        gm()._lvDual = dual;
        gm()._lvHeli = heli;
    }
    // Looks of slot i match its availability.
    void ExpectSlot(int i, bool available) {
        SCOPED_TRACE("shop slot " + std::to_string(i));
        // Two colours mark an open slot: the box, button text, subtitle and price take _active,
        // while the cost icon takes _activeIcon. A closed slot uses _defult for all five.
        const engine::Color& color = available ? gm()._active : gm()._defult;
        const engine::Color& icon = available ? gm()._activeIcon : gm()._defult;
        EXPECT_EQ(gm().shopCondition()[size_t(i)], available);
        EXPECT_EQ(gm()._shopItemButtons[size_t(i)]->interactable(), available);
        EXPECT_EQ(gm()._shopBoxImg[size_t(i)]->color, color);
        EXPECT_EQ(gm()._shopBtnText[size_t(i)]->color, color);
        EXPECT_EQ(gm()._shopItemSub[size_t(i)]->color, color);
        EXPECT_EQ(gm()._shopItemPrice[size_t(i)]->color, color);
        EXPECT_EQ(gm()._shopCostimg[size_t(i)]->color, icon);
    }
    GameTestScene world;
};

TEST_F(ShopTest, ASlotIsAvailableFromExactlyItsNextPrice) {
    struct Case {
        Slot slot;
        int64_t price;  // of the next level
    };
    // The lowest levels: 1 for tank, critical hit and invader, 0 for the three skills that must
    // first be bought. The price of the next level is in row level + 1, hence rows 2 and 1 below.
    Levels(1, 1, 1, 0, 0, 0);
    const Case cases[] = {
        {kTank, Cell(TankTable::Instance()->Find_level("2")->price.text())},
        {kCri, Cell(SkillTable::Instance()->Find_level("2")->price_critial.text())},
        {kDummy, Cell(DummyTable::Instance()->Find_level("2")->price.text())},
        {kRapid, Cell(SkillTable::Instance()->Find_level("1")->price_rapid.text())},  // not bought: row 1
        {kDual, Cell(SkillTable::Instance()->Find_level("1")->price_dual.text())},
        {kHeli, Cell(SkillTable::Instance()->Find_level("1")->price_heli.text())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " price " + std::to_string(c.price));
        // One coin below the price keeps the slot closed and the price itself opens it. Only the
        // slot under test is examined, since the same coins may open others.
        gm()._coin = c.price - 1;
        gm().ShopUpdate();
        ExpectSlot(c.slot, false);
        gm()._coin = c.price;
        gm().ShopUpdate();
        ExpectSlot(c.slot, true);
    }
}

TEST_F(ShopTest, ASlotAtItsLastLevelIsClosedWhateverTheCoinsAndNoRowBeyondIsRead) {
    // The critical-hit limit comes from the achievement table's row 0, not from the number of
    // skill rows, which bounds the rapid and dual levels.
    const int maxCri = int(Cell(AchievementTable::Instance()->Find_level("0")->max_critical.text()));
    const int skillRows = SkillTable::Instance()->NumRows();
    Levels(TankTable::Instance()->NumRows(), maxCri, DummyTable::Instance()->NumRows(), skillRows, skillRows,
           HeliTable::Instance()->NumRows());
    gm()._coin = GameManager::kMaxCoin;
    // Drops what loading wrote, so the scan at the end sees only lines caused by this ShopUpdate.
    world.ClearLog();
    gm().ShopUpdate();
    for (int i = 0; i < 6; ++i) ExpectSlot(i, false);
    EXPECT_EQ(gm().shopCnt(), 0);
    EXPECT_FALSE(gm()._shopAlam->activeSelf());
    // A search that may match only at position 0 is a prefix test: lines beginning with the error
    // mark fail, and the same letters further inside a line don't count.
    for (const auto& line : world.log()) EXPECT_EQ(line.rfind("E ", 0), std::string::npos) << line;
}

TEST_F(ShopTest, TheAlarmShowsWhileAnySlotIsAffordable) {
    Levels(1, 1, 1, 0, 0, 0);
    // With no coins all six slots close, so the count and the alarm start from nothing before the
    // maximum opens all six.
    gm()._coin = 0;
    gm().ShopUpdate();
    EXPECT_EQ(gm().shopCnt(), 0);
    EXPECT_FALSE(gm()._shopAlam->activeSelf());

    gm()._coin = GameManager::kMaxCoin;
    gm().ShopUpdate();
    EXPECT_EQ(gm().shopCnt(), 6);
    EXPECT_TRUE(gm()._shopAlam->activeSelf());

    // Every slot but the tank's at its last level: one affordable slot is enough.
    const int skillRows = SkillTable::Instance()->NumRows();
    Levels(1, int(Cell(AchievementTable::Instance()->Find_level("0")->max_critical.text())),
           DummyTable::Instance()->NumRows(), skillRows, skillRows, HeliTable::Instance()->NumRows());
    // Exactly the price of tank level 2. The other five are closed by their level, so the count of
    // 1 can come only from the tank.
    gm()._coin = Cell(TankTable::Instance()->Find_level("2")->price.text());
    gm().ShopUpdate();
    EXPECT_EQ(gm().shopCnt(), 1);
    EXPECT_TRUE(gm()._shopAlam->activeSelf());
}

TEST_F(ShopTest, ShopControllRefreshesBothMenusThenSetsThePopUpFlag) {
    gm()._coin = GameManager::kMaxCoin;
    // One below the gunship's first-run level of 0, so its achievement line becomes claimable.
    // Both alarms then light only if the call recomputes both menus.
    gm()._lv_heli_achievement = -1;
    gm().ShopControll(true);
    EXPECT_TRUE(gm()._isShopPopUp);
    EXPECT_TRUE(gm()._shopAlam->activeSelf());
    EXPECT_TRUE(gm()._achievementAlam->activeSelf());
    // The argument goes into the flag as given, so closing uses the same call as opening.
    gm().ShopControll(false);
    EXPECT_FALSE(gm()._isShopPopUp);
}

TEST_F(ShopTest, AchievementLinesOpenWhileTheirLevelIsBehindTheUpgrade) {
    // First run: every achievement level equals its upgrade level.
    EXPECT_EQ(gm().achievementCnt(), 0);
    EXPECT_FALSE(gm()._achievementAlam->activeSelf());

    // The line compares two levels: 1 bought against 0 claimed leaves one to claim. The other five
    // lines stay equal and must remain closed.
    gm()._lvHeli = 1;  // gunship bought, its achievement still 0
    gm().AchievementUpdate();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("achievement line " + std::to_string(i));
        const bool open = i == kHeli;
        EXPECT_EQ(gm()._achievementButtons[size_t(i)]->interactable(), open);
        EXPECT_EQ(gm()._achievementBoxImg[size_t(i)]->color, open ? gm()._active : gm()._defult);
        EXPECT_EQ(gm()._achievementItemPrice[size_t(i)]->color, open ? gm()._active : gm()._defult);
        EXPECT_EQ(gm()._achievementCostImg[size_t(i)]->color, open ? gm()._activeIcon : gm()._defult);
    }
    EXPECT_EQ(gm().achievementCnt(), 1);
    EXPECT_TRUE(gm()._achievementAlam->activeSelf());

    gm()._lvTank = 300;  // far beyond the tank line's limit: the limit plays no part here
    gm().AchievementUpdate();
    // The tank's line, 300 against 1, joins the gunship's, which is still open: two lines in all,
    // one per lagging level and not one per missing step.
    EXPECT_EQ(gm().achievementCnt(), 2);
}

// The purchase of a line's last level closes its slot at once, in the real scene through
// the shop's own buttons, with coins to spare (no coin change follows to refresh it).
TEST(ShopPurchase, ThePurchaseThatReachesTheCapClosesItsSlotAtOnce) {
    struct Case {
        Slot slot;
        const char* key;
        // A function instead of a number, because the tables can't be read until a scene has been
        // loaded. The lambdas capture nothing and so convert to a plain function pointer.
        int (*last)();  // the line's last level, from the scene's tables
    };
    const Case cases[] = {
        {kTank, "lv_tank", [] { return int(TankTable::Instance()->NumRows()); }},
        {kCri, "lv_critical",
         [] { return int(Cell(AchievementTable::Instance()->Find_level("0")->max_critical.text())); }},
        {kDummy, "lv_dummy", [] { return int(DummyTable::Instance()->NumRows()); }},
        {kRapid, "lv_rapid", [] { return int(SkillTable::Instance()->NumRows()); }},
        {kDual, "lv_dual", [] { return int(SkillTable::Instance()->NumRows()); }},
        {kHeli, "lv_heli", [] { return int(HeliTable::Instance()->NumRows()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameTestScene world;
        world.LoadRealGameScene();  // the first run, for the tables
        const int last = c.last();
        // One level below the last, so a single purchase reaches the cap. The second load is what
        // brings this level and the coins into the manager.
        world.store().SetInt(c.key, last - 1);
        world.store().SetString("count_coin", std::to_string(GameManager::kMaxCoin));
        world.LoadRealGameScene();
        // The assertion inside leaves only this lambda, not the test, so after a missing button
        // the later presses are still tried and report on their own.
        auto press = [&](const std::string& name) {
            engine::GameObject* o = world.engine().Find(name);
            ASSERT_TRUE(o) << name << " is not active";
            EXPECT_TRUE(o->GetComponent<engine::Button>()->Press()) << name;
        };
        press("TitleTapButton");
        press("ShopButton");
        // The slots from kRapid on are on the second page, and a button can't be found by name
        // while its page is hidden.
        if (c.slot >= kRapid) press("ShopPage2Button");
        press("ShopSlot" + std::to_string(c.slot) + "Button");
        EXPECT_EQ(world.store().GetInt(c.key), last);
        EXPECT_FALSE(world.gm().shopCondition()[size_t(c.slot)]);
        EXPECT_FALSE(world.gm()._shopItemButtons[size_t(c.slot)]->interactable());
        // Coins are left after the purchase, so the closed slot can't be explained by an empty
        // purse.
        EXPECT_GT(world.gm()._coin, 0);
    }
}

// A SkillTable shorter than the critical-hit limit: the missing row closes the slot and
// is named in the log, instead of being read.
TEST(ShopData, AMissingPriceRowClosesTheSlotAndIsLogged) {
    GameTestScene world;
    std::string skills = GameTestScene::TableText("SkillTable").text;
    size_t cut = 0;
    // Each round moves past one line break, so the kept text ends right after row 2 with its line
    // break intact.
    for (int line = 0; line < 3; ++line) cut = skills.find('\n', cut) + 1;  // header and rows 1, 2
    world.options.tableTexts["SkillTable"] = skills.substr(0, cut);
    world.Load();
    GameManager& gm = world.gm();
    // Critical level 2 asks for the price in row 3, the first row cut away. The maximum of coins
    // rules out the price as the reason for the closed slot.
    gm._lvCri = 2;
    gm._coin = GameManager::kMaxCoin;
    gm.ShopUpdate();
    EXPECT_FALSE(gm.shopCondition()[kCri]);
    EXPECT_TRUE(world.Logged("E SkillTable row 3 column price_critial: no such row"));
}

TEST(ShopMenu, OpensOnItsFirstPageEveryTime) {
    GameTestScene world;
    engine::GameObject* shop = nullptr;
    ShopUIInit* init = nullptr;
    // The callback runs during Load, so both pointers are null until then. The menu is left
    // inactive at the end, which makes each SetActive(true) below a real opening.
    world.options.addObjects = [&](engine::Scene& s) {
        shop = &s.CreateObject("Shop");
        init = &shop->AddComponent<ShopUIInit>();
        init->menu1 = &s.CreateObject("ShopPage1", shop);
        init->menu2 = &s.CreateObject("ShopPage2", shop);
        shop->SetActive(false);
    };
    world.Load();
    // The first opening leaves the second page showing when the menu closes. The second opening
    // therefore proves that the pages are put back, not merely that they started out right.
    for (int opening = 0; opening < 2; ++opening) {
        shop->SetActive(true);
        EXPECT_TRUE(init->menu1->activeSelf());
        EXPECT_FALSE(init->menu2->activeSelf());
        init->menu1->SetActive(false);  // the player turns to the second page
        init->menu2->SetActive(true);
        shop->SetActive(false);
    }
}

}  // namespace
