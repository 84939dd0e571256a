#include "game/art/InvaderPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/PaintKit.h"

using namespace paintkit;

namespace {

constexpr float kInk = 3.f;

struct Palette {
    uint32_t body, accent, eye;
};

const std::array<Palette, 12> kPalettes{{
    {0x6CC24A, 0x2F6B2A, 0xFF3B3B},  // green
    {0x8E9DAC, 0x3E4A57, 0xFF3030},  // steel
    {0x8E5CD9, 0x4B2A80, 0xFFE14D},  // purple
    {0xF28C28, 0x8A4510, 0x48F0FF},  // orange
    {0xE0443C, 0x7A1A16, 0xFFE14D},  // red
    {0x2BB5A5, 0x145C55, 0xFF4FD8},  // teal
    {0x3E3850, 0x1C1824, 0xFF3030},  // black
    {0xE85AAD, 0x7D2160, 0x7CFF4F},  // pink
    {0x3E8EDE, 0x1E4B80, 0xFF5050},  // blue
    {0xE8B83A, 0x7D5A12, 0xFF2E2E},  // gold
    {0xB5E03A, 0x5A7A12, 0xFF3BC8},  // lime
    {0xA8E4F5, 0x4F8FB0, 0xFF5A2E},  // ice
}};

using Kind = InvaderPainter::Kind;

struct BossPick {
    Kind kind;
    int palette;
    bool horns, spikes, crown, armour;
};

// The sixteen bosses: every kind twice, the second time grown horns, spikes and a crown.
const std::array<BossPick, 16> kBossPicks{{
    {Kind::Crab, 0, false, false, false, false},    {Kind::Dome, 1, false, false, false, false},
    {Kind::Squid, 2, false, false, false, false},   {Kind::Cyclops, 3, false, false, false, false},
    {Kind::Walker, 4, false, false, false, false},  {Kind::Beetle, 5, false, false, false, false},
    {Kind::Skull, 6, false, false, false, false},   {Kind::Saucer, 7, false, false, false, false},
    {Kind::Crab, 4, true, false, false, true},      {Kind::Dome, 9, false, true, false, true},
    {Kind::Squid, 6, true, false, true, false},     {Kind::Cyclops, 2, true, true, false, false},
    {Kind::Walker, 8, false, true, false, true},    {Kind::Beetle, 9, true, false, true, false},
    {Kind::Skull, 4, true, false, true, false},     {Kind::Saucer, 6, false, true, true, true},
}};

// Where each kind wears its extras: the top of the head for the horns and spikes that
// stand behind it, the top the crown sits on and the line of the shoulder plates.
struct Anchors {
    float hornTop, crownTop, shoulderY;
};

const Anchors& AnchorsOf(Kind kind) {
    static constexpr std::array<Anchors, 8> kAnchors{{
        {30, 27, 50},  // crab
        {26, 26, 60},  // dome
        {12, 10, 44},  // squid
        {22, 20, 52},  // cyclops
        {26, 26, 36},  // walker
        {26, 26, 44},  // beetle
        {18, 16, 66},  // skull
        {32, 32, 64},  // saucer
    }};
    return kAnchors[size_t(kind)];
}

// A white eye with an iris looking at the tank and, when angry, a slanted brow.
// `brow` is +1 for an eye left of the face's middle, -1 right of it, 0 for none.
void Eye(Canvas& c, float x, float y, float r, Color iris, int brow) {
    c.FillOutlined(Path().Circle(x, y, r), Paint::Vertical(y - r, C(0xFFFFFF), y + r, C(0xD8DCE6)), Ink(), kInk * 0.8f);
    c.FillCircle(x - r * 0.28f, y + r * 0.05f, r * 0.58f, Paint::Radial({x - r * 0.3f, y}, r * 0.6f, Shade(iris, 0.3f), Shade(iris, -0.3f)));
    c.FillCircle(x - r * 0.36f, y + r * 0.05f, r * 0.28f, Ink());
    c.FillCircle(x - r * 0.5f, y - r * 0.18f, r * 0.13f, Color::White(0.95f));
    if (brow != 0) {
        const float b = float(brow);
        c.FillPolygon({{x - r * 1.15f, y - r * (1.05f + 0.35f * b)}, {x + r * 1.15f, y - r * (1.05f - 0.35f * b)},
                       {x + r * 1.15f, y - r * (0.6f - 0.35f * b)}, {x - r * 1.15f, y - r * (0.6f + 0.35f * b)}},
                      Ink());
    }
}

// A glowing machine eye in a dark socket.
void GlowEye(Canvas& c, float x, float y, float r, Color glow) {
    c.FillOutlined(Path().Circle(x, y, r), C(0x15121C), Ink(), kInk * 0.6f);
    ToonStyle::Glow(c, x - r * 0.15f, y, r * 0.55f, glow);
}

void Teeth(Canvas& c, float x0, float x1, float y, float size, int count, bool up = false) {
    const float w = (x1 - x0) / float(count);
    for (int i = 0; i < count; ++i) {
        const float x = x0 + w * float(i), tip = up ? y - size : y + size;
        c.FillOutlined(Path().Polygon({{x, y}, {x + w, y}, {x + w / 2, tip}}), C(0xF6F1E4), Ink(), 1.6f);
    }
}

void Mouth(Canvas& c, float x0, float x1, float y, float h) {
    Path m;
    m.MoveTo(x0, y).QuadTo((x0 + x1) / 2, y + h * 1.8f, x1, y).QuadTo((x0 + x1) / 2, y + h * 0.6f, x0, y).Close();
    c.FillOutlined(m, C(0x3A0E18), Ink(), kInk * 0.7f);
    Teeth(c, x0 + (x1 - x0) * 0.12f, x1 - (x1 - x0) * 0.12f, y + h * 0.38f, h * 0.55f, 4);
}

void Limb(Canvas& c, const Path& p, float width, Color color) { ToonStyle::InkedStroke(c, p, width + kInk, width, color); }

void Antenna(Canvas& c, float x0, float y0, float x1, float y1, Color tip) {
    Limb(c, Path().MoveTo(x0, y0).QuadTo((x0 + x1) / 2 + (x1 - x0) * 0.3f, (y0 + y1) / 2, x1, y1), 2.2f, C(0x4A4A58));
    c.FillOutlined(Path().Circle(x1, y1, 3.6f), Paint::Radial({x1 - 1, y1 - 1}, 4, Color::White(1), tip), Ink(), 2);
}

void Horn(Canvas& c, float bx, float by, float tx, float ty, float w, Color color) {
    Path h;
    const float mx = (bx + tx) / 2, my = (by + ty) / 2;
    h.MoveTo(bx - w, by).QuadTo(mx - w * 0.8f, my + w * 0.2f, tx, ty).QuadTo(mx + w * 0.6f, my + w * 0.8f, bx + w, by).Close();
    c.FillOutlined(h, Paint::Linear({bx, by}, Shade(color, -0.2f), {tx, ty}, Shade(color, 0.5f)), Ink(), kInk * 0.8f);
}

void Bolt(Canvas& c, float x, float y, float r) {
    c.FillOutlined(Path().Circle(x, y, r), Paint::Radial({x - r * 0.3f, y - r * 0.3f}, r, C(0xE6E9EE), C(0x7C8490)), Ink(), 1.4f);
}

// Two bolts at one height.
void Bolts(Canvas& c, float x0, float x1, float y, float r) {
    Bolt(c, x0, y, r);
    Bolt(c, x1, y, r);
}

void Crown(Canvas& c, float cx, float top) {
    Path p;
    p.Polygon({{cx - 14, top + 12}, {cx - 16, top}, {cx - 8, top + 6}, {cx, top - 4}, {cx + 8, top + 6}, {cx + 16, top},
               {cx + 14, top + 12}});
    c.FillOutlined(p, ToonStyle::Lit(C(0xFFCC33), top - 4, top + 12, 0.4f, 0.3f), Ink(), 2.4f);
    c.FillCircle(cx, top + 7, 2.2f, C(0xE23A5A));
    c.FillCircle(cx - 9, top + 8.5f, 1.5f, C(0x3AA0E2));
    c.FillCircle(cx + 9, top + 8.5f, 1.5f, C(0x3AA0E2));
}

// Steel shoulder plates: a domed plate with a rim and one stud.
void Pauldrons(Canvas& c, float y) {
    for (float x : {18.f, 82.f}) {
        Path plate;
        plate.MoveTo(x - 12, y + 5).QuadTo(x - 12, y - 10, x, y - 10).QuadTo(x + 12, y - 10, x + 12, y + 5).QuadTo(x, y + 1, x - 12, y + 5).Close();
        c.FillOutlined(plate, ToonStyle::Lit(C(0xA9B4C2), y - 10, y + 5), Ink(), kInk * 0.8f);
        c.Stroke(Path().MoveTo(x - 9, y).QuadTo(x, y - 3, x + 9, y), 1.6f, C(0x6A7482));
        Bolt(c, x, y - 5, 1.8f);
    }
}

void Front(Canvas& c, const InvaderPainter::Look& look) {
    const Anchors& at = AnchorsOf(look.kind);
    if (look.armour) Pauldrons(c, at.shoulderY);
    if (look.crown) Crown(c, 50, std::max(at.crownTop - 12, 6.f));
}

}  // namespace

InvaderPainter::Look InvaderPainter::LookFor(int index) {
    if (index < kBosses) {
        const BossPick& b = kBossPicks[size_t(std::max(index, 0))];
        const Palette& p = kPalettes[size_t(b.palette)];
        return {b.kind, p.body, p.accent, p.eye, b.horns, b.spikes, b.crown, b.armour};
    }
    const int band = (index - kBosses) / 8, step = (index - kBosses) % 8;
    const Palette& p = kPalettes[size_t((band * 5 + 2) % int(kPalettes.size()))];
    const bool mean = step >= 4;
    return {Kind((band * 3 + 1) % 8), p.body, p.accent, p.eye, mean, mean, band >= 16, band >= 9};
}

uint32_t InvaderPainter::Key(const Look& l) {
    uint32_t k = uint32_t(l.kind) * 2654435761u ^ l.body * 40503u ^ l.accent * 97u ^ l.eye;
    return k ^ (uint32_t(l.horns) << 28) ^ (uint32_t(l.spikes) << 29) ^ (uint32_t(l.crown) << 30) ^ (uint32_t(l.armour) << 31);
}

engine::Bitmap InvaderPainter::Paint(const Look& look) {
    return ScaledBitmap(kDesignSize, kDesignSize, kScale, [&](Canvas& canvas) { PaintInto(canvas, look); });
}

void InvaderPainter::PaintInto(Canvas& c, const Look& look) {
    switch (look.kind) {
        case Kind::Crab: Crab(c, look); break;
        case Kind::Dome: Dome(c, look); break;
        case Kind::Squid: Squid(c, look); break;
        case Kind::Cyclops: Cyclops(c, look); break;
        case Kind::Walker: Walker(c, look); break;
        case Kind::Beetle: Beetle(c, look); break;
        case Kind::Skull: Skull(c, look); break;
        case Kind::Saucer: Saucer(c, look); break;
    }
    Front(c, look);
}

// Horns and spikes stand behind the head; the crown and the armour go on after the body
// (Front).
void InvaderPainter::Extras(Canvas& c, const Look& look) {
    const float topY = AnchorsOf(look.kind).hornTop;
    const Color bone = C(0xEDE3C8);
    if (look.spikes) {
        for (int i = 0; i < 5; ++i) {
            const float x = 30 + float(i) * 10, h = (i == 2) ? 14.f : 10.f;
            c.FillOutlined(Path().Polygon({{x - 5, topY + 8}, {x, topY - h}, {x + 5, topY + 8}}),
                           ToonStyle::Lit(C(look.accent), topY - h, topY + 8, 0.4f, 0.2f), Ink(), kInk * 0.8f);
        }
    }
    if (look.horns) {
        Horn(c, 30, topY + 10, 10, topY - 12, 6, bone);
        Horn(c, 70, topY + 10, 90, topY - 12, 6, bone);
    }
}

void InvaderPainter::Crab(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (float x : {30.f, 42.f, 58.f, 70.f}) {
        const float foot = x < 50 ? x - 6 : x + 6;
        Limb(c, Path().MoveTo(x, 64).LineTo(foot, 78).LineTo(foot, 88), 4.5f, accent);
    }
    Antenna(c, 40, 32, 30, 12, C(look.eye));
    Antenna(c, 60, 32, 70, 12, C(look.eye));
    Extras(c, look);
    for (int side = -1; side <= 1; side += 2) {
        const float cx = 50 + float(side) * 37, cy = 46;
        Limb(c, Path().MoveTo(50 + float(side) * 22, 56).QuadTo(50 + float(side) * 34, 62, cx, cy + 4), 5, accent);
        const float mouth = side < 0 ? 205 : -25;
        c.FillOutlined(Path().Pie(cx, cy, 11, mouth + 25, mouth + 335), ToonStyle::Lit(body, cy - 11, cy + 11), Ink(), kInk);
    }
    Path shell;
    shell.MoveTo(22, 62).QuadTo(19, 29, 50, 27).QuadTo(81, 29, 78, 62).QuadTo(50, 75, 22, 62).Close();
    ToonStyle::Body(c, shell, body, 27, 72, kInk);
    ToonStyle::Gloss(c, 44, 34, 14, 4);
    c.FillCircle(30, 58, 3, Shade(body, -0.25f));
    c.FillCircle(71, 56, 2.2f, Shade(body, -0.25f));
    Eye(c, 39, 45, 8, C(look.eye), 1);
    Eye(c, 61, 45, 8, C(look.eye), -1);
    Mouth(c, 38, 62, 58, 6);
}

void InvaderPainter::Dome(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    Antenna(c, 50, 26, 50, 8, C(look.eye));
    for (float x : {17.f, 83.f}) {
        c.FillOutlined(Path().RoundRect(x - 6, 62, 12, 24, 5), ToonStyle::Lit(accent, 62, 86), Ink(), kInk);
        c.FillOutlined(Path().Circle(x, 88, 6), ToonStyle::Lit(C(0x9AA6B4), 82, 94), Ink(), kInk * 0.8f);
        c.FillOutlined(Path().Circle(x, 62, 9), ToonStyle::Lit(body, 53, 71), Ink(), kInk);
    }
    Path head;
    head.MoveTo(22, 58).ArcTo(50, 58, 28, 32, 180, 360).Close();
    ToonStyle::Body(c, head, body, 26, 58, kInk);
    c.FillOutlined(Path().RoundRect(27, 56, 46, 24, 7), ToonStyle::Lit(accent, 56, 80), Ink(), kInk);
    for (float x = 34; x <= 66; x += 6.4f) c.FillRoundRect(x - 1.3f, 62, 2.6f, 13, 1.3f, Shade(accent, -0.45f));
    c.FillOutlined(Path().RoundRect(28, 37, 44, 13, 6.5f), C(0x15121C), Ink(), kInk * 0.8f);
    c.FillRoundRect(31, 41, 38, 5, 2.5f, WithAlpha(C(look.eye), 0.35f));
    ToonStyle::Glow(c, 40, 43.5f, 3.6f, C(look.eye));
    ToonStyle::Glow(c, 58, 43.5f, 3.6f, C(look.eye));
    ToonStyle::Gloss(c, 42, 32, 12, 3.6f);
    Bolts(c, 25, 75, 50, 2.6f);
}

void InvaderPainter::Squid(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int i = 0; i < 5; ++i) {
        const float x = 28 + float(i) * 11, sway = (i % 2 == 0) ? 7.f : -7.f;
        Path t;
        t.MoveTo(x, 52).QuadTo(x + sway, 66, x, 76).QuadTo(x - sway, 84, x + sway * 0.6f, 93);
        Limb(c, t, 7, Shade(body, -0.1f));
        for (float y = 62; y < 90; y += 8) c.FillCircle(x + sway * 0.15f, y, 1.4f, Shade(accent, 0.35f));
    }
    Extras(c, look);
    Path head;
    head.MoveTo(20, 50).QuadTo(18, 10, 50, 10).QuadTo(82, 10, 80, 50).QuadTo(50, 64, 20, 50).Close();
    ToonStyle::Body(c, head, body, 10, 60, kInk);
    for (const auto& s : std::array<std::array<float, 3>, 4>{{{30, 24, 3.4f}, {68, 22, 4}, {74, 38, 2.6f}, {27, 40, 2.4f}}}) {
        c.FillCircle(s[0], s[1], s[2], Shade(accent, 0.2f));
    }
    ToonStyle::Gloss(c, 44, 18, 14, 4.4f);
    Eye(c, 50, 34, 12, C(look.eye), 0);
    c.FillPolygon({{35, 18}, {65, 18}, {62, 25}, {50, 28}, {38, 25}}, Ink());
    Mouth(c, 40, 60, 48, 5);
}

void InvaderPainter::Cyclops(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int i = 0; i < 10; ++i) {
        const float a = (float(i) * 36 + 18) * engine::kPi / 180.f;
        const float bx = 50 + std::cos(a) * 28, by = 50 + std::sin(a) * 28;
        const float tx = 50 + std::cos(a) * 42, ty = 50 + std::sin(a) * 42;
        const float nx = -std::sin(a) * 6, ny = std::cos(a) * 6;
        c.FillOutlined(Path().Polygon({{bx + nx, by + ny}, {tx, ty}, {bx - nx, by - ny}}),
                       ToonStyle::Lit(accent, 10, 90, 0.35f, 0.2f), Ink(), kInk * 0.8f);
    }
    Extras(c, look);
    Path orb;
    orb.Circle(50, 50, 30);
    c.FillOutlined(orb, Paint::Radial({42, 40}, 40, Shade(body, 0.35f), Shade(body, -0.35f)), Ink(), kInk);
    ToonStyle::Gloss(c, 40, 30, 12, 4.5f);
    Eye(c, 50, 46, 15, C(look.eye), 0);
    c.FillPolygon({{31, 28}, {69, 28}, {66, 36}, {50, 39}, {34, 36}}, Ink());
    Path mouth;
    mouth.MoveTo(34, 66).LineTo(66, 66).QuadTo(50, 78, 34, 66).Close();
    c.FillOutlined(mouth, C(0x3A0E18), Ink(), kInk * 0.7f);
    Teeth(c, 36, 64, 66, 4.5f, 5);
}

void InvaderPainter::Walker(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int side = -1; side <= 1; side += 2) {
        const float hip = 50 + float(side) * 14, knee = 50 + float(side) * 26, foot = 50 + float(side) * 20;
        Limb(c, Path().MoveTo(hip, 58).LineTo(knee, 72).LineTo(foot, 86), 7, accent);
        c.FillOutlined(Path().Circle(knee, 72, 5), ToonStyle::Lit(C(0x9AA6B4), 67, 77), Ink(), kInk * 0.7f);
        c.FillOutlined(Path().RoundRect(foot - 9, 84, 18, 8, 3), ToonStyle::Lit(body, 84, 92), Ink(), kInk * 0.8f);
    }
    Extras(c, look);
    // The cannon arm points at the tank.
    c.FillOutlined(Path().RoundRect(4, 40, 28, 9, 3), ToonStyle::Cylinder(C(0x6E7886), 40, 49), Ink(), kInk * 0.8f);
    c.FillOutlined(Path().RoundRect(2, 38, 7, 13, 2), ToonStyle::Cylinder(C(0x4E5866), 38, 51), Ink(), kInk * 0.7f);
    Path hull;
    hull.Polygon({{26, 26}, {74, 26}, {82, 44}, {76, 62}, {24, 62}, {18, 44}});
    ToonStyle::Body(c, hull, body, 26, 62, kInk);
    c.Line(22, 46, 78, 46, 1.6f, Shade(body, -0.4f));
    for (float x = 60; x <= 72; x += 4) c.FillRoundRect(x, 50, 2.2f, 8, 1, Shade(body, -0.45f));
    c.FillOutlined(Path().RoundRect(34, 31, 32, 13, 5), C(0x15121C), Ink(), kInk * 0.7f);
    GlowEye(c, 44, 37.5f, 5, C(look.eye));
    c.FillCircle(57, 37.5f, 2.4f, WithAlpha(C(look.eye), 0.8f));
    Teeth(c, 32, 50, 62, 4, 4);
    ToonStyle::Gloss(c, 46, 29.5f, 16, 2.4f);
    Bolts(c, 28, 40, 54, 2.2f);
}

void InvaderPainter::Beetle(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int i = 0; i < 3; ++i) {
        const float x = 40 + float(i) * 14;
        Limb(c, Path().MoveTo(x, 66).LineTo(x - 6, 80).LineTo(x - 2, 90), 4, accent);
    }
    Extras(c, look);
    Path shell;
    shell.Ellipse(56, 50, 32, 25);
    ToonStyle::Body(c, shell, body, 25, 75, kInk);
    c.Line(58, 27, 62, 73, 2, Ink());
    for (const auto& s : std::array<std::array<float, 3>, 4>{{{46, 40, 4}, {72, 40, 4.5f}, {48, 60, 3.5f}, {74, 60, 3}}}) {
        c.FillCircle(s[0], s[1], s[2], Shade(accent, 0.1f));
    }
    ToonStyle::Gloss(c, 52, 33, 15, 4.5f);
    // Head with mandibles and a rhino horn, toward the tank.
    Horn(c, 20, 48, 8, 18, 5, Shade(accent, 0.3f));
    for (int side = -1; side <= 1; side += 2) {
        Path m;
        m.MoveTo(16, 58 + float(side) * 3).QuadTo(2, 58 + float(side) * 8, 6, 58 + float(side) * 14);
        Limb(c, m, 3.5f, Shade(accent, 0.2f));
    }
    c.FillOutlined(Path().Circle(22, 58, 13), ToonStyle::Lit(accent, 45, 71), Ink(), kInk);
    Eye(c, 18, 55, 5.5f, C(look.eye), 1);
    Eye(c, 29, 55, 5, C(look.eye), -1);
    Teeth(c, 14, 28, 65, 3.5f, 3);
}

void InvaderPainter::Skull(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    c.FillOutlined(Path().RoundRect(31, 58, 38, 22, 6), ToonStyle::Lit(accent, 58, 80), Ink(), kInk);
    for (float x = 36; x < 66; x += 6) {
        c.FillOutlined(Path().RoundRect(x, 60, 5, 9, 1.5f), C(0xF1ECDF), Ink(), 1.4f);
        c.FillOutlined(Path().RoundRect(x, 69, 5, 8, 1.5f), C(0xE2DAC8), Ink(), 1.4f);
    }
    Path cranium;
    cranium.MoveTo(24, 56).QuadTo(20, 16, 50, 16).QuadTo(80, 16, 76, 56).QuadTo(74, 64, 64, 62).LineTo(36, 62).QuadTo(26, 64, 24, 56).Close();
    ToonStyle::Body(c, cranium, body, 16, 64, kInk);
    ToonStyle::Gloss(c, 44, 24, 14, 4);
    for (int side = -1; side <= 1; side += 2) {
        const float x = 50 + float(side) * 12;
        Path socket;
        socket.MoveTo(x - 9, 38 - float(side) * 3).LineTo(x + 9, 38 + float(side) * 3).QuadTo(x + 9, 52, x, 52).QuadTo(x - 9, 52, x - 9, 38 - float(side) * 3).Close();
        c.FillOutlined(socket, C(0x15121C), Ink(), kInk * 0.6f);
        ToonStyle::Glow(c, x - 1.5f, 45, 3.4f, C(look.eye));
    }
    c.FillPolygon({{50, 50}, {46, 57}, {54, 57}}, C(0x15121C));
    c.Line(64, 20, 58, 30, 1.6f, Shade(body, -0.5f));
    c.Line(58, 30, 62, 34, 1.6f, Shade(body, -0.5f));
    Bolts(c, 25, 75, 46, 2.6f);
}

void InvaderPainter::Saucer(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    // The pilot under a glass dome.
    Path dome;
    dome.MoveTo(26, 60).ArcTo(50, 60, 24, 28, 180, 360).Close();
    c.FillOutlined(dome, Paint::Vertical(32, C(0xBFF3FF), 60, C(0x5FB8D6)), Ink(), kInk);
    c.FillOutlined(Path().Ellipse(50, 48, 13, 12), ToonStyle::Lit(body, 36, 60), Ink(), kInk * 0.7f);
    c.FillEllipse(44, 47, 4.5f, 3.2f, Ink());
    c.FillEllipse(56, 47, 4.5f, 3.2f, Ink());
    c.FillCircle(43, 46, 1.6f, C(look.eye));
    c.FillCircle(55, 46, 1.6f, C(look.eye));
    c.Line(38, 41, 47, 44, 1.8f, Ink());
    c.Line(62, 41, 53, 44, 1.8f, Ink());
    Teeth(c, 45, 55, 54, 2.6f, 3);
    ToonStyle::Gloss(c, 40, 40, 7, 9, 0.5f);
    // The disc with its running lights.
    Path disc;
    disc.Ellipse(50, 64, 46, 13);
    c.FillOutlined(disc, ToonStyle::Lit(accent, 51, 77, 0.45f, 0.3f), Ink(), kInk);
    c.FillEllipse(50, 61, 40, 4, Color::White(0.25f));
    for (int i = 0; i < 7; ++i) {
        const float x = 20 + float(i) * 10, y = 66 + std::sin(float(i) / 6.f * engine::kPi) * 3.f;
        ToonStyle::Glow(c, x, y, 2.2f, i % 2 ? C(look.eye) : C(0xFFF27A));
    }
    c.FillOutlined(Path().Ellipse(50, 79, 16, 5), ToonStyle::Lit(body, 74, 84), Ink(), kInk * 0.8f);
    c.FillEllipse(50, 86, 12, 4, WithAlpha(C(0xB8FF7A), 0.55f));
}
