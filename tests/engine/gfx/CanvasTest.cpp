#include "engine/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Bitmap;
using engine::Canvas;
using engine::Color;
using engine::Path;

namespace {

int A(const Bitmap& b, int x, int y) { return int(b.at(x, y) & 0xFF); }
int R(const Bitmap& b, int x, int y) { return int(b.at(x, y) >> 24); }
int G(const Bitmap& b, int x, int y) { return int((b.at(x, y) >> 16) & 0xFF); }

}  // namespace

TEST(Canvas, EdgesCoverPartialPixelsExactlyAcrossAndNothingBeyond) {
    Bitmap b(20, 10);
    Canvas c(b);
    c.FillRect(10.5f, 0, 5, 10, Color::White());
    EXPECT_EQ(A(b, 9, 5), 0);
    EXPECT_NEAR(A(b, 10, 5), 128, 2);
    for (int x = 11; x <= 14; ++x) EXPECT_EQ(A(b, x, 5), 255);
    EXPECT_NEAR(A(b, 15, 5), 128, 2);
    EXPECT_EQ(A(b, 16, 5), 0);
}

TEST(Canvas, TransformMovesShapesAndShapesOutsideAreClipped) {
    Bitmap b(20, 20);
    Canvas c(b);
    c.transform = engine::Affine2D::Translate(10, 10);
    c.FillRect(0, 0, 4, 4, Color::White());
    c.FillRect(-100, -100, 50, 50, Color::White());  // wholly outside: nothing, no crash
    c.FillRect(8, 8, 100, 100, Color::White());      // runs off the edge
    EXPECT_EQ(A(b, 11, 11), 255);
    EXPECT_EQ(A(b, 9, 9), 0);
    EXPECT_EQ(A(b, 19, 19), 255);
    EXPECT_EQ(A(b, 0, 0), 0);
}

TEST(Canvas, EvenOddCutsHolesWhereNonZeroFills) {
    Path ring;
    ring.Circle(10, 10, 8).Circle(10, 10, 4);  // both contours wind the same way
    Bitmap even(20, 20), nonzero(20, 20);
    Canvas(even).Fill(ring, Color::White(), Canvas::FillRule::EvenOdd);
    Canvas(nonzero).Fill(ring, Color::White());
    EXPECT_EQ(A(even, 10, 10), 0);
    EXPECT_EQ(A(even, 10, 3), 255);
    EXPECT_EQ(A(nonzero, 10, 10), 255);
}

TEST(Canvas, BlendModesCompositeAsNamed) {
    const uint32_t red = 0xFF0000FF, clear = 0;
    const struct {
        Canvas::Blend mode;
        uint32_t start;
        int r, g, a;
    } kCases[] = {
        {Canvas::Blend::Over, red, 255, 128, 255},      // half white over red: pink
        {Canvas::Blend::Over, clear, 255, 255, 128},    // over nothing: half white
        {Canvas::Blend::Atop, red, 255, 128, 255},      // inside what is there
        {Canvas::Blend::Atop, clear, 0, 0, 0},          // nothing there: nothing painted
        {Canvas::Blend::Behind, red, 255, 0, 255},      // an opaque pixel hides it
        {Canvas::Blend::Behind, clear, 255, 255, 128},  // nothing in front: it shows
        {Canvas::Blend::Erase, red, 255, 0, 128},       // half the alpha removed
    };
    for (const auto& k : kCases) {
        Bitmap b(4, 4, k.start);
        Canvas c(b);
        c.blend = k.mode;
        c.FillRect(0, 0, 4, 4, Color::White(0.5f));
        SCOPED_TRACE(int(k.mode));
        EXPECT_NEAR(A(b, 1, 1), k.a, 1);
        if (k.a > 0) {
            EXPECT_NEAR(R(b, 1, 1), k.r, 1);
            EXPECT_NEAR(G(b, 1, 1), k.g, 1);
        }
    }
}

TEST(Canvas, StrokesHaveTheirWidthAndRoundCaps) {
    Bitmap b(40, 20);
    Canvas c(b);
    c.Line(8, 10, 30, 10, 4, Color::White());
    EXPECT_EQ(A(b, 15, 8), 255);
    EXPECT_EQ(A(b, 15, 11), 255);
    EXPECT_EQ(A(b, 15, 6), 0);
    EXPECT_EQ(A(b, 15, 13), 0);
    EXPECT_GT(A(b, 6, 9), 200);  // the cap reaches half the width past the end
    EXPECT_EQ(A(b, 3, 10), 0);
    EXPECT_EQ(A(b, 7, 7), 0);  // and is round: the corner stays clear
}

TEST(Canvas, OutlinesShowHalfTheirWidthOutsideTheFill) {
    Bitmap b(40, 40);
    Canvas c(b);
    c.FillOutlined(Path().Circle(20, 20, 10), engine::Hex(0x00FF00), engine::Hex(0xFF0000), 6);
    EXPECT_EQ(G(b, 20, 20), 255);  // fill inside
    EXPECT_EQ(G(b, 20, 12), 255);  // fill reaches the shape's edge
    EXPECT_EQ(R(b, 20, 8), 255);   // outline just outside it
    EXPECT_EQ(A(b, 20, 5), 0);     // and no further than 3 pixels
}

TEST(Canvas, HaloGrowsTheSilhouetteBehindIt) {
    Bitmap b(20, 20);
    Canvas c(b);
    c.FillRect(8, 8, 4, 4, Color::White());
    c.Halo(2, engine::Hex(0xFF0000));
    EXPECT_EQ(b.at(9, 9), 0xFFFFFFFFu);  // the shape stays in front
    EXPECT_EQ(R(b, 6, 9), 255);
    EXPECT_EQ(G(b, 6, 9), 0);
    EXPECT_EQ(A(b, 6, 9), 255);
    EXPECT_EQ(A(b, 5, 9), 0);
}

TEST(Canvas, GradientsRunBetweenTheirEnds) {
    Bitmap b(100, 4);
    Canvas c(b);
    c.FillRect(0, 0, 100, 4, engine::Paint::Horizontal(0, engine::Hex(0x000000), 100, engine::Hex(0xFF0000)));
    EXPECT_LT(R(b, 0, 1), 4);
    EXPECT_NEAR(R(b, 50, 1), 128, 3);
    EXPECT_GT(R(b, 99, 1), 251);
}
