/*
 * Paints the large backdrops and the logos, each into a new bitmap, from back to front. The hill
 * and ground pictures have to repeat sideways without a visible seam. RidgeLine therefore ends at
 * the height it began, and shapes that might cross a side edge go through Wrapped, which draws
 * them again on the other side. Ridge turns such a line into filled land, for the hills and for
 * the title's silhouette. Shells, the crossed pair of rounds, is shared by the title emblem and
 * the game logo.
 */
#include "game/art/ScenePainter.h"

#include <array>
#include <cmath>
#include <vector>

#include "game/art/PaintKit.h"
#include "game/art/StrokeFont.h"
#include "game/art/TankPainter.h"

using namespace paintkit;

namespace {

// A hill line of summed sines whose periods divide the tile, so it repeats exactly.
std::vector<Vec2> RidgeLine(float w, float base, float amp, float phase, int k1, int k2) {
    // The 65 points include both edges. At i = 64, t is a full turn, so with whole k1 and k2 both
    // sines return to their value at i = 0. The weights 0.6 and 0.4 add up to 1, which keeps the
    // line within amp of base: 60 and 34 give y between 26 and 94.
    std::vector<Vec2> pts;
    for (int i = 0; i <= 64; ++i) {
        const float x = w * float(i) / 64, t = x / w * 2 * engine::kPi;
        pts.push_back(
            {x, base - amp * (0.6f * std::sin(float(k1) * t + phase) + 0.4f * std::sin(float(k2) * t + phase * 2.3f))});
    }
    return pts;
}

// The land under a ridge line, down to y = h.
Path Ridge(float w, float h, float base, float amp, float phase, int k1, int k2) {
    std::vector<Vec2> pts = RidgeLine(w, base, amp, phase, k1, k2);
    // The ridge runs left to right, so the right-hand corner has to come first; swapping the two
    // would make the sides cross.
    pts.push_back({w, h});
    pts.push_back({0, h});
    return Path().Polygon(pts);
}

// Lays a disc of colour a, then paints every second slice in b. The number of rays should be even:
// with an odd count the first and last slices are both painted and merge into one wide ray. 24
// rays give 15 degree slices, 12 of them painted.
void Starburst(Canvas& c, float cx, float cy, float r, int rays, Color a, Color b) {
    c.FillCircle(cx, cy, r, a);
    for (int i = 0; i < rays; ++i) {
        const float step = 360.f / float(rays);
        if (i % 2 == 0) c.Fill(Path().Pie(cx, cy, r, float(i) * step, float(i) * step + step), b);
    }
}

}  // namespace

Bitmap ScenePainter::Sky() {
    Bitmap bmp(256, 256);
    Canvas c(bmp);
    c.FillRect(0, 0, 256, 256, Paint::Vertical(0, C(0x2F7FD8), 256, C(0xBFEAFF)));
    c.FillCircle(196, 170, 90, Paint::Radial({196, 170}, 90, Color::White(0.35f), Color::White(0)));
    return bmp;
}

Bitmap ScenePainter::Cloud() {
    Bitmap bmp(160, 80);
    Canvas c(bmp);
    Path p;
    // The puffs and the flat base form one path, so a single gradient shades the whole cloud. It
    // runs from 4, the top of the middle puff (32 - 28), to 70, the bottom of the base (44 + 26).
    p.Circle(46, 44, 24).Circle(76, 32, 28).Circle(108, 44, 22).RoundRect(22, 44, 116, 26, 13);
    c.FillOutlined(p, Paint::Vertical(4, Color::White(1), 70, C(0xD8ECF8)), WithAlpha(C(0x8FB8D8), 0.9f), 4);
    ToonStyle::Gloss(c, 70, 20, 16, 5, 0.6f);
    return bmp;
}

Bitmap ScenePainter::HillsFar() {
    // 512 x 123 keeps the 10 x 2.4 shape the layer is shown at: 512 * 0.24 = 122.88. HillsNear
    // (81.92, so 82) and Ground (358.4, so 358) get their heights the same way.
    const float w = 512, h = 123;
    Bitmap bmp{int(w), int(h)};
    Canvas c(bmp);
    c.Fill(Ridge(w, h, 60, 34, 0.4f, 2, 5), Paint::Vertical(20, C(0xA8CFE6), h, C(0x86B6D4)));
    // The stroke must be given the same numbers as the fill or it leaves the edge of the land. It
    // follows the bare ridge, without the bottom corners, so no line runs down the tile's sides to
    // show up at every repeat.
    c.Stroke(Path().Polygon(RidgeLine(w, 60, 34, 0.4f, 2, 5), false), 2, WithAlpha(C(0x6A98BC), 0.8f));
    return bmp;
}

Bitmap ScenePainter::HillsNear() {
    const float w = 512, h = 82;
    Bitmap bmp{int(w), int(h)};
    Canvas c(bmp);
    const float base = 52, amp = 12, phase = 1.7f;
    c.Fill(Ridge(w, h, base, amp, phase, 3, 7), Paint::Vertical(30, C(0x74BE6E), h, C(0x4E9A52)));
    c.Stroke(Path().Polygon(RidgeLine(w, base, amp, phase, 3, 7), false), 2.5f, WithAlpha(C(0x2E6A36), 0.7f));
    // Round trees along the ridge.
    for (float x = 20; x < w; x += 46) {
        const float t = x / w * 2 * engine::kPi;
        // This repeats RidgeLine's formula, including the 3 and 7 passed above, to find the ground
        // under the tree. A change to either has to be made in both places or the trees float. The
        // 5 sinks the foot a little below the ridge.
        const float y = base - amp * (0.6f * std::sin(3 * t + phase) + 0.4f * std::sin(7 * t + phase * 2.3f)) + 5;
        // The size varies from 8 up to just under 12 and depends on x alone, so each run paints
        // the same trees: x = 20 gives 11.4, x = 66 gives 8.42.
        const float r = 8 + std::fmod(x * 0.37f, 4.f);
        Wrapped(w, x, r + 2, [&](float dx) {
            c.FillRect(x + dx - 1.5f, y - 2, 3, 9, C(0x5A4030));
            c.FillOutlined(Path().Circle(x + dx, y - r, r), ToonStyle::Lit(C(0x3E8E46), y - 2 * r, y, 0.25f, 0.2f),
                           C(0x2A5A30), 2);
        });
    }
    return bmp;
}

Bitmap ScenePainter::Ground() {
    const float w = 512, h = 358;
    Bitmap bmp{int(w), int(h)};
    Canvas c(bmp);
    c.FillRect(0, 8, w, h - 8, Paint::Vertical(8, C(0xB07A40), h, C(0x5A3618)));
    for (float y : {70.f, 150.f, 250.f}) c.FillRect(0, y, w, 4, WithAlpha(C(0x5A3A1C), 0.45f));
    // Stones as centre x, centre y and radius. They are drawn 1.4 radii wide to each side, hence
    // the slightly larger reach of 1.5 handed to Wrapped.
    for (const auto& s : std::vector<std::array<float, 3>>{{40, 52, 6},
                                                           {130, 110, 5},
                                                           {210, 44, 5},
                                                           {300, 128, 8},
                                                           {380, 62, 4},
                                                           {470, 100, 6},
                                                           {90, 200, 7},
                                                           {250, 220, 5},
                                                           {420, 190, 6},
                                                           {170, 300, 8},
                                                           {360, 310, 6}}) {
        Wrapped(w, s[0], s[2] * 1.5f, [&](float dx) {
            c.FillOutlined(Path().Ellipse(s[0] + dx, s[1], s[2] * 1.4f, s[2]),
                           ToonStyle::Lit(C(0x9A8A7A), s[1] - s[2], s[1] + s[2]), C(0x4A3A2A), 2);
        });
    }
    // Grass: a band with a wavy lower edge and tufts along the top.
    std::vector<Vec2> grass{{-4, 6}};
    // Points lie 16 pixels apart and alternate between 24 and 29 in depth. With an even number of
    // steps both tile edges get 24, so the wave carries on across the seam.
    for (int i = 0; i <= 32; ++i) grass.push_back({w * float(i) / 32, 24 + (i % 2 ? 5.f : 0.f)});
    grass.push_back({w + 4, 6});
    c.FillOutlined(Path().Polygon(grass), Paint::Vertical(6, C(0x8ED85A), 28, C(0x4FA83E)), C(0x2E6A26), 3);
    // 512 / 16 gives exactly 32 tufts, the last ending at x = 510, so none needs wrapping. Their
    // tips vary between y = 1 and just under 6. The strip painted next covers their feet.
    for (float x = 6; x < w; x += 16) c.FillPolygon({{x, 9}, {x + 4, 1 + std::fmod(x, 5.f)}, {x + 8, 9}}, C(0x6FC24A));
    c.FillRect(0, 7, w, 4, C(0x9EE86A));
    return bmp;
}

Bitmap ScenePainter::TitleBackground() {
    Bitmap bmp(360, 640);
    Canvas c(bmp);
    c.FillRect(0, 0, 360, 640, Paint::Vertical(0, C(0x2A1E5C), 640, C(0xE2473A)));
    // The lowered opacity is for the rays only and has to be put back before the glow. The first
    // colour is fully transparent, so just the orange slices show. The radius of 520 exceeds the
    // 430 or so to the farthest corner, so the rays leave the picture on all sides.
    c.opacity = 0.35f;
    Starburst(c, 180, 250, 520, 24, Color{0, 0, 0, 0}, C(0xFFB03C));
    c.opacity = 1;
    c.FillCircle(180, 250, 200,
                 Paint::Radial({180, 250}, 200, WithAlpha(C(0xFFE27A), 0.6f), WithAlpha(C(0xFFE27A), 0)));
    // Battlefield silhouette at the bottom.
    c.Fill(Ridge(360, 640, 540, 24, 0.8f, 2, 5), C(0x2A1838));
    c.FillRect(0, 590, 360, 50, C(0x1C1026));
    return bmp;
}

void ScenePainter::Shells(Canvas& c, float cx, float cy, float len) {
    const float x0 = cx - len / 2, r = len * 0.09f;
    Path shell;
    // One shell is outlined lying flat around (cx, cy), then painted twice, turned 35 degrees each
    // way about that point. The second lies over the first. Transformed restores the canvas after
    // each turn, so the angles do not add up.
    shell.MoveTo(x0, cy - r)
        .LineTo(x0 + len * 0.72f, cy - r)
        .QuadTo(x0 + len, cy - r, x0 + len, cy)
        .QuadTo(x0 + len, cy + r, x0 + len * 0.72f, cy + r)
        .LineTo(x0, cy + r)
        .Close();
    for (int side = -1; side <= 1; side += 2) {
        Transformed(c, Affine2D::RotateAbout(float(side) * 35.f, cx, cy), [&] {
            c.FillOutlined(shell, Paint::Vertical(cy - r, C(0xFFE08A), cy + r, C(0xC8862A)), Ink(), 5);
            c.FillRect(x0 + len * 0.62f, cy - r, len * 0.06f, 2 * r, C(0xC87A3A));
            c.Line(x0 + 6, cy - r * 0.45f, x0 + len * 0.6f, cy - r * 0.45f, r * 0.3f, Color::White(0.5f));
        });
    }
}

Bitmap ScenePainter::TitleLogo() {
    Bitmap bmp(480, 240);
    Canvas c(bmp);
    Path burst;
    burst.Star(240, 120, 118, 80, 14, -90);
    c.FillOutlined(burst, Paint::Radial({240, 120}, 118, C(0xFFE27A), C(0xF2552E)), Ink(), 6);
    Shells(c, 240, 120, 200);
    // The name in chunky letters with a hard shadow.
    const float h = 62, weight = 15;
    // The shadow is the same word moved 7 pixels down, and must be drawn before the bright one.
    // Both use the same h and weight, so the letters match exactly.
    Transformed(c, Affine2D::Translate(0, 7),
                [&] { StrokeFont::Draw(c, "BARRAGE", 240, 89, h, weight, C(0x5A1A10), Ink(), 4, 1.9f); });
    StrokeFont::Draw(c, "BARRAGE", 240, 89, h, weight, Paint::Vertical(89, C(0xFFF6C0), 89 + h, C(0xFFB02E)), Ink(), 4,
                     1.9f);
    return bmp;
}

Bitmap ScenePainter::StudioLogo() {
    Bitmap bmp(400, 400);
    Canvas c(bmp);
    // A round badge: a crosshair over a bursting shell, the studio's name beneath.
    c.FillOutlined(Path().Circle(200, 150, 118), Paint::Radial({170, 110}, 170, C(0x4A5A7A), C(0x1E2438)), Ink(), 8);
    c.Stroke(Path().Circle(200, 150, 100), 5, C(0xFFB02E));
    Path star;
    star.Star(200, 150, 72, 36, 8, -90);
    c.Fill(star, Paint::Radial({200, 150}, 72, C(0xFFF2A0), C(0xF2552E)));
    // Four separate strokes in one path, each running from 110 to 62 pixels from the centre, so
    // they cut across the ring at 100 and stop short of the middle.
    c.Stroke(Path()
                 .MoveTo(200, 40)
                 .LineTo(200, 88)
                 .MoveTo(200, 212)
                 .LineTo(200, 260)
                 .MoveTo(90, 150)
                 .LineTo(138, 150)
                 .MoveTo(262, 150)
                 .LineTo(310, 150),
             8, Color::White(1));
    c.FillOutlined(Path().Circle(200, 150, 16), C(0xE2363A), Ink(), 5);
    StrokeFont::Draw(c, "BARRAGE", 200, 290, 38, 8, Color::White(1), Ink(), 3, 1.8f);
    StrokeFont::Draw(c, "STUDIO", 200, 344, 28, 6, C(0xFFB02E), Ink(), 3, 2.2f);
    return bmp;
}

Bitmap ScenePainter::GameLogo() {
    Bitmap bmp(400, 300);
    Canvas c(bmp);
    // A shield with the rookie tank, crossed shells behind, the name on a banner.
    Shells(c, 200, 120, 300);
    Path shield;
    shield.MoveTo(120, 30).LineTo(280, 30).QuadTo(290, 150, 200, 210).QuadTo(110, 150, 120, 30).Close();
    c.FillOutlined(shield, Paint::Vertical(30, C(0x4C74AE), 210, C(0x1E3460)), Ink(), 8);
    c.Stroke(Path().MoveTo(132, 42).LineTo(268, 42).QuadTo(276, 146, 200, 196).QuadTo(124, 146, 132, 42).Close(), 4,
             C(0xFFC928));
    // The tank is painted in its own coordinates under a temporary scale and shift. The banner
    // comes afterwards and covers the shield's lower tip, which reaches y = 210.
    Placed(c, 1.05f, 138, 62, [&] { TankPainter::PaintInto(c, 46); });
    c.FillOutlined(Path().RoundRect(40, 200, 320, 72, 20), ToonStyle::Lit(C(0xE2473A), 200, 272), Ink(), 7);
    StrokeFont::Draw(c, "BARRAGE", 200, 214, 44, 10, Paint::Vertical(214, C(0xFFF6C0), 258, C(0xFFC928)), Ink(), 3.5f,
                     1.8f);
    return bmp;
}
