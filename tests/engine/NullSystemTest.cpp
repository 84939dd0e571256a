#include <gtest/gtest.h>

#include <limits>

#include "platform/null/NullSystem.h"

using platform::kTicksPerSecond;
using platform::NullSystem;
using platform::TicksFromDate;
using platform::TicksFromSeconds;

namespace {

struct DateCase {
    int y, mo, d, h, mi, s;
    int64_t ticks;
};

class DateTicks : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTicks, CountFromYearOne) {
    const DateCase& c = GetParam();
    EXPECT_EQ(TicksFromDate(c.y, c.mo, c.d, c.h, c.mi, c.s), c.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    KnownDates, DateTicks,
    ::testing::Values(DateCase{1, 1, 1, 0, 0, 0, 0}, DateCase{1, 1, 2, 0, 0, 0, 864'000'000'000},
                      DateCase{1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
                      DateCase{2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
                      // Leap day of a century leap year, then the day after it.
                      DateCase{2000, 2, 29, 0, 0, 0, 630'822'816'000'000'000 + 59 * 864'000'000'000},
                      DateCase{2000, 3, 1, 0, 0, 0, 630'822'816'000'000'000 + 60 * 864'000'000'000},
                      // 1900 is no leap year: 1900-03-01 is 59 days after 1900-01-01.
                      DateCase{1900, 3, 1, 0, 0, 0, TicksFromDate(1900, 1, 1) + 59 * 864'000'000'000},
                      DateCase{2026, 1, 1, 12, 0, 0, 639'028'224'000'000'000 + 432'000'000'000},
                      DateCase{9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000}));

TEST(NullSystem, ClockStandsAtTheBaseUntilMoved) {
    NullSystem sys;
    EXPECT_EQ(sys.NowLocalTicks(), TicksFromDate(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(sys.NowLocalTicks(), sys.NowLocalTicks());
    sys.MoveClock(300);
    EXPECT_EQ(sys.NowLocalTicks(), TicksFromDate(2026, 1, 1, 12, 5, 0));
    sys.MoveClock(-3600.5);
    EXPECT_EQ(sys.NowLocalTicks(), TicksFromDate(2026, 1, 1, 11, 5, 0) - 5'000'000);
    // A new base keeps the moves made so far.
    sys.SetBaseLocalTicks(TicksFromDate(2030, 6, 1));
    EXPECT_EQ(sys.NowLocalTicks(), TicksFromDate(2030, 6, 1) + sys.movedTicks());
}

TEST(NullSystem, SmallMovesAddUpWithoutDrift) {
    NullSystem sys;
    for (int i = 0; i < 600; ++i) sys.MoveClock(1.0 / 60);
    EXPECT_EQ(sys.movedTicks(), 600 * 166'667);  // each frame rounds to the nearest tick
    for (int i = 0; i < 10; ++i) sys.MoveClock(0.1);
    for (int i = 0; i < 10; ++i) sys.MoveClock(-0.1);
    EXPECT_EQ(sys.movedTicks(), 600 * 166'667);
}

// `clock +1e300` once wrapped the tick count round (signed overflow): the clock now stops
// at the ends of the range, and a move back from an end counts from there.
TEST(NullSystem, HugeMovesStopTheClockAtTheEndsOfTheTickRange) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    NullSystem sys;
    sys.MoveClock(1e300);
    EXPECT_EQ(sys.NowLocalTicks(), kMax);
    sys.MoveClock(9.3e11);  // a second move past the end stays there
    EXPECT_EQ(sys.NowLocalTicks(), kMax);
    sys.MoveClock(-1);
    EXPECT_EQ(sys.NowLocalTicks(), kMax - kTicksPerSecond);
    sys.MoveClock(-1e300);
    EXPECT_EQ(sys.NowLocalTicks(), kMin);
    sys.MoveClock(-1e18);
    EXPECT_EQ(sys.NowLocalTicks(), kMin);
    sys.MoveClock(2);
    EXPECT_EQ(sys.NowLocalTicks(), kMin + 2 * kTicksPerSecond);
    EXPECT_EQ(TicksFromSeconds(9.3e11), kMax);  // 9.3e18 ticks: just past the range
    EXPECT_EQ(TicksFromSeconds(-9.3e11), kMin);
}

TEST(NullSystem, LanguageOffsetAndScreenRequests) {
    NullSystem sys;
    EXPECT_EQ(sys.Language(), "en");
    sys.SetLanguage("");
    EXPECT_EQ(sys.Language(), "");
    EXPECT_EQ(sys.UtcOffsetTicks(), 0);
    sys.SetUtcOffsetTicks(9 * 3600 * platform::kTicksPerSecond);
    EXPECT_EQ(sys.UtcOffsetTicks(), 324'000'000'000);

    EXPECT_FALSE(sys.keepScreenOn().has_value());
    EXPECT_FALSE(sys.resolution().has_value());
    sys.KeepScreenOn(true);
    sys.SetResolution(576, 1024, true);
    EXPECT_EQ(sys.keepScreenOn(), true);
    ASSERT_TRUE(sys.resolution().has_value());
    EXPECT_EQ(sys.resolution()->width, 576);
    EXPECT_EQ(sys.resolution()->height, 1024);
    EXPECT_TRUE(sys.resolution()->fullscreen);
}

}  // namespace
