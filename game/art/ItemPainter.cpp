/*
 * Paints the small battlefield pictures from shapes and gradients, with no image files involved.
 * Each function that returns a bitmap makes its own, opens a canvas on it and paints from back to
 * front, so a later shape covers an earlier one and the order of the calls is part of the picture.
 * BulletShape gives shells and rockets their common outline. DrawCoin and DrawGem work from a
 * centre and a radius on a canvas they are handed, which lets the icons, the pickups and the boxes
 * share one coin and one gem. Nothing is kept between calls.
 */
#include "game/art/ItemPainter.h"

#include <cmath>

#include "game/art/PaintKit.h"
#include "game/art/StrokeFont.h"

using namespace paintkit;

namespace {

// A bullet-shaped body pointing right, from x0 to x1 around y, radius r.
Path BulletShape(float x0, float x1, float y, float r) {
    Path p;
    // The straight sides run from x0 + 0.4r to x1 - 2.2r, so the body has to be longer than 2.6r
    // or the outline folds back on itself. The rocket, with r = 3.6, needs more than 9.4 units and
    // has about 40.
    p.MoveTo(x0 + r * 0.4f, y - r)
        .LineTo(x1 - r * 2.2f, y - r)
        .QuadTo(x1, y - r * 0.9f, x1, y)
        .QuadTo(x1, y + r * 0.9f, x1 - r * 2.2f, y + r)
        .LineTo(x0 + r * 0.4f, y + r)
        .QuadTo(x0, y + r, x0, y)
        .QuadTo(x0, y - r, x0 + r * 0.4f, y - r)
        .Close();
    return p;
}

}  // namespace

Bitmap ItemPainter::Shell(bool big) {
    const int w = big ? 72 : 44, h = big ? 36 : 22;
    Bitmap bmp(w, h);
    Canvas c(bmp);
    // The centre line and the radius follow from the height: 18 and 8.64 for the big shell, 11 and
    // 5.28 for the small one. Nearly everything below is a fraction of w, y or r, so one recipe
    // serves both sizes.
    const float y = float(h) / 2, r = float(h) * 0.24f;
    const Color hot = big ? C(0xFF5A3C) : C(0xFFB02E);
    // Glow trail behind, then the hot slug with a white core.
    c.FillEllipse(float(w) * 0.45f, y, float(w) * 0.45f, float(h) * 0.45f,
                  Paint::Radial({float(w) * 0.6f, y}, float(w) * 0.5f, WithAlpha(hot, 0.55f), WithAlpha(hot, 0)));
    // The tail widens from half the radius at the left to the full radius at mid-width, and gains
    // opacity on the way. Its hard right end at 0.5w stays hidden, because the slug painted next
    // starts at 0.32w.
    c.FillPolygon({{2, y - r * 0.5f}, {float(w) * 0.5f, y - r}, {float(w) * 0.5f, y + r}, {2, y + r * 0.5f}},
                  Paint::Horizontal(2, WithAlpha(hot, 0), float(w) * 0.5f, WithAlpha(Shade(hot, 0.4f), 0.9f)));
    c.FillOutlined(BulletShape(float(w) * 0.32f, float(w) - 3, y, r),
                   Paint::Horizontal(float(w) * 0.3f, hot, float(w), C(0xFFF6C8)), Shade(hot, -0.45f), 2);
    c.FillEllipse(float(w) * 0.66f, y - r * 0.35f, float(w) * 0.2f, r * 0.3f, Color::White(0.85f));
    return bmp;
}

Bitmap ItemPainter::Rocket(bool big) {
    const int w = big ? 84 : 56, h = big ? 28 : 18;
    // The rocket is laid out 18 units high and scaled to the bitmap: s is 1 for the small one and
    // 28 / 18 = 1.56 for the big one.
    const float s = float(h) / 18.f;
    Bitmap bmp(w, h);
    Canvas c(bmp);
    c.transform = engine::Affine2D::Scale(s, s);
    // Width in design units, needed because the two bitmaps differ in proportion: 56 for the small
    // rocket, 84 / 1.56 = 54 for the big one. Nose and band are placed back from len, so both end
    // just inside the right edge.
    const float len = float(w) / s, y = 9;
    // Flame, fins, body, nose.
    c.FillPolygon({{0, y}, {14, y - 4}, {14, y + 4}}, Paint::Horizontal(0, WithAlpha(C(0xFFD23C), 0), 14, C(0xFF7A22)));
    c.FillEllipse(14, y, 5, 3, C(0xFFF2A0));
    // The fins span 8 units either side of the axis, leaving 1 of the 9 for the outline. The body
    // painted next hides their middle, so they appear as two separate fins.
    c.FillOutlined(Path().Polygon({{15, y - 8}, {24, y - 3}, {24, y + 3}, {15, y + 8}}),
                   big ? C(0xC0302B) : C(0x4C74AE), Ink(), 1.6f);
    c.FillOutlined(BulletShape(14, len - 1, y, 3.6f), ToonStyle::Cylinder(C(0xE8EAEE), y - 3.6f, y + 3.6f), Ink(),
                   1.6f);
    // The band ends at len - 10, before the nose starts to curve at about len - 8.9, and its
    // half-height of 3.4 keeps it inside the body's 3.6.
    c.FillRect(len - 13, y - 3.4f, 3, 6.8f, big ? C(0xC0302B) : C(0x4C74AE));
    return bmp;
}

Bitmap ItemPainter::MuzzleFlash() {
    Bitmap bmp(72, 48);
    Canvas c(bmp);
    c.FillEllipse(30, 24, 30, 20, Paint::Radial({20, 24}, 34, WithAlpha(C(0xFFE27A), 0.7f), WithAlpha(C(0xFF9A2E), 0)));
    Path star;
    // The points mirror around y = 24, but the right one reaches x = 70 while the body sits near x
    // = 30, so the flash leans to the right. The gradient's centre at x = 22 keeps the white heat
    // at the left end.
    star.Polygon({{4, 24}, {26, 14}, {30, 2}, {38, 16}, {70, 24}, {38, 32}, {30, 46}, {26, 34}});
    c.Fill(star, Paint::Radial({22, 24}, 44, C(0xFFFFFF), C(0xFF9A2E)));
    c.FillEllipse(24, 24, 12, 7, Color::White(0.95f));
    return bmp;
}

Bitmap ItemPainter::GunSmoke() {
    Bitmap bmp(72, 64);
    Canvas c(bmp);
    // Each row is a centre x, a centre y and a radius. Later rows overlap earlier ones, so
    // reordering them changes which puff is in front.
    const float puffs[][3] = {{22, 38, 15}, {40, 30, 18}, {54, 40, 13}, {33, 46, 12}, {46, 20, 11}};
    for (const auto& p : puffs) {
        // The gradient's centre is moved up and left by a share of the radius, which lights every
        // puff from the same side whatever its size.
        c.FillCircle(p[0], p[1], p[2],
                     Paint::Radial({p[0] - p[2] * 0.35f, p[1] - p[2] * 0.4f}, p[2] * 1.3f,
                                   WithAlpha(C(0xF4F4F2), 0.95f), WithAlpha(C(0x9EA2A8), 0.9f)));
    }
    c.Halo(2, WithAlpha(C(0x6E727A), 0.5f));
    return bmp;
}

Bitmap ItemPainter::Explosion() {
    Bitmap bmp(112, 112);
    Canvas c(bmp);
    const float cx = 56, cy = 56;
    // Dark smoke behind, a jagged fireball, a hot core and flying sparks.
    const float smoke[][3] = {{34, 40, 20}, {74, 36, 22}, {80, 70, 19}, {36, 74, 18}, {56, 28, 18}};
    for (const auto& s : smoke)
        c.FillCircle(s[0], s[1], s[2], Paint::Radial({s[0], s[1]}, s[2], C(0x6A5A56), C(0x3A302E)));
    Path burst;
    // The outer points reach 48 from the centre at 56, so with half of the 3 pixel outline the
    // burst ends at about 105 of 112.
    burst.Star(cx, cy, 48, 30, 11, -70);
    c.FillOutlined(burst, Paint::Radial({cx, cy}, 48, C(0xFFC23C), C(0xE2361E)), C(0x5A1A10), 3);
    Path inner;
    // Nine points against the outer burst's eleven, and a different starting angle, keep the two
    // sets of spikes from lining up.
    inner.Star(cx, cy, 33, 22, 9, -50);
    c.Fill(inner, Paint::Radial({cx, cy}, 33, C(0xFFF8D0), C(0xFFA22E)));
    c.FillCircle(cx, cy, 14, Paint::Radial({cx, cy}, 14, C(0xFFFFFF), C(0xFFE27A)));
    const float sparks[][2] = {{10, 20}, {100, 18}, {104, 88}, {14, 96}, {56, 4}};
    for (const auto& s : sparks) ToonStyle::Twinkle(c, s[0], s[1], 6, C(0xFFE27A));
    return bmp;
}

void ItemPainter::DrawCoin(Canvas& c, float cx, float cy, float r) {
    // The floor keeps the outline visible on small coins: r = 8 would give 1.12 and is raised to
    // 1.5, while r = 18 gives 2.52.
    const float ink = std::max(1.5f, r * 0.14f);
    // The dark disc sits 0.08r low and the smaller bright face 0.04r high, which leaves 0.2r of
    // rim showing under the face and makes the coin look thick.
    c.FillOutlined(Path().Circle(cx, cy + r * 0.08f, r), C(0xC27A12), Ink(), ink);
    c.FillCircle(cx, cy - r * 0.04f, r * 0.92f,
                 Paint::Radial({cx - r * 0.35f, cy - r * 0.4f}, r * 1.4f, C(0xFFF08A), C(0xF0A81E)));
    c.Stroke(Path().Circle(cx, cy - r * 0.04f, r * 0.68f), std::max(1.f, r * 0.1f), C(0xD08A16));
    Path star;
    star.Star(cx, cy - r * 0.04f, r * 0.44f, r * 0.2f, 5);
    c.Fill(star, C(0xFFF6C0));
    c.FillEllipse(cx - r * 0.3f, cy - r * 0.5f, r * 0.32f, r * 0.16f, Color::White(0.75f));
}

void ItemPainter::DrawGem(Canvas& c, float cx, float cy, float r) {
    const float ink = std::max(1.5f, r * 0.14f);
    // The gem is 2r wide but only 1.52r tall, from 0.62r above cy to 0.9r below it, so cy is not
    // the middle of its height.
    const float top = cy - r * 0.62f, girdle = cy - r * 0.2f, tip = cy + r * 0.9f;
    const Path outline =
        Path().Polygon({{cx - r * 0.55f, top}, {cx + r * 0.55f, top}, {cx + r, girdle}, {cx, tip}, {cx - r, girdle}});
    c.FillOutlined(outline, Paint::Vertical(top, C(0x8FF3FF), tip, C(0x1E7FE0)), Ink(), ink);
    // Facets: a bright crown and two darker pavilion faces.
    c.FillPolygon({{cx - r * 0.55f, top}, {cx + r * 0.55f, top}, {cx + r * 0.4f, girdle}, {cx - r * 0.4f, girdle}},
                  C(0xC8FAFF));
    // Only the right and middle lower faces are painted. The left one, from cx - r to cx - 0.4r,
    // is the body's own gradient showing through.
    c.FillPolygon({{cx + r * 0.4f, girdle}, {cx + r, girdle}, {cx, tip}}, C(0x2E6FD0));
    c.FillPolygon({{cx - r * 0.4f, girdle}, {cx + r * 0.4f, girdle}, {cx, tip}}, C(0x4FB4F5));
    c.Line(cx - r * 0.3f, top + r * 0.12f, cx - r * 0.1f, top + r * 0.12f, std::max(1.f, r * 0.1f), Color::White(0.9f));
}

Bitmap ItemPainter::Coin(int size) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    // Raising the centre by 3% of the size offsets the 0.08r by which DrawCoin lowers the rim. For
    // size 64, r is 26.88 and the rim's centre lands at 30.08 + 2.15 = 32.23, almost the middle.
    DrawCoin(c, float(size) / 2, float(size) / 2 - float(size) * 0.03f, float(size) * 0.42f);
    return bmp;
}

Bitmap ItemPainter::Gem(int size) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    // A radius of 0.44 of the size leaves 6% free on each side for the outer half of the outline.
    DrawGem(c, float(size) / 2, float(size) / 2, float(size) * 0.44f);
    return bmp;
}

Bitmap ItemPainter::Pickup(bool dia) {
    Bitmap bmp(64, 64);
    Canvas c(bmp);
    c.FillCircle(32, 32, 30,
                 Paint::Radial({32, 32}, 30, WithAlpha(dia ? C(0x9FE8FF) : C(0xFFE27A), 0.7f), Color{1, 1, 1, 0}));
    if (dia) {
        DrawGem(c, 32, 32, 19);
    } else {
        DrawCoin(c, 32, 32, 18);
    }
    ToonStyle::Twinkle(c, 12, 14, 7, Color::White(1));
    ToonStyle::Twinkle(c, 53, 50, 5, Color::White(1));
    ToonStyle::Twinkle(c, 52, 12, 4, Color::White(0.9f));
    return bmp;
}

Bitmap ItemPainter::Box(BoxKind kind) {
    Bitmap bmp(72, 72);
    Canvas c(bmp);
    // The frame shared by all three boxes covers 6..66 across and 12..66 down. The 12 pixels above
    // it give the gift's bow its room; the sides hold the outlines.
    const float x = 6, y = 12, w = 60, h = 54;
    switch (kind) {
        case BoxKind::Coin: {
            // A banded treasure chest.
            c.FillOutlined(Path().RoundRect(x, y + 16, w, h - 16, 5), ToonStyle::Lit(C(0xB0662A), y + 16, y + h), Ink(),
                           4);
            Path lid;
            lid.MoveTo(x, y + 20)
                .LineTo(x, y + 12)
                .QuadTo(x, y, x + 12, y)
                .LineTo(x + w - 12, y)
                .QuadTo(x + w, y, x + w, y + 12)
                .LineTo(x + w, y + 20)
                .Close();
            c.FillOutlined(lid, ToonStyle::Lit(C(0xC8783A), y, y + 20), Ink(), 4);
            // Each value is a band's left edge. With a width of 6, x + w - 18 leaves the same 12
            // pixels at the right as the first band does at the left. Coming after the lid, the
            // bands cross both halves of the chest.
            for (float bx : {x + 12, x + w - 18})
                c.FillRect(bx, y + 1, 6, h - 2, ToonStyle::Lit(C(0xF2C23C), y, y + h));
            c.Line(x + 2, y + 20, x + w - 2, y + 20, 2.5f, Ink());
            c.FillOutlined(Path().RoundRect(x + w / 2 - 7, y + 16, 14, 14, 3),
                           ToonStyle::Lit(C(0xF2C23C), y + 16, y + 30), Ink(), 2.5f);
            c.FillCircle(x + w / 2, y + 23, 2.4f, Ink());
            DrawCoin(c, x + w / 2, y + h - 11, 8);
            break;
        }
        case BoxKind::Dia: {
            // A steel-framed crystal crate.
            c.FillOutlined(Path().RoundRect(x, y, w, h, 7), ToonStyle::Lit(C(0x5A4FC8), y, y + h), Ink(), 4);
            c.FillRoundRect(x + 7, y + 7, w - 14, h - 14, 4, ToonStyle::Lit(C(0x3A2F9A), y + 7, y + h - 7, 0.2f, 0.2f));
            // Only the first corner spells out its type; the loop's element type is deduced from
            // it and the other braces convert to it.
            for (const auto& corner :
                 {engine::Vec2{x + 6, y + 6}, {x + w - 6, y + 6}, {x + 6, y + h - 6}, {x + w - 6, y + h - 6}}) {
                c.FillOutlined(Path().Circle(corner.x, corner.y, 3), C(0xC8D0DC), Ink(), 1.6f);
            }
            DrawGem(c, x + w / 2, y + h / 2, 17);
            break;
        }
        case BoxKind::Random: {
            // A gift box with a ribbon and a question mark.
            c.FillOutlined(Path().RoundRect(x + 2, y + 16, w - 4, h - 16, 5),
                           ToonStyle::Lit(C(0xE23A5A), y + 16, y + h), Ink(), 4);
            c.FillOutlined(Path().RoundRect(x - 1, y + 8, w + 2, 12, 4), ToonStyle::Lit(C(0xF2557A), y + 8, y + 20),
                           Ink(), 4);
            c.FillRect(x + w / 2 - 5, y + 9, 10, h - 10, ToonStyle::Lit(C(0xFFD23C), y, y + h));
            // Side takes the values -1 and 1, drawing one loop of the bow and then its mirror
            // image. The knot follows, covering the point where they meet.
            for (int side = -1; side <= 1; side += 2) {
                Path bow;
                const float bx = x + w / 2;
                bow.MoveTo(bx, y + 8).QuadTo(bx + float(side) * 22, y - 10, bx + float(side) * 16, y + 8).Close();
                c.FillOutlined(bow, ToonStyle::Lit(C(0xFFD23C), y - 6, y + 8), Ink(), 3);
            }
            c.FillOutlined(Path().Circle(x + w / 2, y + 7, 4.5f), C(0xFFC21E), Ink(), 2.4f);
            StrokeFont::Draw(c, "?", x + w / 2, y + 25, 24, 4.6f, Color::White(1), Ink(), 2.2f);
            break;
        }
    }
    return bmp;
}
