/*
 * Checks that a deferred bitmap knows its size at once, runs its painter at most once, and stays
 * unpainted after a release or a painter of the wrong size.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Bitmap.h"

using engine::Bitmap;

TEST(DeferredBitmap, PaintsOnceOnFirstAskAndRefusesAnotherSize) {
    int calls = 0;
    const Bitmap b = Bitmap::Deferred(3, 2, [&calls] {
        ++calls;
        return Bitmap(3, 2, 0x11223344u);
    });
    EXPECT_EQ(b.width, 3);  // the size is there before the pixels
    EXPECT_TRUE(b.waiting());
    EXPECT_FALSE(b.hasPixels());
    EXPECT_TRUE(b.Paint());
    EXPECT_TRUE(b.Paint());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b.at(2, 1), 0x11223344u);
    b.ReleasePixels();
    EXPECT_FALSE(b.Paint());  // released for good: never painted again
    EXPECT_EQ(calls, 1);

    // A refused picture ends the wait too, and the promised size stays.
    const Bitmap wrong = Bitmap::Deferred(3, 2, [] { return Bitmap(2, 3); });
    EXPECT_FALSE(wrong.Paint());
    EXPECT_EQ(wrong.width, 3);
    EXPECT_FALSE(wrong.waiting());
}
