/*
 * Paints a tank in design units from a table of looks. The level selects a band, which fixes the
 * table row and the bitmap scale; the rank within the band changes nothing but the stars. The
 * parts are drawn back to front through one canvas, each reading the same row. Barrel placement is
 * computed by shared helpers, so the reported muzzle point stays on the painted barrels.
 */
#include "game/art/TankPainter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/art/PaintKit.h"

using namespace paintkit;

namespace {

constexpr float kInk = 2.6f;  // outline width in design units

// One entry per band of 15 levels, from the rookie's olive tank to the legendary one.
//                hull      accent    track     camo      glow     whl brl len  turret hs ts skirt ant  spike core
//                stripe star
const std::array<TankPainter::Look, 17> kBands{{
    {0x6F8F2A, 0x4A6220, 0x34352F, 0x000000, 0x000000, 4, 1, 26, 0.92f, 0, 0, false, false, false, false, false,
     0xFFFFFF},
    {0xC9A266, 0x8B6B3D, 0x3B342C, 0x000000, 0x000000, 4, 1, 30, 0.94f, 0, 0, false, true, false, false, false,
     0xFFFFFF},
    {0x557D45, 0x33502A, 0x2F332C, 0x2E4A26, 0x000000, 5, 1, 33, 0.97f, 1, 0, false, true, false, false, false,
     0xFFFFFF},
    {0x4C74AE, 0x2B4470, 0x2B2E38, 0x000000, 0x000000, 5, 1, 36, 0.98f, 1, 1, true, false, false, false, false,
     0xFFE36B},
    {0xDCE5EE, 0x7D8FA3, 0x3A4048, 0xAFC0D2, 0x000000, 5, 1, 40, 1.f, 1, 1, true, true, false, false, false, 0x3B6FD8},
    {0xC0302B, 0x5C1412, 0x2E2626, 0x000000, 0x000000, 6, 2, 36, 1.f, 1, 1, true, false, true, false, false, 0xFFE36B},
    {0x34343F, 0xFF8C1A, 0x1F1F24, 0x000000, 0x000000, 6, 2, 40, 1.02f, 2, 1, true, true, false, false, false,
     0xFF8C1A},
    {0x7042A8, 0x3C2063, 0x2A2433, 0x000000, 0xFF5CF0, 6, 2, 42, 1.03f, 2, 2, false, false, false, true, false,
     0xFFE36B},
    {0xE5B53E, 0x8A6A1E, 0x3A3024, 0x000000, 0x000000, 6, 2, 44, 1.03f, 1, 1, true, false, true, false, false,
     0xFFFFFF},
    {0x21A39E, 0x0D4F4D, 0x1E2D33, 0x000000, 0x6CFFF5, 6, 2, 46, 1.04f, 2, 2, true, false, false, true, false,
     0xFFFFFF},
    {0xF08418, 0x2A2420, 0x26221F, 0x000000, 0x000000, 7, 2, 48, 1.05f, 2, 1, true, true, true, false, true, 0xFFFFFF},
    {0xAEB9C4, 0x4F5D6B, 0x2A3038, 0x000000, 0x53B8FF, 7, 3, 44, 1.06f, 2, 2, true, false, false, true, false,
     0x53B8FF},
    {0x2F8F5B, 0xD8B03A, 0x25302A, 0x000000, 0x000000, 7, 3, 46, 1.08f, 1, 1, true, true, true, false, false, 0xFFE36B},
    {0x3D2620, 0xFF5A1F, 0x1E1815, 0x000000, 0xFF7A22, 7, 3, 48, 1.09f, 2, 1, true, false, true, true, false, 0xFF9A3C},
    {0x86D6F5, 0x3C7FB0, 0x2A3A4A, 0xC9F1FF, 0xE8FDFF, 7, 3, 50, 1.1f, 2, 2, true, true, false, true, false, 0xFFFFFF},
    {0x2A1840, 0x9D3CFF, 0x18121F, 0x000000, 0xC46BFF, 8, 3, 52, 1.11f, 2, 2, true, true, true, true, false, 0xE0A8FF},
    {0xF4EFE0, 0xD4AF37, 0x3A3226, 0x000000, 0xFFD75E, 8, 3, 54, 1.12f, 2, 2, true, true, true, true, false, 0xFFC928},
}};

// Runs `draw` with the canvas scaled by `s` about (cx, cy).
template <typename F>
void ScaledAbout(Canvas& c, float s, float cx, float cy, F draw) {
    // Moves (cx, cy) to the origin, scales, and moves it back, so that point stays fixed: with s =
    // 1.1 a point 10 units to its right ends up 11 units away.
    Transformed(c, Affine2D::Translate(-cx, -cy).Then(Affine2D::Scale(s, s)).Then(Affine2D::Translate(cx, cy)), draw);
}

// The anchor is the fixed point of the turret's scaling and lies on its bottom edge. The barrel
// base is where the barrels leave a turret of scale 1.
constexpr float kTurretAnchorX = 42, kTurretAnchorY = 41, kBarrelBaseY = 28, kBarrelBaseX = 54;

// Barrels are drawn outside the turret's scaled block, so this repeats that scaling by hand: a
// turretScale of 1.1 gives 41 - 13 * 1.1 = 26.7. Change it together with the scaling in Turret().
float BarrelY(const TankPainter::Look& look) {
    return kTurretAnchorY - (kTurretAnchorY - kBarrelBaseY) * look.turretScale;
}
float BarrelRootX(const TankPainter::Look& look) {
    return kTurretAnchorX + (kBarrelBaseX - kTurretAnchorX) * look.turretScale;
}
// Barrels get thinner as they multiply, so the stack grows slowly: with the 1.4 gaps left by
// Barrels() it is 6, 11.4 or 16 units high.
float BarrelThickness(const TankPainter::Look& look) {
    return look.barrels == 1 ? 6.f : look.barrels == 2 ? 5.f : 4.4f;
}

void Rivet(Canvas& c, float x, float y, Color base) {
    c.FillCircle(x, y, 1.1f, Shade(base, -0.45f));
    c.FillCircle(x - 0.3f, y - 0.3f, 0.5f, Shade(base, 0.5f));
}

void RankStar(Canvas& c, float x, float y, Color color) {
    Path star;
    star.Star(x, y, 2.9f, 1.25f, 5);
    c.FillOutlined(star, color, Ink(), 1.2f);
}

}  // namespace

// Levels 1 to 15 give band 0, 16 gives 1 and 250 gives 249 / 15 = 16. The clamp holds levels
// outside the range to the first or last band. BandCount() works out to 17, the size of kBands;
// LookFor() indexes without a check, so a change to the level constants needs a matching table.
int TankPainter::Band(int level) { return std::clamp((level - 1) / kBandLevels, 0, BandCount() - 1); }

// Level 20 gives 19 % 15 = 4, then 4 / 3 = 1. The clamp turns the negative remainders of levels
// below 1 into 0. The last band stops at level 250, so its rank gets no further than 3.
int TankPainter::Rank(int level) { return std::clamp(((level - 1) % kBandLevels) / 3, 0, 4); }

const TankPainter::Look& TankPainter::LookFor(int level) { return kBands[size_t(Band(level))]; }

// Runs from 1.36 for band 0 to 1.808 for band 16. It depends on the band alone, which lets one
// painted bitmap serve every rank of that band.
float TankPainter::Scale(int level) { return 1.36f + 0.028f * float(Band(level)); }

engine::Bitmap TankPainter::Paint(int level) {
    return ScaledBitmap(kDesignWidth, kDesignHeight, Scale(level), [&](Canvas& canvas) { PaintInto(canvas, level); });
}

void TankPainter::PaintInto(Canvas& canvas, int level, bool withRank) {
    const Look& look = LookFor(level);
    if (look.antenna) {
        canvas.Line(26, 26, 17, 4, 1.2f, Ink());
        // A glow of 0 means none, so the antenna tip falls back to red. Camo follows the same
        // rule, which means pure black can't be chosen for either.
        canvas.FillCircle(17, 4, 1.7f, C(look.glow ? look.glow : 0xE23A3A));
    }
    // Exhaust pipe at the back.
    canvas.FillOutlined(Path().RoundRect(3, 43, 9, 4, 1.5f), ToonStyle::Cylinder(C(0x5A5A60), 43, 47), Ink(), 2);
    // The order is the layering: the turret hides the rear ends of the barrels, the hull overlaps
    // the top of the tracks, and the stars come last so that no armour covers them.
    Barrels(canvas, look);
    Tracks(canvas, look);
    Hull(canvas, look);
    Turret(canvas, look);
    Extras(canvas, look);
    if (withRank) Stars(canvas, look, Rank(level));
}

// Draws with the same scale and coordinates as PaintInto(), so the stars land where a full
// painting would put them.
void TankPainter::AddRank(engine::Bitmap& bitmap, int level) {
    Canvas canvas(bitmap);
    canvas.transform = Affine2D::Scale(Scale(level), Scale(level));
    Stars(canvas, LookFor(level), Rank(level));
}

// Level 1 has turretScale 0.92 and barrelLength 26, giving x = 42 + 12 * 0.92 + 26 = 79.04 and y =
// 41 - 13 * 0.92 = 29.04. With two barrels the point lies in the gap between them.
Vec2 TankPainter::MuzzleDesign(int level) {
    const Look& look = LookFor(level);
    return {BarrelRootX(look) + look.barrelLength, BarrelY(look)};
}

void TankPainter::Tracks(Canvas& c, const Look& look) {
    const Color track = C(look.track);
    const Path belt = Path().RoundRect(7, 54, 78, 20, 10);
    c.FillOutlined(belt, ToonStyle::Lit(track, 54, 74, 0.15f, 0.2f), Ink(), kInk);
    // Grip marks along the belt's straight runs.
    for (float x = 14; x < 79; x += 4.2f) {
        c.FillRect(x, 55.2f, 1.6f, 2.2f, Shade(track, 0.25f));
        c.FillRect(x, 71.0f, 1.6f, 2.2f, Shade(track, -0.35f));
    }
    const int n = look.wheels;
    // The wheels are spread evenly from x0 to x1, so a look needs at least two, or this divides by
    // zero.
    const float x0 = 17, x1 = 75, step = (x1 - x0) / float(n - 1);
    // The factor stays below half a step so that neighbours don't touch: 4 wheels are 19.3 apart
    // and capped at radius 7.2, while 8 wheels are 8.3 apart and shrink to about 3.9.
    const float r = std::min(7.2f, step * 0.47f);
    const Color rim = Shade(track, 0.35f), hub = Shade(C(look.accent), 0.1f);
    for (int i = 0; i < n; ++i) {
        const float x = x0 + step * float(i), y = 64;
        c.FillOutlined(Path().Circle(x, y, r),
                       Paint::Radial({x - r * 0.3f, y - r * 0.3f}, r * 1.3f, Shade(rim, 0.3f), Shade(rim, -0.3f)),
                       Ink(), 1.6f);
        c.FillCircle(x, y, r * 0.55f, ToonStyle::Lit(hub, y - r, y + r));
        c.FillCircle(x, y, r * 0.2f, Ink());
    }
}

void TankPainter::Hull(Canvas& c, const Look& look) {
    // Indexed by hullStyle without a check, so the table may only use 0 to 2.
    static const std::vector<Vec2> kShapes[3] = {
        {{6, 57}, {10, 41}, {73, 39}, {89, 48}, {86, 57}},
        {{6, 57}, {11, 43}, {28, 39}, {72, 39}, {91, 49}, {87, 57}},
        {{5, 57}, {8, 47}, {20, 39}, {66, 37}, {95, 50}, {88, 58}},
    };
    const Color hull = C(look.hull), accent = C(look.accent);
    const Path shape = Path().Polygon(kShapes[look.hullStyle]);
    c.FillOutlined(shape, ToonStyle::Lit(hull, 38, 58), Ink(), kInk);
    if (look.camo) {
        const Color camo = C(look.camo);
        c.FillEllipse(24, 47, 7, 3.4f, camo);
        c.FillEllipse(47, 44, 6, 2.8f, camo);
        c.FillEllipse(64, 49, 5.5f, 3, camo);
    }
    // Top edge light and a panel seam with rivets.
    c.Line(14, 42.2f, 70, 41, 1.4f, Color::White(0.45f));
    c.Line(10, 51, 84, 51, 1.2f, Shade(hull, -0.45f));
    for (float x = 16; x < 82; x += 9) Rivet(c, x, 53.6f, hull);
    // The skirt covers most of the seam and rivets drawn above, so it brings its own highlight and
    // rivets. Stripes are drawn only on a skirt; without one the flag has no effect.
    if (look.skirt) {
        const Path skirt = Path().RoundRect(9, 51, 75, 9, 3);
        c.FillOutlined(skirt, ToonStyle::Lit(accent, 51, 60, 0.3f, 0.25f), Ink(), kInk * 0.8f);
        if (look.stripes) {
            for (float x = 16; x < 78; x += 8)
                c.FillPolygon({{x, 52}, {x + 4, 52}, {x + 1, 59}, {x - 3, 59}}, C(look.hull));
        }
        c.Line(12, 52.6f, 81, 52.6f, 1, Color::White(0.35f));
        for (float x = 14; x < 82; x += 11) Rivet(c, x, 57.5f, accent);
    }
}

void TankPainter::Turret(Canvas& c, const Look& look) {
    const Color hull = C(look.hull), accent = C(look.accent);
    // Everything inside uses the coordinates of a turret of scale 1. Scaling about the anchor
    // keeps the bottom edge at y = 41, so a turret of any size still sits on the hull.
    ScaledAbout(c, look.turretScale, kTurretAnchorX, kTurretAnchorY, [&] {
        Path shape;
        switch (look.turretStyle) {
            case 0:
                shape.MoveTo(23, 41)
                    .LineTo(26, 29)
                    .QuadTo(29, 18, 41, 18)
                    .LineTo(49, 18)
                    .QuadTo(58, 19, 60, 30)
                    .LineTo(62, 41)
                    .Close();
                break;
            case 1: shape.Polygon({{21, 41}, {24, 27}, {32, 19}, {55, 19}, {64, 27}, {65, 41}}); break;
            default:
                shape.MoveTo(21, 41)
                    .LineTo(23, 31)
                    .QuadTo(25, 20, 40, 19)
                    .LineTo(50, 19)
                    .QuadTo(64, 20, 66, 33)
                    .LineTo(66, 41)
                    .Close();
                break;
        }
        c.FillOutlined(shape, ToonStyle::Lit(hull, 17, 41, 0.32f, 0.28f), Ink(), kInk);
        if (look.camo) {
            c.FillEllipse(36, 27, 5, 2.6f, C(look.camo));
            c.FillEllipse(50, 34, 4, 2.2f, C(look.camo));
        }
        // Hatch, vision slit and the gloss of the top.
        c.FillOutlined(Path().RoundRect(32, 13.5f, 13, 5.5f, 2.5f), ToonStyle::Lit(accent, 13, 19), Ink(), 2);
        c.FillRoundRect(46, 25, 9, 2.2f, 1.1f, WithAlpha(Ink(), 0.85f));
        ToonStyle::Gloss(c, 38, 22.5f, 10, 2.6f, 0.4f);
        c.Line(25, 37, 60, 37, 1.2f, Shade(hull, -0.4f));
    });
}

void TankPainter::Barrels(Canvas& c, const Look& look) {
    // The root starts 6 units behind the barrel base so that the rear ends disappear under the
    // turret, which is painted later.
    const float t = BarrelThickness(look), y = BarrelY(look), root = BarrelRootX(look) - 6;
    const float tip = BarrelRootX(look) + look.barrelLength;
    const Color steel = Shade(C(look.accent), -0.1f);
    for (int i = 0; i < look.barrels; ++i) {
        // Centres the stack on y: two barrels sit at -3.2 and +3.2, three at -5.8, 0 and +5.8.
        const float by = y + (float(i) - float(look.barrels - 1) / 2) * (t + 1.4f);
        // The tube stops 3 units short of the tip; the muzzle brake overlaps its end and supplies
        // the rest, up to the point MuzzleDesign() reports.
        const Path barrel = Path().RoundRect(root, by - t / 2, tip - root - 3, t, 1.2f);
        c.FillOutlined(barrel, ToonStyle::Cylinder(steel, by - t / 2, by + t / 2), Ink(), 2.2f);
        c.Line(root + 2, by - t * 0.18f, tip - 5, by - t * 0.18f, t * 0.18f, Color::White(0.45f));
        if (look.glow) {
            // The glow bands stop where the muzzle brake begins.
            for (float x = root + 12; x < tip - 8; x += 9)
                c.FillRect(x, by - t / 2 + 0.6f, 1.6f, t - 1.2f, C(look.glow));
        }
        // Muzzle brake.
        const Path brake = Path().RoundRect(tip - 8, by - t / 2 - 1.3f, 8, t + 2.6f, 1.4f);
        c.FillOutlined(brake, ToonStyle::Cylinder(Shade(steel, -0.1f), by - t / 2 - 1.3f, by + t / 2 + 1.3f), Ink(), 2);
        c.FillRect(tip - 5.2f, by - t / 2 - 0.5f, 1.3f, t + 1, WithAlpha(Ink(), 0.7f));
    }
    // Mantlet where the barrels enter the turret.
    const float h = (t + 1.4f) * float(look.barrels) + 2.5f;
    c.FillOutlined(Path().RoundRect(root - 1, y - h / 2, 9, h, 2.5f),
                   ToonStyle::Lit(C(look.accent), y - h / 2, y + h / 2), Ink(), 2.2f);
}

void TankPainter::Extras(Canvas& c, const Look& look) {
    if (look.spikes) {
        for (int i = 0; i < 3; ++i) {
            // Each spike sits lower and further forward than the one before, following the slope
            // of the nose.
            const float y = 44 + float(i) * 4.2f, x = 86 + float(i) * 2.2f;
            c.FillOutlined(Path().Polygon({{x - 2, y - 1.8f}, {x + 6, y}, {x - 2, y + 1.8f}}),
                           ToonStyle::Lit(C(0xD9DDE2), y - 2, y + 2), Ink(), 1.4f);
        }
    }
    if (look.core) {
        // Drawn outside the turret's scaled block, so the height is scaled here. A look with a
        // core needs a non-zero glow, or the halo would be black.
        ToonStyle::Glow(c, kTurretAnchorX - 4, kTurretAnchorY - 8 * look.turretScale, 3.2f, C(look.glow));
    }
}

void TankPainter::Stars(Canvas& c, const Look& look, int rank) {
    // The bound is inclusive because rank starts at 0: rank 0 shows one star and rank 4 shows
    // five, at x = 20 to 50. The 7.5 step exceeds the 5.8 star width, so they stay apart.
    for (int i = 0; i <= rank; ++i) RankStar(c, 20 + float(i) * 7.5f, 46.5f, C(look.star));
}
