/*
 * Checks how a unit quad is cut into pieces when its texture is scrolled and only part of its
 * width is filled. Each case calls Split with an offset and a fill amount, checks the number of
 * pieces, and often compares their corners through ExpectPiece. The count is asserted before a
 * piece is indexed, since a shorter result would otherwise be read out of range.
 */
#include <gtest/gtest.h>

#include "platform/sdl/QuadPieces.h"

using platform::QuadPiece;
using platform::QuadPieces;

namespace {

void ExpectPiece(const QuadPiece& p, std::array<float, 8> want) {
    const std::array<float, 8> got{p.dstX0, p.dstY0, p.dstX1, p.dstY1, p.srcX0, p.srcY0, p.srcX1, p.srcY1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "field " << i;
}

TEST(QuadPieces, WholeQuad) {
    const auto pieces = QuadPieces::Split({0, 0}, 1);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPiece(pieces[0], {0, 0, 1, 1, 0, 0, 1, 1});
    EXPECT_EQ(QuadPieces::Split({3, -7}, 1).size(), 1u);  // whole turns wrap to nothing
}

TEST(QuadPieces, ScrollSplitsAtTheSeam) {
    auto pieces = QuadPieces::Split({0.25f, 0}, 1);
    ASSERT_EQ(pieces.size(), 2u);
    // Source 0.25 lands on the left edge, so the texture runs out at 1 - 0.25 = 0.75 and the
    // second piece restarts at source 0.
    ExpectPiece(pieces[0], {0, 0, 0.75f, 1, 0.25f, 0, 1, 1});
    ExpectPiece(pieces[1], {0.75f, 0, 1, 1, 0, 0, 0.25f, 1});
    // Negative offsets wrap the same way: -0.75 is 0.25.
    pieces = QuadPieces::Split({-0.75f, 0}, 1);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPiece(pieces[0], {0, 0, 0.75f, 1, 0.25f, 0, 1, 1});
    // v up: +0.25 shows the texture's bottom quarter at the top of the quad.
    pieces = QuadPieces::Split({0, 0.25f}, 1);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPiece(pieces[0], {0, 0, 1, 0.25f, 0, 0.75f, 1, 1});
    ExpectPiece(pieces[1], {0, 0.25f, 1, 1, 0, 0, 1, 0.75f});
    EXPECT_EQ(QuadPieces::Split({0.5f, 0.5f}, 1).size(), 4u);
}

TEST(QuadPieces, FillCutsFromTheLeft) {
    auto pieces = QuadPieces::Split({0, 0}, 0.3f);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPiece(pieces[0], {0, 0, 0.3f, 1, 0, 0, 0.3f, 1});
    EXPECT_TRUE(QuadPieces::Split({0, 0}, 0).empty());
    EXPECT_TRUE(QuadPieces::Split({0, 0}, -1).empty());
    EXPECT_EQ(QuadPieces::Split({0, 0}, 2).size(), 1u);
    // With a scroll, the second piece is cut or dropped.
    pieces = QuadPieces::Split({0.25f, 0}, 0.9f);
    ASSERT_EQ(pieces.size(), 2u);
    // The fill edge 0.9 lies 0.15 past the seam at 0.75, so this piece keeps source 0 to 0.15.
    ExpectPiece(pieces[1], {0.75f, 0, 0.9f, 1, 0, 0, 0.15f, 1});
    pieces = QuadPieces::Split({0.25f, 0}, 0.5f);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPiece(pieces[0], {0, 0, 0.5f, 1, 0.25f, 0, 0.75f, 1});
}

}  // namespace
