/*
 * Draws the gunship in layers from back to front, so the order of calls in PaintInto() decides
 * what covers what: skids and tail, hull and glass, engine and rotor, then the wing with its
 * weapons and the chin gun. One row of kLooks supplies the colours and switches the armament on.
 * Paint() puts the same drawing into a bitmap scaled by kScale.
 */
#include "game/art/HeliPainter.h"

#include <algorithm>
#include <array>

#include "game/art/PaintKit.h"

using namespace paintkit;

namespace {

constexpr float kInk = 2.8f;

struct HeliLook {
    // A `stripe` of 0 means no stripe, so pure black cannot serve as a stripe colour.
    uint32_t body, belly, stripe, glass;
    int pods;       // rocket pods under the stub wing
    bool missiles;  // long missiles on the wing tip
    bool glow;      // glowing engine intakes
};

const std::array<HeliLook, HeliPainter::kPictures> kLooks{{
    {0x6E8B3D, 0x4C612B, 0x000000, 0x8FE3FF, 1, false, false},
    {0xC79A5A, 0x8D6A3A, 0x6E4F2A, 0x9FE8FF, 1, true, false},
    {0x4F6D8F, 0x2F4460, 0xE2E8F0, 0x9FF0FF, 2, true, false},
    {0x2F2F3A, 0x1C1C24, 0xE23A3A, 0xFF9A9A, 2, true, true},
    {0xF1ECDD, 0xC9A23A, 0xD4AF37, 0xFFE7A0, 2, true, true},
}};

// `x` is the tail end, `y` the centre line and `r` half the thickness. The nose reaches 2.2 r past
// the body: x 70, len 26 and r 2.6 end at about 101.7.
void Rocket(Canvas& c, float x, float y, float len, float r, Color body) {
    c.FillOutlined(Path().RoundRect(x, y - r, len, 2 * r, r), ToonStyle::Cylinder(body, y - r, y + r), Ink(), 1.8f);
    c.FillOutlined(Path().Polygon({{x + len - r, y - r}, {x + len + r * 2.2f, y}, {x + len - r, y + r}}), C(0xE2473A),
                   Ink(), 1.6f);
}

// `y` is the centre line of a tube 10 units high; the three red tips sit on its right end at y -
// 3, y and y + 3.
void Pod(Canvas& c, float x, float y, const HeliLook& look) {
    c.FillOutlined(Path().RoundRect(x, y - 5, 28, 10, 4), ToonStyle::Cylinder(C(look.belly), y - 5, y + 5), Ink(),
                   kInk * 0.8f);
    for (int i = 0; i < 3; ++i) c.FillCircle(x + 28, y - 3 + float(i) * 3, 1.3f, C(0xE2473A));
    c.Line(x + 4, y - 2.4f, x + 22, y - 2.4f, 1.4f, Color::White(0.4f));
}

}  // namespace

// 160 x 90 units at 1.1 come to 176 x 99 pixels, the size ArtFactory declares for the deferred
// picture; a change of scale has to be made in both.
engine::Bitmap HeliPainter::Paint(int picture) {
    return ScaledBitmap(kDesignWidth, kDesignHeight, kScale, [&](Canvas& canvas) { PaintInto(canvas, picture); });
}

void HeliPainter::PaintInto(Canvas& c, int picture) {
    // An index out of range takes the nearest picture: -1 gives 0 and 9 gives 4.
    const HeliLook& look = kLooks[size_t(std::clamp(picture, 0, kPictures - 1))];
    const Color body = C(look.body), belly = C(look.belly);
    // Skids.
    ToonStyle::InkedStroke(c, Path().MoveTo(62, 64).LineTo(58, 80).MoveTo(112, 64).LineTo(116, 80), 3 + kInk, 3,
                           C(0x5A5E66));
    ToonStyle::InkedStroke(c, Path().MoveTo(44, 80).LineTo(128, 80).QuadTo(136, 80, 138, 74), 3.4f + kInk, 3.4f,
                           C(0x6E727A));
    // Tail boom, fin and tail rotor.
    c.FillOutlined(Path().Polygon({{56, 34}, {14, 38}, {12, 44}, {56, 52}}), ToonStyle::Lit(body, 34, 52), Ink(), kInk);
    c.FillOutlined(Path().Polygon({{6, 18}, {16, 18}, {24, 40}, {12, 46}}), ToonStyle::Lit(belly, 18, 46), Ink(), kInk);
    c.FillCircle(14, 31, 12, WithAlpha(C(0xC8CED8), 0.35f));
    c.Line(14, 20, 14, 42, 2, WithAlpha(Ink(), 0.6f));
    c.FillOutlined(Path().Circle(14, 31, 2.6f), C(0x8A909A), Ink(), 1.4f);
    // Fuselage.
    Path hull;
    hull.MoveTo(48, 38)
        .QuadTo(58, 22, 94, 21)
        .QuadTo(128, 22, 142, 46)
        .QuadTo(140, 62, 112, 65)
        .LineTo(64, 65)
        .QuadTo(46, 62, 48, 38)
        .Close();
    ToonStyle::Body(c, hull, body, 21, 65, kInk);
    // Drawn over the finished hull; the slight transparency lets the hull's shading show through.
    c.FillPolygon({{52, 52}, {140, 52}, {136, 60}, {112, 64}, {64, 64}, {52, 60}}, WithAlpha(belly, 0.85f));
    if (look.stripe) {
        c.FillPolygon({{60, 40}, {100, 40}, {96, 46}, {56, 46}}, C(look.stripe));
    }
    // Cockpit glass.
    Path glass;
    glass.MoveTo(104, 26).QuadTo(126, 26, 138, 44).LineTo(108, 44).Close();
    c.FillOutlined(glass, Paint::Vertical(26, Shade(C(look.glass), 0.4f), 44, Shade(C(look.glass), -0.35f)), Ink(),
                   kInk * 0.8f);
    c.Line(112, 30, 124, 31, 2, Color::White(0.7f));
    c.Line(118, 27, 118, 44, 1.6f, Ink());
    // Engine housing and rotor mast.
    c.FillOutlined(Path().RoundRect(70, 14, 34, 10, 4), ToonStyle::Lit(belly, 14, 24), Ink(), kInk * 0.8f);
    if (look.glow) {
        ToonStyle::Glow(c, 74, 19, 2.6f, C(0xFF8A3C));
        ToonStyle::Glow(c, 100, 19, 2.6f, C(0xFF8A3C));
    } else {
        // Four vent slots, at x 78, 83, 88 and 93, take the place of the glowing intakes.
        for (float x = 78; x < 98; x += 5) c.FillRect(x, 16.5f, 2, 5, Shade(belly, -0.4f));
    }
    c.FillOutlined(Path().RoundRect(84, 6, 6, 9, 2), C(0x5A5E66), Ink(), 2);
    // Spinning main rotor: a blur disc with two blades.
    c.FillEllipse(87, 7, 80, 4.5f, WithAlpha(C(0xD8DEE8), 0.45f));
    c.FillOutlined(Path().RoundRect(18, 5, 70, 3.6f, 1.8f), C(0x4A4E56), Ink(), 1.6f);
    c.FillOutlined(Path().RoundRect(88, 5.5f, 72, 3.4f, 1.7f), C(0x4A4E56), Ink(), 1.6f);
    c.FillOutlined(Path().Circle(87, 7, 3.6f), C(0x8A909A), Ink(), 1.6f);
    // Stub wing, pods and missiles.
    if (look.missiles) Rocket(c, 70, 49, 26, 2.6f, C(0xE8E8EE));
    // The wing comes after the missile and covers its lower edge. Its underside at y 55 is where
    // the first pod begins.
    c.FillOutlined(Path().RoundRect(66, 50, 40, 5, 2.5f), ToonStyle::Lit(belly, 50, 55), Ink(), kInk * 0.8f);
    Pod(c, 70, 60, look);
    // Pods are 10 high, so one centred on 70 starts at 65, just where the pod centred on 60 ends.
    if (look.pods > 1) Pod(c, 80, 70, look);
    // Chin gun.
    c.FillOutlined(Path().RoundRect(136, 60, 18, 4.6f, 2), ToonStyle::Cylinder(C(0x50545C), 60, 64.6f), Ink(), 2);
    // The turret hides the barrel's root. The barrel ends at 136 + 18 = 154, the x that
    // GunMuzzleDesign() reports, so the two must move together.
    c.FillOutlined(Path().Circle(136, 62, 6), Paint::Radial({134, 60}, 7, C(0x9AA0AA), C(0x3E424A)), Ink(),
                   kInk * 0.8f);
    ToonStyle::Gloss(c, 80, 27, 18, 3.4f, 0.4f);
}
