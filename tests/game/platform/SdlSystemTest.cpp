/*
 * Checks the SDL system service with no window behind it: locale names reduced to bare lower-case
 * language codes, a language given at construction, and local time compared with the C++ system
 * clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/ClockTicks.h"
#include "platform/sdl/SdlSystem.h"

using platform::SdlSystem;

namespace {

TEST(SdlSystem, LanguageCodes) {
    EXPECT_EQ(SdlSystem::NormalizeLanguage("ko"), "ko");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("JA"), "ja");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("ko_KR.UTF-8"), "ko");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("zh-Hans"), "zh");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("fil"), "fil");
    // "C" and "POSIX" are locale names that carry no language, so they give an empty code, as does
    // "e1" with its digit.
    EXPECT_EQ(SdlSystem::NormalizeLanguage("C"), "");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("C.UTF-8"), "");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("POSIX"), "");
    EXPECT_EQ(SdlSystem::NormalizeLanguage("e1"), "");
    EXPECT_EQ(SdlSystem::NormalizeLanguage(""), "");
}

TEST(SdlSystem, OverrideWinsOverTheDevice) {
    SdlSystem sys(nullptr, "JA", false);
    EXPECT_EQ(sys.Language(), "ja");
    sys.SetResolution(576, 1024, true);  // no window: only recorded
    ASSERT_TRUE(sys.resolution().has_value());
    EXPECT_TRUE(sys.resolution()->fullscreen);
}

TEST(SdlSystem, LocalTicksAreUtcPlusTheOffset) {
    SdlSystem sys(nullptr, "", false);
    using namespace std::chrono;
    // Whole Unix seconds scaled to ticks and shifted by kUnixEpochTicks, to count from the same
    // origin as NowLocalTicks().
    const int64_t utc =
        platform::kUnixEpochTicks +
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count() * platform::kTicksPerSecond;
    const int64_t offset = sys.UtcOffsetTicks();
    EXPECT_EQ(offset % (15 * 60 * platform::kTicksPerSecond), 0);  // zones are whole quarter hours
    EXPECT_LE(std::abs(offset), 14 * 3600 * platform::kTicksPerSecond);
    // The minute of slack absorbs the dropped fraction of a second and the time between the clock
    // reads.
    EXPECT_NEAR(double(sys.NowLocalTicks() - offset - utc), 0.0, 60.0 * platform::kTicksPerSecond);
}

}  // namespace
