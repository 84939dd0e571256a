// The per-boss progress records: loading with its corrections, the stored rest times in
// the binary date form, and the five operations that change the records.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/BossTime.h"
#include "game/combat/TankControll.h"
#include "platform/ClockTicks.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

constexpr int64_t kHour = 3600 * BossTime::kTicksPerSecond;

TEST(BossTime, TheBinaryFormIsNegativeAndDecodesToTheSameLocalMoment) {
    struct Case {
        const char* what;
        int64_t local, offset;
    };
    const Case cases[] = {
        {"Seoul", platform::TicksFromDate(2026, 1, 1, 12, 0, 0), 9 * kHour},
        {"New York", platform::TicksFromDate(2026, 7, 4, 23, 59, 59) + 1234567, -4 * kHour},
        {"UTC", platform::TicksFromDate(2030, 2, 28), 0},
        {"UTC before year 1 (wraps)", platform::TicksFromDate(1, 1, 1, 3), 9 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t binary = BossTime::ToBinary(c.local, c.offset);
        EXPECT_LT(binary, 0);
        EXPECT_EQ(uint64_t(binary) >> 62, 2u);  // bit 63 set, bit 62 clear
        EXPECT_EQ(BossTime::FromBinary(binary, c.offset), c.local);
    }
    // Bits 0..61 hold the UTC moment.
    const int64_t local = platform::TicksFromDate(2026, 1, 1, 12);
    EXPECT_EQ(BossTime::ToBinary(local, 9 * kHour) & ((int64_t(1) << 62) - 1), local - 9 * kHour);
    // A later offset (travel, summer time) keeps the UTC moment.
    EXPECT_EQ(BossTime::FromBinary(BossTime::ToBinary(local, 9 * kHour), 10 * kHour), local + kHour);
}

// Moments beyond what the 62 bits hold are stored at the nearer end of that range instead
// of wrapping round (the end of time must not come back as the year 1), and a huge offset
// saturates on the way back.
TEST(BossTime, MomentsBeyondTheStoredRangeAreHeldAtItsEnds) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kHighest = (int64_t(1) << 62) - BossTime::kTicksPerDay;
    constexpr int64_t kLowest = 1 - BossTime::kTicksPerDay;
    struct Case {
        const char* what;
        int64_t local, offset, decoded;
    };
    const Case cases[] = {
        {"end of time", kMax, 0, kHighest},
        {"end of time, offset west", kMax, -9 * kHour, kHighest - 9 * kHour},
        {"start of time", kMin, 0, kLowest},
        {"start of time, offset east", kMin, 9 * kHour, kLowest + 9 * kHour},
        {"highest moment kept", kHighest, 0, kHighest},
        {"lowest moment kept", kLowest, 0, kLowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t binary = BossTime::ToBinary(c.local, c.offset);
        EXPECT_EQ(uint64_t(binary) >> 62, 2u);
        EXPECT_EQ(BossTime::FromBinary(binary, c.offset), c.decoded);
    }
    EXPECT_EQ(BossTime::FromBinary(BossTime::ToBinary(kMax, 0), kMax), kMax);
    EXPECT_EQ(BossTime::FromBinary(BossTime::ToBinary(kMin, 0), kMin), kMin);
}

class BossRecordTest : public testing::Test {
protected:
    void SetUp() override {
        world.Load();  // first run: the reset writes every boss key
        boss = BossButtonControll::Instance();
    }
    void Restart() {
        world.Load();
        boss = BossButtonControll::Instance();
    }
    engine::SettingsStore& store() { return world.store(); }
    GameTestScene world;
    BossButtonControll* boss = nullptr;
};

TEST_F(BossRecordTest, AFirstRunHasEveryBossLockedAtLevelOneWithoutCardAndReady) {
    ASSERT_EQ(boss->NumBosses(), 16);
    for (size_t j = 0; j < 16; ++j) {
        EXPECT_EQ(boss->bossState[j], 0);
        EXPECT_EQ(boss->bossLv[j], 1);
        EXPECT_EQ(boss->cardState[j], 0);
        EXPECT_TRUE(boss->canChallenge[j]);
    }
}

TEST_F(BossRecordTest, LoadingCorrectsLevelsThatDisagreeWithTheCardInMemoryOnly) {
    struct Case {
        int card, storedLv, loadedLv;
    };
    const Case cases[] = {{1, 1, 2}, {1, 0, 2}, {1, 4, 4}, {1, 6, 6}, {0, 4, 1}, {0, -3, 1}, {0, 1, 1}};
    for (size_t j = 0; j < std::size(cases); ++j) {
        store().SetInt("cardState" + std::to_string(j), cases[j].card);
        store().SetInt("bossLv" + std::to_string(j), cases[j].storedLv);
    }
    store().SetInt("bossState3", 1);
    Restart();
    for (size_t j = 0; j < std::size(cases); ++j) {
        SCOPED_TRACE("boss " + std::to_string(j));
        EXPECT_EQ(boss->bossLv[j], cases[j].loadedLv);
        EXPECT_EQ(boss->cardState[j], cases[j].card);
        EXPECT_EQ(store().GetInt("bossLv" + std::to_string(j)), cases[j].storedLv);
    }
    EXPECT_EQ(boss->bossState[3], 1);
    EXPECT_EQ(boss->bossState[4], 0);
}

TEST_F(BossRecordTest, ARestEndsFiveMinutesAfterSaveTimeOnTheWallClockAlsoAcrossARestart) {
    boss->SaveTime(2);
    const std::string stored = store().GetString("beforeTime2");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], '-');
    EXPECT_EQ(BossTime::Decode(world.engine(), stored), world.system().NowLocalTicks() + BossTime::kRestTicks);

    Restart();
    EXPECT_FALSE(boss->canChallenge[2]);
    EXPECT_TRUE(boss->canChallenge[1]);
    world.system().MoveClock(300);  // exactly at the end: not yet later than it
    Restart();
    EXPECT_FALSE(boss->canChallenge[2]);
    world.system().MoveClock(0.0000001);
    Restart();
    EXPECT_TRUE(boss->canChallenge[2]);
}

// A clock moved to the end of time, then far back: the rest stored at the end and the
// countdown from the start of time saturate instead of overflowing.
TEST_F(BossRecordTest, RestsAtTheEndsOfTheClockSaturate) {
    world.system().MoveClock(1e300);
    boss->SaveTime(2);
    Restart();
    EXPECT_TRUE(boss->canChallenge[2]);  // the end of time is later than any stored end
    world.system().MoveClock(-1e300);
    boss->ChallengeStateChange(2);
    world.Frames(2);  // the countdown runs from the start of time to the stored end
    EXPECT_FALSE(boss->canChallenge[2]);
    world.system().MoveClock(1e300);
    world.Frames(1);
    EXPECT_TRUE(boss->canChallenge[2]);
}

TEST_F(BossRecordTest, AStoredRestThatIsNotANumberIsLoggedAndTakenAsNone) {
    store().SetString("beforeTime7", "tomorrow");
    Restart();
    EXPECT_TRUE(boss->canChallenge[7]);
    EXPECT_TRUE(world.Logged("E beforeTime7 holds \"tomorrow\", not a time; taken as no rest pending"));
}

TEST_F(BossRecordTest, TheOperationsChangeOneRecordAndStoreItAtOnce) {
    boss->ChangeState(4);
    EXPECT_EQ(boss->bossState[4], 1);
    EXPECT_EQ(store().GetInt("bossState4"), 1);
    store().SetInt("bossState4", 0);  // an open boss is not written again
    boss->ChangeState(4);
    EXPECT_EQ(store().GetInt("bossState4"), 0);

    boss->ChallengeStateChange(5);
    EXPECT_FALSE(boss->canChallenge[5]);
    EXPECT_TRUE(boss->canChallenge[4]);

    boss->UnlockCard(6);
    EXPECT_EQ(boss->cardState[6], 1);
    EXPECT_EQ(store().GetInt("cardState6"), 1);
    boss->CardUpgrade(6);
    boss->CardUpgrade(6);
    EXPECT_EQ(boss->bossLv[6], 3);
    EXPECT_EQ(store().GetInt("bossLv6"), 3);
}

TEST_F(BossRecordTest, AnIndexOutsideTheBossesIsLoggedAndChangesNothing) {
    world.ClearLog();
    boss->ChangeState(16);
    boss->UnlockCard(-1);
    boss->CardUpgrade(99);
    boss->ChallengeStateChange(16);
    EXPECT_FALSE(store().HasKey("bossState16"));
    EXPECT_FALSE(store().HasKey("cardState-1"));
    EXPECT_TRUE(world.Logged("E ChangeState: boss 16 is outside the 16 bosses"));
    EXPECT_TRUE(world.Logged("E CardUpgrade: boss 99 is outside the 16 bosses"));
}

TEST_F(BossRecordTest, AVictoryHoldsTheTanksFireAndRemembersTheCardToDraw) {
    Restart();
    TankControll* tank = world.tank();
    ASSERT_NE(tank, nullptr);
    boss->_inBattle = true;
    boss->ShowRewordUI();
    EXPECT_FALSE(boss->_inBattle);
    EXPECT_TRUE(tank->_holdFire);
    boss->SetState(3, 2);
    EXPECT_EQ(boss->_cardIndex, 3);
    EXPECT_EQ(boss->_cardLv, 2);
}

TEST_F(BossRecordTest, ATankAboveLevel120OpensTheFirstBossAtLoading) {
    store().SetInt("lv_tank", 121);  // the inert tank never starts: the controller opens it
    Restart();
    EXPECT_EQ(boss->bossState[0], 1);
    EXPECT_EQ(store().GetInt("bossState0"), 1);
}

}  // namespace
