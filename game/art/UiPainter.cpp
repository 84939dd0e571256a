/*
 * Paints the interface pictures from code, with no source images. The public functions share one
 * path: make a bitmap, wrap a Canvas round it, paint from back to front and return the bitmap, so
 * a later shape hides what it overlaps and the order of the calls is part of the picture.
 * Resizable pieces derive their coordinates from the width, height or size, while fixed pieces use
 * literal pixels. The icons are drawn by DrawIcon on a canvas that MenuIcon supplies, and the
 * round buttons pass through StateDisc to Disc. No state is kept between calls.
 */
#include "game/art/UiPainter.h"

#include <cmath>

#include "game/art/HeliPainter.h"
#include "game/art/InvaderPainter.h"
#include "game/art/PaintKit.h"
#include "game/art/StrokeFont.h"
#include "game/art/TankPainter.h"

using namespace paintkit;

namespace {

// Equal red, green and blue carry brightness only, so a tint applied by the scene sets the hue
// while the shading survives.
Color Grey(float v, float a = 1) { return {v, v, v, a}; }

// GaugeBack and GaugeFill both take their inset from here, which is what keeps the fill lined up
// with its track. A height of 40 gives 6.4 pixels; below a height of about 19 the floor of 3
// applies. The height must be more than 6 for the inner track to have any height left.
float Margin(int h) { return std::max(3.f, float(h) * 0.16f); }

// A round glossy plate with a rim: the round buttons.
void Disc(Canvas& c, float cx, float cy, float r, Color face, Color rim) {
    // The rim is a full disc, not a ring. The face painted over it reaches 84% of the radius, so
    // only the outer 16% stays visible as rim.
    c.FillOutlined(Path().Circle(cx, cy, r), ToonStyle::Lit(rim, cy - r, cy + r, 0.3f, 0.3f), Ink(), r * 0.1f);
    // The shading range is that of the whole plate, not of the smaller face, so face and rim are
    // lit over the same span.
    c.FillCircle(cx, cy, r * 0.84f, ToonStyle::Lit(face, cy - r, cy + r, 0.3f, 0.25f));
    ToonStyle::Gloss(c, cx, cy - r * 0.42f, r * 0.56f, r * 0.24f, 0.45f);
}

// Each tooth takes four points in a row, two on the outer radius and two at 76% of it, so 8 teeth
// make a polygon of 32 points.
void Gear(Canvas& c, float cx, float cy, float r, Color colour, Color hole) {
    const int teeth = 8;
    std::vector<engine::Vec2> pts;
    for (int i = 0; i < teeth * 4; ++i) {
        // Points lie 11.25 degrees apart, and the half step starts them at 5.625. The first tooth
        // therefore has its outer corners at 5.625 and 16.875 degrees and its valley at 28.125 and
        // 39.375. Tip and valley get equal angles, which makes the flanks slant.
        const float a = (float(i) + 0.5f) / float(teeth * 4) * 2 * engine::kPi;
        const float rr = (i % 4 < 2) ? r : r * 0.76f;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.FillOutlined(Path().Polygon(pts), ToonStyle::Lit(colour, cy - r, cy + r), Ink(), r * 0.16f);
    // The hole is painted on in its own colour rather than cut out, so whatever lies behind the
    // gear does not show through it.
    c.FillOutlined(Path().Circle(cx, cy, r * 0.3f), hole, Ink(), r * 0.14f);
}

// A shell lying right, for the rapid-fire emblem.
void Slug(Canvas& c, float x, float y, float len, float r) {
    // The point (x, y) is the middle of the flat rear end, len reaches to the tip and r is half
    // the thickness. The sides run straight for 70% of the length, then two mirrored curves meet
    // at the tip on the axis.
    Path shell;
    shell.MoveTo(x, y - r)
        .LineTo(x + len * 0.7f, y - r)
        .QuadTo(x + len, y - r * 0.8f, x + len, y)
        .QuadTo(x + len, y + r * 0.8f, x + len * 0.7f, y + r)
        .LineTo(x, y + r)
        .Close();
    c.FillOutlined(shell, Paint::Vertical(y - r, C(0xFFE08A), y + r, C(0xC8862A)), Ink(), r * 0.55f);
    c.Line(x + r, y - r * 0.35f, x + len * 0.6f, y - r * 0.35f, r * 0.35f, Color::White(0.6f));
}

}  // namespace

Bitmap UiPainter::Neutral(int w, int h, float radius, float rim) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    // The inset of 2.5 leaves room for the 4 pixel outline at the bitmap's edge.
    const float fw = float(w), fh = float(h), o = 2.5f;
    c.FillOutlined(Path().RoundRect(o, o, fw - 2 * o, fh - 2 * o, radius), Grey(1), Ink(), 4);
    const float m = o + rim;
    // Taking the rim off the radius keeps the inner corners parallel to the outer ones: radius 18
    // with rim 6 gives 12. The floor of 2 keeps the corners slightly round when the rim is as wide
    // as the radius or wider.
    c.FillRoundRect(m, m, fw - 2 * m, fh - 2 * m, std::max(2.f, radius - rim),
                    Paint::Vertical(m, Grey(0.9f), fh - m, Grey(0.76f)));
    // Follows exactly the shape filled above, so any change to the inset or the radius has to be
    // made in both calls.
    c.Stroke(Path().RoundRect(m, m, fw - 2 * m, fh - 2 * m, std::max(2.f, radius - rim)), 1.5f, Grey(0.55f));
    return bmp;
}

Bitmap UiPainter::Bar(int w, int h, Edge edge) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    const float fw = float(w), fh = float(h), r = fh * 0.3f;
    // The side at the screen edge runs past the bitmap so only the inner corners round.
    const float y0 = edge == Edge::Top ? -r - 4 : 2.5f, y1 = edge == Edge::Bottom ? fh + r + 4 : fh - 2.5f;
    // The rectangle also runs r past the bitmap on the left and right. The corner curves span x
    // from -r to 0 and from w to w + r, so they fall outside the picture and the visible long edge
    // is straight.
    c.FillOutlined(Path().RoundRect(-r, y0, fw + 2 * r, y1 - y0, r), Paint::Vertical(0, Grey(0.95f), fh, Grey(0.8f)),
                   Ink(), 4);
    // The highlight lies just inside the edge that faces the field: near the bottom for a bar at
    // the top of the screen, near the top otherwise, Edge::None included.
    const float line = edge == Edge::Top ? fh - 9 : 8;
    c.Line(0, line, fw, line, 2, Grey(1, 0.8f));
    return bmp;
}

Bitmap UiPainter::Ribbon(int w, int h) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    // The fold sets all the horizontal distances. At height 60 it is 30: the left tail runs from 3
    // to 42 with its notch at 18, and the front band starts at 30, hiding the last 12 pixels of
    // the tail. The width must exceed the height, or the band has no width left.
    const float fw = float(w), fh = float(h), fold = fh * 0.5f;
    for (int side = 0; side < 2; ++side) {
        const float x0 = side ? fw - 3 : 3, x1 = side ? fw - fold * 1.4f : fold * 1.4f,
                    notch = side ? fw - fold * 0.6f : fold * 0.6f;
        // The notch comes last in the point list, between the two outer corners, and so cuts the
        // swallowtail into the outer end.
        c.FillOutlined(
            Path().Polygon({{x0, fh * 0.3f}, {x1, fh * 0.3f}, {x1, fh - 4}, {x0, fh - 4}, {notch, fh * 0.65f}}),
            Grey(0.62f), Ink(), 3);
    }
    // Painted after both tails so that it covers their inner ends and appears to lie in front.
    c.FillOutlined(Path().RoundRect(fold, 3, fw - 2 * fold, fh * 0.75f, 6),
                   Paint::Vertical(3, Grey(1), fh * 0.78f, Grey(0.8f)), Ink(), 3.5f);
    c.Line(fold + 8, 9, fw - fold - 8, 9, 3, Grey(1, 0.7f));
    return bmp;
}

Bitmap UiPainter::Bubble(int w, int h) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    const float fw = float(w), fh = float(h), tail = fh * 0.2f, r = (fh - tail) * 0.4f;
    Path p;
    // Body and tail are two closed figures in one path, so they share one gradient and one fill.
    // The tail starts 2 pixels above the body's lower edge to leave no gap: at height 100 the body
    // ends at 77, the tail starts at 75 and its tip is at 97.
    p.RoundRect(3, 3, fw - 6, fh - tail - 6, r)
        .MoveTo(fw / 2 - tail, fh - tail - 5)
        .LineTo(fw / 2, fh - 3)
        .LineTo(fw / 2 + tail, fh - tail - 5)
        .Close();
    c.FillOutlined(p, Paint::Vertical(0, Grey(1), fh, Grey(0.9f)), Ink(), 4);
    return bmp;
}

Bitmap UiPainter::GaugeBack(int w, int h) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    const float fw = float(w), fh = float(h), m = Margin(h);
    c.FillOutlined(Path().RoundRect(2, 2, fw - 4, fh - 4, fh / 2 - 2), Grey(1), Ink(), 3);
    // A radius of half the inner height makes the ends semicircles. The gradient is dark above and
    // lighter below, the reverse of the fill's, so the track looks hollow.
    c.FillRoundRect(m, m, fw - 2 * m, fh - 2 * m, (fh - 2 * m) / 2,
                    Paint::Vertical(m, Grey(0.35f), fh - m, Grey(0.6f)));
    return bmp;
}

Bitmap UiPainter::GaugeFill(int w, int h) {
    Bitmap bmp(w, h);
    Canvas c(bmp);
    // These are the same inset and inner height as the track in GaugeBack at equal size, so
    // changing them here alone would let the fill spill over the frame or leave a gap.
    const float fw = float(w), fh = float(h), m = Margin(h), ih = fh - 2 * m;
    c.FillRoundRect(m, m, fw - 2 * m, ih, ih / 2, Paint::Vertical(m, Grey(1), fh - m, Grey(0.7f)));
    // The gloss strip is shortened by 40% of the inner height at both ends to stay clear of the
    // round caps. At height 40 the inner height is 27.2, so the strip begins about 10.9 pixels
    // inside the fill.
    c.FillRoundRect(m + ih * 0.4f, m + ih * 0.14f, fw - 2 * m - ih * 0.8f, ih * 0.26f, ih * 0.13f, Grey(1, 0.8f));
    return bmp;
}

Bitmap UiPainter::RingGlow(int size) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    const float m = float(size) / 2;
    Path ring;
    ring.Circle(m, m, m - 1).Circle(m, m, m * 0.62f);
    // Under the even-odd rule the inner circle counts as a hole, leaving a band from 62% of the
    // half size to its edge. The gradient starts at the centre, so the band shows only its outer,
    // fading part and reaches zero alpha at the border.
    c.Fill(ring, Paint::Radial({m, m}, m, Grey(1, 0.9f), Grey(1, 0)), Canvas::FillRule::EvenOdd);
    c.Stroke(Path().Circle(m, m, m * 0.78f), m * 0.07f, Grey(1, 0.95f));
    for (int i = 0; i < 4; ++i) {
        // The 0.6 radian offset, about 34 degrees, turns the four sparkles away from the axes.
        // Their distance of 0.8 puts them almost on the bright line at 0.78.
        const float a = float(i) * engine::kPi / 2 + 0.6f;
        ToonStyle::Twinkle(c, m + std::cos(a) * m * 0.8f, m + std::sin(a) * m * 0.8f, m * 0.14f, Grey(1));
    }
    return bmp;
}

Bitmap UiPainter::Button(uint32_t colour, ButtonState state) {
    Bitmap bmp(200, 84);
    Canvas c(bmp);
    // A disabled button ignores the colour passed in, so all disabled buttons look alike.
    const Color base = state == ButtonState::Disabled ? C(0x9A9AA6) : C(colour);
    const float lip = state == ButtonState::Pressed ? 2.f : 8.f, top = state == ButtonState::Pressed ? 8.f : 3.f;
    // The height is what remains after top, lip and a 3 pixel margin, so the lip's lower edge
    // stays at 81 in every state. Normal and disabled faces run from 3 to 73 with 8 pixels of lip
    // below; the pressed face runs from 8 to 79 with 2 pixels.
    const float x = 3, w = 194, h = 84 - top - lip - 3, r = 20;
    // A darker lip under the face gives the press depth; pressed, the face sinks onto it.
    c.FillOutlined(Path().RoundRect(x, top + lip, w, h, r), Shade(base, -0.45f), Ink(), 4);
    const Color face = state == ButtonState::Pressed ? Shade(base, -0.12f) : base;
    c.FillOutlined(Path().RoundRect(x, top, w, h, r), ToonStyle::Lit(face, top, top + h, 0.3f, 0.15f), Ink(), 4);
    c.FillRoundRect(x + 10, top + 5, w - 20, h * 0.36f, r * 0.6f,
                    Paint::Vertical(top + 5, Color::White(state == ButtonState::Disabled ? 0.25f : 0.5f),
                                    top + 5 + h * 0.36f, Color::White(0.08f)));
    return bmp;
}

namespace {

// A plate colour in a button state: darker pressed, the disabled buttons' grey (a
// lighter one for rims) when disabled.
Color StateColour(uint32_t rgb, UiPainter::ButtonState state, bool rim) {
    // The rim flag matters only here; in the other states rim and face are treated alike.
    if (state == UiPainter::ButtonState::Disabled) return C(rim ? 0xC4C4CC : 0x8A8A96);
    return state == UiPainter::ButtonState::Pressed ? Shade(C(rgb), -0.22f) : C(rgb);
}

// Pressed, a round plate sits lower and a little smaller, as if pushed in.
void StateDisc(Canvas& c, float m, UiPainter::ButtonState state, uint32_t face, uint32_t rim) {
    const bool down = state == UiPainter::ButtonState::Pressed;
    // For a size of 64 the radius is 29 around y 32, and pressed about 27.3 around y 34. The lower
    // edge stays near 61 while the upper edge drops from 3 to about 6.7, so the plate seems to
    // sink and not to slide.
    Disc(c, m, down ? m + 2 : m, (m - 3) * (down ? 0.94f : 1.f), StateColour(face, state, false),
         StateColour(rim, state, true));
}

}  // namespace

Bitmap UiPainter::RoundButton(uint32_t face, uint32_t rim, int size, ButtonState state) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    StateDisc(c, float(size) / 2, state, face, rim);
    return bmp;
}

Bitmap UiPainter::CloseButton(int size, ButtonState state) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    // The shift must equal the 2 pixels by which StateDisc lowers a pressed plate, or the cross
    // would drift off its centre.
    const float s = float(size), m = s / 2, dy = state == ButtonState::Pressed ? 2.f : 0.f;
    StateDisc(c, m, state, 0xE2473A, 0xFFFFFF);
    const Path x = Path()
                       .MoveTo(s * 0.35f, s * 0.35f + dy)
                       .LineTo(s * 0.65f, s * 0.65f + dy)
                       .MoveTo(s * 0.65f, s * 0.35f + dy)
                       .LineTo(s * 0.35f, s * 0.65f + dy);
    ToonStyle::InkedStroke(c, x, s * 0.17f, s * 0.1f, state == ButtonState::Disabled ? Grey(0.85f) : Color::White(1));
    return bmp;
}

Bitmap UiPainter::Lamp(bool on) {
    Bitmap bmp(48, 48);
    Canvas c(bmp);
    // The halo goes down first and reaches radius 23, so it shows only outside the disc of radius
    // 15. Its outer colour stays green at zero alpha, and the disc has the same size whether on or
    // off.
    if (on) c.FillCircle(24, 24, 23, Paint::Radial({24, 24}, 23, C(0x7CFF8A), Color{0.3f, 1, 0.45f, 0}));
    Disc(c, 24, 24, 15, on ? C(0x3DDC55) : C(0x3A3F4C), on ? C(0xE8FFE8) : C(0x8A8F9C));
    return bmp;
}

// Coordinates are fractions of s, and the outline is 6% of it, so an icon keeps its proportions at
// any size. The switch has no default: a new Icon value without a case here would draw nothing.
void UiPainter::DrawIcon(Canvas& c, Icon icon, float s) {
    const float m = s / 2, ink = s * 0.06f;
    switch (icon) {
        case Icon::Shop: {
            const Path cart = Path().Polygon(
                {{s * 0.18f, s * 0.26f}, {s * 0.86f, s * 0.3f}, {s * 0.76f, s * 0.6f}, {s * 0.3f, s * 0.6f}});
            const Path handle = Path()
                                    .MoveTo(s * 0.06f, s * 0.18f)
                                    .LineTo(s * 0.18f, s * 0.2f)
                                    .LineTo(s * 0.3f, s * 0.6f)
                                    .LineTo(s * 0.8f, s * 0.7f);
            // Drawn before the basket, which then covers the rod where it passes behind. The rod's
            // last stretch stays visible underneath as the frame above the wheels.
            ToonStyle::InkedStroke(c, handle, s * 0.11f, s * 0.05f, C(0xC8D0DC));
            c.FillOutlined(cart, ToonStyle::Lit(C(0x3FB34D), s * 0.26f, s * 0.6f), Ink(), ink);
            for (float x : {0.38f, 0.7f})
                c.FillOutlined(Path().Circle(s * x, s * 0.8f, s * 0.08f), C(0xF0F2F6), Ink(), ink * 0.8f);
            c.Line(s * 0.3f, s * 0.36f, s * 0.74f, s * 0.38f, s * 0.04f, Color::White(0.6f));
            break;
        }
        case Icon::Trophy: {
            const Path handles = Path()
                                     .Ellipse(s * 0.24f, s * 0.34f, s * 0.12f, s * 0.11f)
                                     .Ellipse(s * 0.76f, s * 0.34f, s * 0.12f, s * 0.11f);
            // The handles are whole ellipses centred on the cup's upper sides; the cup painted
            // next hides their inner halves and leaves two loops.
            ToonStyle::InkedStroke(c, handles, s * 0.1f, s * 0.05f, C(0xFFC928));
            Path cup;
            cup.MoveTo(s * 0.24f, s * 0.14f)
                .LineTo(s * 0.76f, s * 0.14f)
                .QuadTo(s * 0.76f, s * 0.56f, m, s * 0.6f)
                .QuadTo(s * 0.24f, s * 0.56f, s * 0.24f, s * 0.14f)
                .Close();
            c.FillOutlined(cup, ToonStyle::Lit(C(0xFFC928), s * 0.14f, s * 0.6f), Ink(), ink);
            c.FillOutlined(Path().Rect(s * 0.44f, s * 0.58f, s * 0.12f, s * 0.14f), C(0xE0A21E), Ink(), ink * 0.8f);
            c.FillOutlined(Path().RoundRect(s * 0.26f, s * 0.72f, s * 0.48f, s * 0.14f, s * 0.03f),
                           ToonStyle::Lit(C(0x8E5CD9), s * 0.72f, s * 0.86f), Ink(), ink * 0.8f);
            Path star;
            star.Star(m, s * 0.34f, s * 0.12f, s * 0.05f, 5);
            c.Fill(star, Color::White(0.95f));
            break;
        }
        case Icon::Settings: Gear(c, m, m, s * 0.42f, C(0xD8DEE8), C(0x3A4658)); break;
        case Icon::Reload: {
            Path arrows;
            arrows.ArcTo(m, m, s * 0.32f, s * 0.32f, -60, 170);
            ToonStyle::InkedStroke(c, arrows, s * 0.18f, s * 0.1f, C(0xFFC928));
            // The arrowhead is placed at the start of the arc: -1.05 radians is about -60 degrees,
            // and 0.32 is the arc's radius. Change the arc's start or radius and these values must
            // follow, or the head comes off the stroke.
            const float ax = m + std::cos(-1.05f) * s * 0.32f, ay = m + std::sin(-1.05f) * s * 0.32f;
            c.FillOutlined(Path().Polygon({{ax - s * 0.2f, ay - s * 0.06f},
                                           {ax + s * 0.14f, ay - s * 0.14f},
                                           {ax + s * 0.06f, ay + s * 0.2f}}),
                           C(0xFFC928), Ink(), ink);
            break;
        }
        case Icon::Lock: {
            const Path shackle = Path()
                                     .MoveTo(s * 0.3f, s * 0.46f)
                                     .LineTo(s * 0.3f, s * 0.32f)
                                     .ArcTo(m, s * 0.32f, s * 0.2f, s * 0.2f, 180, 360)
                                     .LineTo(s * 0.7f, s * 0.46f);
            // The legs end at 0.46, just below the body's top edge at 0.44, so the body painted
            // next covers their open ends.
            ToonStyle::InkedStroke(c, shackle, s * 0.15f, s * 0.08f, C(0xC8D0DC));
            c.FillOutlined(Path().RoundRect(s * 0.16f, s * 0.44f, s * 0.68f, s * 0.48f, s * 0.08f),
                           ToonStyle::Lit(C(0xF0B42E), s * 0.44f, s * 0.92f), Ink(), ink * 1.2f);
            c.FillCircle(m, s * 0.62f, s * 0.07f, Ink());
            c.FillRect(s * 0.47f, s * 0.62f, s * 0.06f, s * 0.16f, Ink());
            break;
        }
        case Icon::Clock: {
            c.FillOutlined(Path().Circle(m, m, s * 0.42f),
                           ToonStyle::Lit(C(0xF4F1E8), s * 0.08f, s * 0.92f, 0.1f, 0.15f), Ink(), ink * 1.3f);
            c.Stroke(Path().Circle(m, m, s * 0.35f), s * 0.05f, C(0xE2473A));
            c.Stroke(Path().MoveTo(m, s * 0.26f).LineTo(m, m).LineTo(s * 0.68f, s * 0.6f), s * 0.07f, Ink());
            // Covers the bend where the two hands, drawn as one line through the centre, meet.
            c.FillCircle(m, m, s * 0.05f, C(0xE2473A));
            break;
        }
        case Icon::Video: {
            c.FillOutlined(Path().RoundRect(s * 0.08f, s * 0.26f, s * 0.58f, s * 0.48f, s * 0.1f),
                           ToonStyle::Lit(C(0xE2473A), s * 0.26f, s * 0.74f), Ink(), ink * 1.2f);
            c.FillOutlined(
                Path().Polygon(
                    {{s * 0.66f, s * 0.42f}, {s * 0.92f, s * 0.28f}, {s * 0.92f, s * 0.72f}, {s * 0.66f, s * 0.58f}}),
                ToonStyle::Lit(C(0xE2473A), s * 0.3f, s * 0.7f), Ink(), ink * 1.2f);
            c.FillPolygon({{s * 0.3f, s * 0.37f}, {s * 0.48f, m}, {s * 0.3f, s * 0.63f}}, Color::White(1));
            break;
        }
        case Icon::Boss: {
            for (int side = -1; side <= 1; side += 2) {
                Path horn;
                const float bx = m + float(side) * s * 0.2f;
                horn.MoveTo(bx - s * 0.07f, s * 0.32f)
                    .QuadTo(bx + float(side) * s * 0.12f, s * 0.16f, bx + float(side) * s * 0.26f, s * 0.04f)
                    .QuadTo(bx + float(side) * s * 0.2f, s * 0.28f, bx + s * 0.07f, s * 0.38f)
                    .Close();
                // The horns are painted before the skull so that it hides their roots.
                c.FillOutlined(horn, C(0xEDE3C8), Ink(), ink * 0.8f);
            }
            Path skull;
            skull.MoveTo(s * 0.2f, s * 0.58f)
                .QuadTo(s * 0.16f, s * 0.16f, m, s * 0.16f)
                .QuadTo(s * 0.84f, s * 0.16f, s * 0.8f, s * 0.58f)
                .LineTo(s * 0.68f, s * 0.64f)
                .LineTo(s * 0.68f, s * 0.84f)
                .LineTo(s * 0.32f, s * 0.84f)
                .LineTo(s * 0.32f, s * 0.64f)
                .Close();
            c.FillOutlined(skull, ToonStyle::Lit(C(0xF1ECDF), s * 0.16f, s * 0.84f), Ink(), ink);
            c.FillEllipse(s * 0.38f, s * 0.46f, s * 0.1f, s * 0.09f, Ink());
            c.FillEllipse(s * 0.62f, s * 0.46f, s * 0.1f, s * 0.09f, Ink());
            c.FillCircle(s * 0.38f, s * 0.46f, s * 0.045f, C(0xFF3030));
            c.FillCircle(s * 0.62f, s * 0.46f, s * 0.045f, C(0xFF3030));
            // Draws three bars, at 0.4, 0.5 and 0.6. The limit lies well between 0.6 and the next
            // step at 0.7, so rounding in the repeated addition cannot change the count.
            for (float x = 0.4f; x < 0.66f; x += 0.1f) c.FillRect(s * x, s * 0.68f, s * 0.03f, s * 0.14f, Ink());
            break;
        }
        case Icon::Tank:
            Placed(c, s / 100.f, -s * 0.05f, s * 0.12f, [&] { TankPainter::PaintInto(c, 31, false); });
            break;
        case Icon::Invader:
            Placed(c, s / 100.f, 0, 0, [&] { InvaderPainter::PaintInto(c, InvaderPainter::LookFor(0)); });
            break;
        case Icon::Critical: {
            Path burst;
            burst.Star(m, m, s * 0.3f, s * 0.16f, 8, -90);
            c.FillOutlined(burst, Paint::Radial({m, m}, s * 0.3f, C(0xFFF2A0), C(0xF2552E)), Ink(), ink * 0.8f);
            const Path sight = Path()
                                   .Circle(m, m, s * 0.36f)
                                   .MoveTo(m, s * 0.04f)
                                   .LineTo(m, s * 0.24f)
                                   .MoveTo(m, s * 0.76f)
                                   .LineTo(m, s * 0.96f)
                                   .MoveTo(s * 0.04f, m)
                                   .LineTo(s * 0.24f, m)
                                   .MoveTo(s * 0.76f, m)
                                   .LineTo(s * 0.96f, m);
            // The sight goes over the burst. Its four ticks cross the ring and stop at 0.24 and
            // 0.76, leaving the middle of the burst free.
            ToonStyle::InkedStroke(c, sight, s * 0.11f, s * 0.05f, C(0xFF3B3B));
            break;
        }
        case Icon::Rapid:
            for (int i = 0; i < 3; ++i) {
                // The rows sit at 0.26, 0.5 and 0.74 of the height, and the middle shell is moved
                // right by 0.08, which staggers the volley.
                const float y = s * (0.26f + 0.24f * float(i)), x = s * (0.2f + 0.08f * float(i % 2));
                for (int k = 0; k < 2; ++k)
                    c.Line(x - s * 0.16f, y + s * (k ? 0.04f : -0.04f), x - s * 0.04f, y + s * (k ? 0.04f : -0.04f),
                           s * 0.035f, Color::White(0.9f));
                Slug(c, x, y, s * 0.56f, s * 0.075f);
            }
            break;
        case Icon::Dual:
            Placed(c, s / 125.f, s * 0.1f, -s * 0.06f, [&] { TankPainter::PaintInto(c, 1, false); });
            // The second tank is painted later, lower and further left, so it overlaps the first
            // and reads as the nearer one.
            Placed(c, s / 118.f, -s * 0.08f, s * 0.3f, [&] { TankPainter::PaintInto(c, 46, false); });
            break;
        case Icon::Heli: Placed(c, s / 150.f, s * 0.02f, s * 0.2f, [&] { HeliPainter::PaintInto(c, 0); }); break;
        case Icon::Burst: {
            Path flame;
            flame.MoveTo(m, s * 0.04f)
                .QuadTo(s * 0.82f, s * 0.3f, s * 0.8f, s * 0.56f)
                .QuadTo(s * 0.78f, s * 0.94f, m, s * 0.95f)
                .QuadTo(s * 0.2f, s * 0.94f, s * 0.2f, s * 0.6f)
                .QuadTo(s * 0.2f, s * 0.4f, s * 0.36f, s * 0.28f)
                .QuadTo(s * 0.38f, s * 0.46f, s * 0.46f, s * 0.48f)
                .QuadTo(s * 0.4f, s * 0.22f, m, s * 0.04f)
                .Close();
            // The "x2" on the flame is a label of the scene, in the player's language.
            c.FillOutlined(flame, Paint::Vertical(s * 0.04f, C(0xFFF27A), s * 0.95f, C(0xFF7A1E)), Ink(), ink * 1.1f);
            break;
        }
        case Icon::Auto: {
            const Path sight = Path()
                                   .Circle(m, m, s * 0.3f)
                                   .MoveTo(m, s * 0.04f)
                                   .LineTo(m, s * 0.3f)
                                   .MoveTo(m, s * 0.7f)
                                   .LineTo(m, s * 0.96f)
                                   .MoveTo(s * 0.04f, m)
                                   .LineTo(s * 0.3f, m)
                                   .MoveTo(s * 0.7f, m)
                                   .LineTo(s * 0.96f, m);
            ToonStyle::InkedStroke(c, sight, s * 0.16f, s * 0.08f, Color::White(1));
            c.FillOutlined(Path().Circle(m, m, s * 0.1f), C(0xFF5A3C), Ink(), ink);
            break;
        }
    }
}

Bitmap UiPainter::MenuIcon(Icon icon, int size) {
    Bitmap bmp(size, size);
    Canvas c(bmp);
    DrawIcon(c, icon, float(size));
    return bmp;
}

Bitmap UiPainter::AlarmBadge() {
    Bitmap bmp(34, 34);
    Canvas c(bmp);
    // The gradient's centre lies up and left of the badge's centre, which makes the disc look like
    // a lit ball.
    c.FillOutlined(Path().Circle(17, 17, 13), Paint::Radial({14, 13}, 17, C(0xFF6A5A), C(0xD81E1E)), Color::White(1),
                   4);
    // The dark ring spans radii 14.7 to 16.3, so it closes off the white outline and still fits
    // the half size of 17.
    c.Stroke(Path().Circle(17, 17, 15.5f), 1.6f, WithAlpha(Ink(), 0.7f));
    return bmp;
}

Bitmap UiPainter::DoubleBadge() {
    // The pill drawn here is 56 by 32 with a radius of half its height, which gives fully round
    // ends and leaves 8 pixels free on each side.
    Bitmap bmp(72, 48);
    Canvas c(bmp);
    // The badge's "x2" is a label of the scene, in the player's language.
    c.FillOutlined(Path().RoundRect(8, 8, 56, 32, 16), ToonStyle::Lit(C(0xFFC928), 8, 40, 0.35f, 0.25f), Ink(), 4);
    return bmp;
}

Bitmap UiPainter::MagazineShell() {
    Bitmap bmp(18, 44);
    Canvas c(bmp);
    Path shell;
    shell.MoveTo(3, 16).QuadTo(3, 2, 9, 2).QuadTo(15, 2, 15, 16).Close();
    c.FillOutlined(shell, Paint::Horizontal(3, C(0xF0A060), 15, C(0xA8582A)), Ink(), 2.4f);
    // The case starts at the line where the nose ends, so its outline draws the joint. The
    // sideways gradients of both parts make them look round.
    c.FillOutlined(Path().RoundRect(3, 16, 12, 22, 1.5f), Paint::Horizontal(3, C(0xFFE08A), 15, C(0xC8962A)), Ink(),
                   2.4f);
    c.FillOutlined(Path().RoundRect(2, 37, 14, 5, 1.5f), C(0xC8962A), Ink(), 2);
    c.Line(6, 19, 6, 35, 1.6f, Color::White(0.55f));
    return bmp;
}

Bitmap UiPainter::CardFrame() {
    Bitmap bmp(200, 280);
    Canvas c(bmp);
    c.FillOutlined(Path().RoundRect(4, 4, 192, 272, 18), Paint::Linear({0, 0}, C(0xFFE07A), {200, 280}, C(0xC8862A)),
                   Ink(), 5);
    // The field starts 10 pixels inside the gold plate, and that difference is the visible rim.
    // The square window below it ends at 178, leaving the lower part of the field, down to 266,
    // plain.
    c.FillRoundRect(14, 14, 172, 252, 12, Paint::Vertical(14, C(0x3A3260), 266, C(0x1E1838)));
    c.FillRoundRect(22, 22, 156, 156, 10, Paint::Radial({100, 100}, 110, C(0x6A5AB0), C(0x2A2250)));
    c.Stroke(Path().RoundRect(22, 22, 156, 156, 10), 3, C(0xE8B83A));
    // The gems sit on the corners of the inner field, which spans 14 to 186 across and 14 to 266
    // down; they must move with it.
    for (const auto& p : {engine::Vec2{14, 14}, {186, 14}, {14, 266}, {186, 266}}) {
        Path gem;
        gem.Star(p.x, p.y, 9, 4, 4, -90);
        c.FillOutlined(gem, C(0xFFF2B0), Ink(), 2);
    }
    return bmp;
}

Bitmap UiPainter::CardBack() {
    Bitmap bmp(200, 280);
    Canvas c(bmp);
    // Same rectangle, gradient and outline as in CardFrame. Keep the two in step so the card's
    // edge does not change between front and back.
    c.FillOutlined(Path().RoundRect(4, 4, 192, 272, 18), Paint::Linear({0, 0}, C(0xFFE07A), {200, 280}, C(0xC8862A)),
                   Ink(), 5);
    c.FillRoundRect(14, 14, 172, 252, 12, Paint::Radial({100, 140}, 150, C(0x7A4FD0), C(0x2A1C5A)));
    c.Stroke(Path().RoundRect(26, 26, 148, 228, 10), 3, C(0xE8B83A));
    Path star;
    star.Star(100, 140, 46, 20, 5, -90);
    // The gradient runs from 94 to 186, the star's centre at 140 plus and minus its outer radius
    // of 46.
    c.FillOutlined(star, Paint::Vertical(94, C(0xFFF2B0), 186, C(0xF0B42E)), Ink(), 4);
    for (const auto& p : {engine::Vec2{52, 62}, {148, 62}, {52, 218}, {148, 218}}) {
        Path gem;
        gem.Star(p.x, p.y, 9, 4, 4, -90);
        c.Fill(gem, C(0xFFF2B0));
    }
    return bmp;
}

Bitmap UiPainter::CautionStripe() {
    Bitmap bmp(256, 40);
    Canvas c(bmp);
    // The dark stripes painted over this ground start left of the bitmap so that those entering
    // from the side are drawn too. The width of 256 is 8 repeats of 32: the stripe cut off at x
    // 248 continues as the one at -8 in the next tile.
    c.FillRect(0, 0, 256, 40, C(0xF7C21E));
    // Stripes repeat every 32 pixels so the strip tiles sideways.
    for (float x = -40; x < 256; x += 32) c.FillPolygon({{x, 40}, {x + 16, 40}, {x + 40, 0}, {x + 24, 0}}, C(0x1E1A22));
    // The edge bands come last to trim the slanted ends of the stripes into a clean border.
    c.FillRect(0, 0, 256, 4, C(0x1E1A22));
    c.FillRect(0, 36, 256, 4, C(0x1E1A22));
    return bmp;
}

Bitmap UiPainter::TutorialHand() {
    Bitmap bmp(96, 112);
    Canvas c(bmp);
    const Color glove = C(0xFFFFFF), shade = C(0xD6DCE8);
    // Pointing up: index finger raised, three folded fingers, thumb, cuff.
    const Path finger = Path().RoundRect(34, 6, 17, 52, 8.5f);
    c.FillOutlined(finger, Paint::Horizontal(34, glove, 51, shade), Ink(), 5);
    Path palm;
    palm.MoveTo(22, 52)
        .QuadTo(22, 40, 34, 40)
        .LineTo(74, 42)
        .QuadTo(84, 44, 82, 60)
        .LineTo(78, 84)
        .QuadTo(74, 96, 58, 96)
        .LineTo(38, 96)
        .QuadTo(24, 94, 22, 80)
        .Close();
    c.FillOutlined(palm, Paint::Horizontal(22, glove, 84, shade), Ink(), 5);
    // The finger is filled again, without an outline, to erase the part of the palm's outline that
    // crosses its base. Without this second fill a line would separate the finger from the hand.
    c.Fill(finger, Paint::Horizontal(34, glove, 51, shade));
    for (float x : {52.f, 64.f}) c.Stroke(Path().MoveTo(x, 46).LineTo(x, 58), 2.4f, WithAlpha(Ink(), 0.6f));
    Path thumb;
    thumb.MoveTo(24, 62).QuadTo(6, 56, 8, 68).QuadTo(12, 78, 28, 80).Close();
    // Painted over the palm, with its closing edge inside it, so the thumb appears to lie in front
    // of the hand.
    c.FillOutlined(thumb, Paint::Horizontal(6, glove, 28, shade), Ink(), 5);
    // The cuff starts at 94, above the palm's lower edge at 96, and so hides the wrist's outline.
    c.FillOutlined(Path().RoundRect(30, 94, 46, 14, 4), ToonStyle::Lit(C(0x3E8EDE), 94, 108), Ink(), 4);
    c.FillEllipse(40, 20, 3, 9, Color::White(0.9f));
    return bmp;
}
