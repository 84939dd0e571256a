#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

using platform::FramePacer;

TEST(FramePacer, RateIsTheDisplaysCappedAtSixtyUnlessAskedForMore) {
    struct Case {
        double refresh;
        int maxFps;
        double fps;
    };
    const Case cases[] = {
        {60, 0, 60}, {144, 0, 60}, {144, 120, 120}, {144, 240, 144},
        {50, 0, 50}, {0, 0, 60},   {0, 144, 60},    {30, 60, 30},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FramePacer(c.refresh, c.maxFps, false).framesPerSecond(), c.fps)
            << c.refresh << " Hz, cap " << c.maxFps;
}

TEST(FramePacer, FramesKeepToAGridSoALateWakeIsMadeUpAndAStallStartsAfresh) {
    FramePacer p(60, 0, false);
    const double i = 1.0 / 60;
    EXPECT_DOUBLE_EQ(p.NextFrameAt(10.0, true), 10.0 + i);
    // Woke 3 ms late and worked 2 ms: the next frame is still on the grid.
    EXPECT_DOUBLE_EQ(p.NextFrameAt(10.0 + i + 0.005, false), 10.0 + 2 * i);
    // A stall of half a second: the next frame at once, then the grid from there, with
    // no burst of frames to catch up.
    EXPECT_DOUBLE_EQ(p.NextFrameAt(10.5, true), 10.5);
    EXPECT_DOUBLE_EQ(p.NextFrameAt(10.501, true), 10.5 + i);
}

TEST(FramePacer, WithVsyncAPresentedFrameIsPacedByTheDisplay) {
    FramePacer atRate(60, 0, true);
    EXPECT_DOUBLE_EQ(atRate.NextFrameAt(3.0, true), 3.0);
    // Nothing presented: no present waited, so the pacer does, a frame from the last.
    EXPECT_DOUBLE_EQ(atRate.NextFrameAt(3.001, false), 3.0 + 1.0 / 60);
    // 60 on a 144 Hz display: a little early, so the present meets the display's refresh.
    FramePacer capped(144, 0, true);
    const double at = capped.NextFrameAt(1.0, true);
    EXPECT_LT(at, 1.0 + 1.0 / 60);
    EXPECT_GT(at, 1.0 + 1.0 / 60 - 1.0 / 144);
    EXPECT_NEAR(capped.NextFrameAt(at + 0.004, true) - at, 1.0 / 60, 1e-9);  // the grid does not drift
}
