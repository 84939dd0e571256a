// What a card gives at its level, and the pair rule that every boosted quantity uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/boss/BossButtonControll.h"
#include "game/core/TankCommon.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// The delivered card table: card 0 (index_card "1") holds 1..5, card 8 ("9") and card 11
// ("12") hold 5, 10, 15, 20, 25, card 3 ("4") holds 1..5.
class CardTest : public testing::Test {
protected:
    // The scene is loaded first because the load creates the controller and its records. The two
    // fills then bring every card to one starting point in memory: not held, stored level 1, which
    // gives no bonus.
    void SetUp() override {
        world.Load();
        boss = BossButtonControll::Instance();
        std::fill(boss->cardState.begin(), boss->cardState.end(), 0);
        std::fill(boss->bossLv.begin(), boss->bossLv.end(), 1);
    }
    // Card `card` owned (or not) with stored level `lv`.
    void Card(int card, bool owned, int lv) {
        // Writes both fields directly instead of going through UnlockCard and CardUpgrade, so a
        // test can also set up pairs such as level 3 without ownership.
        boss->cardState[size_t(card)] = owned ? 1 : 0;
        boss->bossLv[size_t(card)] = lv;
    }
    GameTestScene world;
    BossButtonControll* boss = nullptr;
};

// The stored level runs one ahead of the card's column: stored 2 reads level_1 and gives 1, stored
// 6 reads level_5 and gives 5. Anything outside 2 to 6 falls back to the caller's default. Card 0
// is not owned here, so this lookup goes by the level alone; ownership comes in with the pair
// rule.
TEST_F(CardTest, TheBonusIsTheCellOfTheCardLevelOrTheDefaultWithoutOne) {
    const struct {
        int stored;
        int value;  // card 0, default 7
    } cases[] = {{-1, 7}, {0, 7}, {1, 7}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 7}};
    for (const auto& c : cases) {
        boss->bossLv[0] = c.stored;
        EXPECT_EQ(TankCommon::CardBonusInt(0, 7), c.value) << "stored level " << c.stored;
        // 7 can stand for "default" because the card's own cells hold only 1 to 5. The float call
        // gets 7.5, which shows that its default comes back without being rounded.
        EXPECT_FLOAT_EQ(TankCommon::CardBonusFloat(0, 7.5f), c.value == 7 ? 7.5f : float(c.value));
    }
}

TEST_F(CardTest, ALevelRaisedDuringPlayCountsAtTheNextCall) {
    Card(8, true, 2);
    // Stored level 2 reads 5 from the table, and a percentage pair is divided by 100, hence 0.05.
    // The upgrade to 3 reads 10 and must show without a reload.
    EXPECT_FLOAT_EQ(TankCommon::CardPairFloat(CardPair::TankFireRate()), 0.05f);
    boss->CardUpgrade(8);
    EXPECT_FLOAT_EQ(TankCommon::CardPairFloat(CardPair::TankFireRate()), 0.10f);
}

TEST_F(CardTest, ThePairRuleAddsTheFirstToAnOwnedSecondAndNeedsOwnership) {
    struct Case {
        bool firstOwned;
        int firstLv;
        bool secondOwned;
        int secondLv;
        float boost;  // cards 8 and 11
    };
    // With the second card owned at stored 4 (15 percent), the first adds its level's value
    // whether it is owned or not: stored 3 adds 10, which makes 0.25, and stored 1 adds nothing,
    // which leaves 0.15.
    const Case cases[] = {
        {false, 1, false, 1, 0},    {false, 3, false, 4, 0},     // levels without ownership count for nothing
        {true, 3, false, 4, 0.10f}, {false, 1, true, 4, 0.15f},  // a second card works alone too
        {true, 3, true, 4, 0.25f},  {false, 3, true, 4, 0.25f},  // the first adds its level's value
        {true, 7, true, 4, 0.15f},                               // a level past 6 gives nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first " + std::to_string(c.firstOwned) + "/" + std::to_string(c.firstLv) + " second " +
                     std::to_string(c.secondOwned) + "/" + std::to_string(c.secondLv));
        Card(8, c.firstOwned, c.firstLv);
        Card(11, c.secondOwned, c.secondLv);
        EXPECT_FLOAT_EQ(TankCommon::CardPairFloat(CardPair::TankFireRate()), c.boost);
    }
}

TEST_F(CardTest, IntegerPairsAreNotDivided) {
    Card(0, true, 2);
    Card(3, true, 6);
    // Card 0 at stored 2 gives 1 and card 3 at stored 6 gives 5. The sum stays a whole count, with
    // no division by 100.
    EXPECT_EQ(TankCommon::CardPairInt(CardPair::TankMagazine()), 1 + 5);
    Card(3, false, 6);
    EXPECT_EQ(TankCommon::CardPairInt(CardPair::TankMagazine()), 1);
}

TEST_F(CardTest, ACardOutsideTheBossesIsLoggedAndGivesTheDefault) {
    world.ClearLog();
    // 16 is the first index past the end, and the caller's default 4 comes back. A pair with both
    // cards out of range adds up to 0.
    EXPECT_EQ(TankCommon::CardBonusInt(16, 4), 4);
    EXPECT_EQ(TankCommon::CardPairInt({-1, 16}), 0);
    EXPECT_TRUE(world.LoggedContaining("card 16 is outside the 16 bosses"));
}

TEST(CardTable, ANonNumericCellIsLoggedWithItsPlaceAndGivesTheDefault) {
    GameTestScene world;
    // The replacement text has to be in place before Load, which is why this test makes its own
    // world instead of using the fixture, whose SetUp has already loaded one.
    world.options.tableTexts["CardTable"] =
        "index_card,info,info_en,info_jp,level_1,level_2,level_3,level_4,level_5\n"
        "1,a,a,a,x1,2,3,4,5\n";
    world.Load();
    // Stored level 2 leads both lookups to the level_1 column. At level 1 they would return the
    // default without reading a cell, and nothing would be logged.
    BossButtonControll::Instance()->bossLv[0] = 2;
    BossButtonControll::Instance()->bossLv[1] = 2;
    EXPECT_EQ(TankCommon::CardBonusInt(0, 9), 9);
    EXPECT_TRUE(world.Logged("E CardTable row 1 column level_1: \"x1\" is not a 32-bit integer"));
    // Card 1 belongs to row 2, since rows count from 1, and the replacement table ends after row
    // 1.
    EXPECT_FLOAT_EQ(TankCommon::CardBonusFloat(1, 0), 0);
    EXPECT_TRUE(world.Logged("E CardTable row 2 column level_1: no such row"));
}

}  // namespace
