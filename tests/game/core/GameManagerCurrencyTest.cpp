// Coins and diamonds: caps, no lower limit, store and label at once, and which menu
// indicators each change refreshes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using RT = GameManager::ResourceType;

// The starting amount is written straight into the field, then the volume goes through the add or
// the spend call; the last member is the amount expected afterwards.
struct CurrencyCase {
    const char* what;
    RT type;
    bool decrease;
    int64_t before;
    int64_t vol;
    int64_t after;
};

TEST(GameManagerCurrency, ChangesAreCappedStoredAndShown) {
    // Adding this to 5 would overflow 64 bits, so the cap has to take effect without relying on
    // the plain sum. The expected result is the ordinary coin cap.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const CurrencyCase cases[] = {
        {"diamonds past the cap", RT::Dia, false, 9995, 10, 9999},
        {"coins up to the cap exactly", RT::Coin, false, 999999989, 100, 999999999},
        {"zero at the diamond cap", RT::Dia, false, 9999, 0, 9999},
        {"negative add lowers coins without limit", RT::Coin, false, 50, -80, -30},
        {"negative add lowers diamonds without limit", RT::Dia, false, 3, -5, -2},
        {"a huge add stops at the cap", RT::Coin, false, 5, kMax, 999999999},
        {"spending more coins than held", RT::Coin, true, 20, 30, -10},
        {"spending diamonds", RT::Dia, true, 100, 30, 70},
        {"spending a negative amount has no cap", RT::Dia, true, 9999, -10, 10009},
    };
    // One scene serves all cases, since each sets its own starting amount. No frame is run: a
    // frame would turn negative diamonds in the field to 0 and spoil the cases below zero.
    GameTestScene world;
    world.Load();
    GameManager& gm = world.gm();
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool dia = c.type == RT::Dia;
        (dia ? gm._dia : gm._coin) = c.before;
        // The cap belongs to the add call. Spending -10 from 9999 diamonds gives 10009, while
        // adding 10 to 9995 stops at 9999.
        if (c.decrease)
            gm.DecreaseResourceVolue(c.type, c.vol);
        else
            gm.ChangeResourceVolue(c.type, c.vol);
        // Field, stored text and label are compared right after the call, so all three must be
        // updated within it.
        EXPECT_EQ(dia ? gm._dia : gm._coin, c.after);
        EXPECT_EQ(world.store().GetString(dia ? "count_dia" : "count_coin"), std::to_string(c.after));
        EXPECT_EQ((dia ? gm._diaText : gm._coinText)->text, std::to_string(c.after));
    }
}

// The shop slot of the tank and the tank achievement line are made stale on purpose, so
// a refresh shows in their buttons.
struct Stale {
    explicit Stale(GameManager& gm) : gm(gm) {
        // Writing the fields directly bypasses the refresh, so the buttons keep their old state
        // until the manager recomputes them. A million coins pays for the tank's next level, and
        // achievement level 0 is behind tank level 1.
        gm._coin = 1000000;
        gm._lv_tank_achievement = 0;  // claimable once recomputed
    }
    bool shopRefreshed() const { return gm._shopItemButtons[0]->interactable(); }
    bool achievementsRefreshed() const { return gm._achievementButtons[0]->interactable(); }
    GameManager& gm;
};

TEST(GameManagerCurrency, CoinChangesRefreshTheShopAndDiamondChangesBothMenus) {
    struct Case {
        const char* what;
        RT type;
        bool decrease;
        bool shop;
        bool achievements;
    };
    const Case cases[] = {
        {"coins added", RT::Coin, false, true, false},  {"coins spent", RT::Coin, true, true, false},
        {"diamonds added", RT::Dia, false, true, true}, {"diamonds spent", RT::Dia, true, true, true},
        {"no currency", RT::None, false, false, false}, {"no currency spent", RT::None, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, because a button that one case has refreshed would stay
        // enabled and make the next case pass for nothing.
        GameTestScene world;
        world.Load();
        world.Frames(1);  // Start: the menus show the first-run state
        GameManager& gm = world.gm();
        // The slot must start closed; only then does an enabled button afterwards prove that a
        // refresh took place.
        ASSERT_FALSE(gm._shopItemButtons[0]->interactable());
        Stale stale(gm);
        const int64_t dia = gm._dia;
        const std::string storedCoin = world.store().GetString("count_coin");
        if (c.decrease)
            gm.DecreaseResourceVolue(c.type, 0);
        else
            gm.ChangeResourceVolue(c.type, 0);
        EXPECT_EQ(stale.shopRefreshed(), c.shop);
        EXPECT_EQ(stale.achievementsRefreshed(), c.achievements);
        if (c.type == RT::None) {
            EXPECT_EQ(gm._dia, dia);
            // The field already holds the million coins set by hand. The store still having the
            // old text shows that no coin write happened for this type.
            EXPECT_EQ(world.store().GetString("count_coin"), storedCoin);
        }
    }
}

}  // namespace
