/*
 * Feeds finger events to a TouchTracker and checks the touches it reports frame by frame. Down,
 * Move, Up and CancelAll arrive between frames; each Frame() call returns one frame's touches and
 * moves the tracker on, so the number and order of Frame() calls matter as much as the events. A
 * touch shows one phase per frame: Began first, then Moved or Stationary, then Ended or Canceled,
 * after which it is gone.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TouchTracker.h"

using engine::TouchPhase;
using platform::TouchTracker;

namespace {

// Uses up one frame, so two calls in a row look at two successive frames. With no touch it returns
// Canceled, which none of its callers expects, instead of reading an empty list.
TouchPhase Only(TouchTracker& t) {
    const auto touches = t.Frame();
    EXPECT_EQ(touches.size(), 1u);
    return touches.empty() ? TouchPhase::Canceled : touches[0].phase;
}

TEST(TouchTracker, PressHoldMoveRelease) {
    TouchTracker t;
    t.Down(0, {10, 20});
    EXPECT_EQ(Only(t), TouchPhase::Began);
    EXPECT_EQ(Only(t), TouchPhase::Stationary);
    t.Move(0, {15, 25});
    auto touches = t.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touches[0].position.x, 15);
    EXPECT_EQ(Only(t), TouchPhase::Stationary);
    t.Up(0, {30, 40});
    touches = t.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touches[0].position.y, 40);
    EXPECT_TRUE(t.Frame().empty());
    EXPECT_FALSE(t.Has(0));
}

TEST(TouchTracker, EverythingWithinOneFrameIsSpreadOverFrames) {
    TouchTracker t;
    t.Down(0, {10, 10});
    t.Move(0, {50, 50});
    t.Up(0, {60, 60});
    auto touches = t.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches[0].position.x, 10);  // where it began, not where it went
    EXPECT_TRUE(t.Has(0));
    touches = t.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touches[0].position.x, 60);
}

TEST(TouchTracker, MoveInTheFirstFrameIsReportedNext) {
    TouchTracker t;
    t.Down(0, {10, 10});
    t.Move(0, {50, 50});
    EXPECT_EQ(Only(t), TouchPhase::Began);
    EXPECT_EQ(Only(t), TouchPhase::Moved);
    EXPECT_EQ(Only(t), TouchPhase::Stationary);
}

TEST(TouchTracker, PressAgainBeforeTheEndWasSeenContinuesTheTouch) {
    TouchTracker t;
    t.Down(0, {10, 10});
    t.Up(0, {10, 10});
    // No frame has reported the release yet, so this press takes it back: no Ended follows, and
    // the shift from x 10 to 12 shows as Moved.
    t.Down(0, {12, 10});
    EXPECT_EQ(Only(t), TouchPhase::Began);
    EXPECT_EQ(Only(t), TouchPhase::Moved);
    EXPECT_EQ(Only(t), TouchPhase::Stationary);
}

TEST(TouchTracker, StrayEventsAndCancel) {
    TouchTracker t;
    t.Move(3, {1, 1});
    t.Up(3, {1, 1});
    EXPECT_TRUE(t.Frame().empty());

    t.Down(1, {1, 1});
    t.Down(2, {2, 2});
    // Uses up the Began of fingers 1 and 2, so the cancel reaches them in the very next frame.
    t.Frame();
    t.Down(4, {4, 4});
    t.CancelAll();
    auto touches = t.Frame();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(touches[1].phase, TouchPhase::Canceled);
    EXPECT_EQ(touches[2].phase, TouchPhase::Began);  // pressed this frame: cancelled next frame
    touches = t.Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 4);
    EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(t.Frame().empty());
}

}  // namespace
