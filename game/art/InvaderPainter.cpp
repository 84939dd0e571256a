/*
 * Draws the invaders and bosses from a small description, the Look: a kind of body, three colours
 * and four optional extras. LookFor() derives the Look from a picture index, Key() condenses it to
 * a number under which equal pictures can be shared, and Paint() draws it. PaintInto() calls the
 * painter of the kind through a table and then Front() for the parts worn over the body. Each
 * kind's painter works from back to front and calls Extras() itself, before the part that must
 * hide the roots of horns and spikes. Coordinates centre on x 50 with y growing downward, and the
 * tank is to the left.
 */
#include "game/art/InvaderPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/art/PaintKit.h"

using namespace paintkit;

namespace {

// Outline width in design units; small parts use a fraction of it so that the ink does not swamp
// them.
constexpr float kInk = 3.f;

struct Palette {
    uint32_t body, accent, eye;
};

// The bosses and LookFor() pick rows by index, so inserting or reordering rows recolours existing
// invaders. New rows are safest at the end, though the count also enters LookFor()'s remainder.
const std::array<Palette, 17> kPalettes{{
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
    {0x9C9282, 0x5E5446, 0x9CFF4F},  // stone
    {0x5A3026, 0xFF7A1A, 0xFFE14D},  // lava: dark crust, glowing cracks
    {0xEDE3C8, 0x8A7F66, 0xFF3030},  // bone
    {0x2E3F7A, 0x131A38, 0x48F0FF},  // abyss
    {0x6A4C93, 0xE0B04A, 0xFF3B3B},  // dusk
}};

using Kind = InvaderPainter::Kind;

// `palette` is a row index into kPalettes, not a colour.
struct BossPick {
    Kind kind;
    int palette;
    bool horns, spikes, crown, armour;
};

// The sixteen bosses, in the boss table's order, each with the body of its name.
const std::array<BossPick, 16> kBossPicks{{
    {Kind::Blob, 0, false, false, true, false},      // Blob King: a crowned slime
    {Kind::Gear, 1, false, false, false, false},     // Gearlord: a cog with a face
    {Kind::Pod, 2, false, false, false, false},      // Mother Pod: an egg sac with brood pods
    {Kind::Crab, 3, false, true, true, false},       // Spike Emperor: a spiked, crowned crab
    {Kind::Cyclops, 8, false, false, false, false},  // The Overseer: one great eye
    {Kind::Golem, 12, false, false, false, true},    // Mountain Golem: a stone giant
    {Kind::Worm, 7, false, false, false, false},     // Great Devourer: a ringed worm, all mouth
    {Kind::Saucer, 5, false, false, false, false},   // Saucer Boss: the flying saucer
    {Kind::Golem, 13, true, false, true, false},     // Magma Tyrant: a lava golem, horned and crowned
    {Kind::Wraith, 11, false, false, false, false},  // Blizzard Wraith: an icy ghost
    {Kind::Beetle, 9, true, false, false, true},     // Titan Beetle: an armoured rhino beetle
    {Kind::Moth, 16, false, false, false, false},    // Nightmare Moth: eye-spotted wings
    {Kind::Ray, 8, false, false, false, false},      // Storm Ray: a manta with lightning
    {Kind::Skull, 14, true, false, true, false},     // Bone Tyrant: a horned, crowned skull
    {Kind::Hydra, 10, false, false, false, false},   // Hydra Prime: three heads on one body
    {Kind::Squid, 15, false, true, true, false},     // Abyss Squid: a deep-sea squid
}};

// Where each kind wears its extras: the top of the head for the horns and spikes that
// stand behind it, the top the crown sits on and the line of the shoulder plates.
struct Anchors {
    // Heights in design units, measured downward: a smaller number is higher up. They follow the
    // outlines drawn by the kind painters and have to be adjusted when a head is reshaped.
    float hornTop, crownTop, shoulderY;
};

// The rows stand in the order of Kind, the same order kPainters uses. A kind added in the middle
// needs its row at the same place in both tables.
const Anchors& AnchorsOf(Kind kind) {
    static constexpr std::array<Anchors, InvaderPainter::kKinds> kAnchors{{
        {30, 27, 50},  // crab
        {26, 26, 60},  // dome
        {12, 10, 44},  // squid
        {22, 20, 52},  // cyclops
        {26, 26, 36},  // walker
        {26, 26, 44},  // beetle
        {18, 16, 66},  // skull
        {32, 32, 64},  // saucer
        {34, 30, 60},  // blob
        {14, 10, 58},  // gear
        {22, 20, 52},  // pod
        {22, 20, 44},  // golem
        {20, 18, 60},  // worm
        {18, 16, 44},  // wraith
        {32, 30, 46},  // moth
        {36, 36, 56},  // ray
        {14, 12, 72},  // hydra
    }};
    return kAnchors[size_t(kind)];
}

// A white eye with an iris looking at the tank and, when angry, a slanted brow.
// `brow` is +1 for an eye left of the face's middle, -1 right of it, 0 for none.
void Eye(Canvas& c, float x, float y, float r, Color iris, int brow) {
    // Each part is a fraction of `r`, so one eye shape serves all sizes. The iris and pupil are
    // shifted left, and the glint is painted last to stay on top.
    c.FillOutlined(Path().Circle(x, y, r), Paint::Vertical(y - r, C(0xFFFFFF), y + r, C(0xD8DCE6)), Ink(), kInk * 0.8f);
    c.FillCircle(x - r * 0.28f, y + r * 0.05f, r * 0.58f,
                 Paint::Radial({x - r * 0.3f, y}, r * 0.6f, Shade(iris, 0.3f), Shade(iris, -0.3f)));
    c.FillCircle(x - r * 0.36f, y + r * 0.05f, r * 0.28f, Ink());
    c.FillCircle(x - r * 0.5f, y - r * 0.18f, r * 0.13f, Color::White(0.95f));
    if (brow != 0) {
        // The sign tilts the brow. With +1 its upper edge runs from 1.4 r above the centre on the
        // left to 0.7 r on the right, falling toward the middle of the face; -1 mirrors that. The
        // bar stays 0.45 r thick.
        const float b = float(brow);
        c.FillPolygon({{x - r * 1.15f, y - r * (1.05f + 0.35f * b)},
                       {x + r * 1.15f, y - r * (1.05f - 0.35f * b)},
                       {x + r * 1.15f, y - r * (0.6f - 0.35f * b)},
                       {x - r * 1.15f, y - r * (0.6f + 0.35f * b)}},
                      Ink());
    }
}

// Two eyes at one height frowning toward the middle.
void AngryEyes(Canvas& c, float lx, float rx, float y, float r, Color iris) {
    // `lx` has to be the left eye, since the brow signs are fixed by position; swapped arguments
    // would turn the frown outward.
    Eye(c, lx, y, r, iris, 1);
    Eye(c, rx, y, r, iris, -1);
}

// A glowing machine eye in a dark socket.
void GlowEye(Canvas& c, float x, float y, float r, Color glow) {
    c.FillOutlined(Path().Circle(x, y, r), C(0x15121C), Ink(), kInk * 0.6f);
    // The light sits a little left of the socket's centre, so that machine eyes look toward the
    // tank too.
    ToonStyle::Glow(c, x - r * 0.15f, y, r * 0.55f, glow);
}

void Teeth(Canvas& c, float x0, float x1, float y, float size, int count, bool up = false) {
    // The teeth stand edge to edge: from 36 to 64 with five teeth, each is 5.6 wide. `count` is
    // the divisor and has to be above 0. `y` is the line of the gums, and `up` only flips the
    // tips.
    const float w = (x1 - x0) / float(count);
    for (int i = 0; i < count; ++i) {
        const float x = x0 + w * float(i), tip = up ? y - size : y + size;
        c.FillOutlined(Path().Polygon({{x, y}, {x + w, y}, {x + w / 2, tip}}), C(0xF6F1E4), Ink(), 1.6f);
    }
}

void Mouth(Canvas& c, float x0, float x1, float y, float h) {
    Path m;
    // A crescent between two curves with the same ends. A quadratic curve reaches half the height
    // of its control point, so the lips lie 0.3 h and 0.9 h below `y` in the middle: with y 58 and
    // h 6, at 59.8 and 63.4.
    m.MoveTo(x0, y).QuadTo((x0 + x1) / 2, y + h * 1.8f, x1, y).QuadTo((x0 + x1) / 2, y + h * 0.6f, x0, y).Close();
    c.FillOutlined(m, C(0x3A0E18), Ink(), kInk * 0.7f);
    // Inset by 12 percent on each side, because the crescent is too thin at its corners to hold a
    // tooth.
    Teeth(c, x0 + (x1 - x0) * 0.12f, x1 - (x1 - x0) * 0.12f, y + h * 0.38f, h * 0.55f, 4);
}

void Limb(Canvas& c, const Path& p, float width, Color color) {
    // The ink stroke is wider by kInk, which leaves half of that, 1.5 units, showing along each
    // side.
    ToonStyle::InkedStroke(c, p, width + kInk, width, color);
}

void Antenna(Canvas& c, float x0, float y0, float x1, float y1, Color tip) {
    // The control point lies beyond the halfway mark by 0.3 of the sideways distance, which bows
    // the stalk. With x0 equal to x1, as on the Dome, it comes out straight.
    Limb(c, Path().MoveTo(x0, y0).QuadTo((x0 + x1) / 2 + (x1 - x0) * 0.3f, (y0 + y1) / 2, x1, y1), 2.2f, C(0x4A4A58));
    c.FillOutlined(Path().Circle(x1, y1, 3.6f), Paint::Radial({x1 - 1, y1 - 1}, 4, Color::White(1), tip), Ink(), 2);
}

// (bx, by) is the middle of the base, (tx, ty) the tip and `w` half the base width. The two sides
// bend by different amounts, which gives the horn its curve; the colour lightens toward the tip.
void Horn(Canvas& c, float bx, float by, float tx, float ty, float w, Color color) {
    Path h;
    const float mx = (bx + tx) / 2, my = (by + ty) / 2;
    h.MoveTo(bx - w, by)
        .QuadTo(mx - w * 0.8f, my + w * 0.2f, tx, ty)
        .QuadTo(mx + w * 0.6f, my + w * 0.8f, bx + w, by)
        .Close();
    c.FillOutlined(h, Paint::Linear({bx, by}, Shade(color, -0.2f), {tx, ty}, Shade(color, 0.5f)), Ink(), kInk * 0.8f);
}

void Bolt(Canvas& c, float x, float y, float r) {
    c.FillOutlined(Path().Circle(x, y, r), Paint::Radial({x - r * 0.3f, y - r * 0.3f}, r, C(0xE6E9EE), C(0x7C8490)),
                   Ink(), 1.4f);
}

// Two bolts at one height.
void Bolts(Canvas& c, float x0, float x1, float y, float r) {
    Bolt(c, x0, y, r);
    Bolt(c, x1, y, r);
}

void Crown(Canvas& c, float cx, float top) {
    Path p;
    // `top` is the height of the outer points. The middle point rises 4 above it and the band ends
    // 12 below it, so the crown takes up 16 units in all.
    p.Polygon({{cx - 14, top + 12},
               {cx - 16, top},
               {cx - 8, top + 6},
               {cx, top - 4},
               {cx + 8, top + 6},
               {cx + 16, top},
               {cx + 14, top + 12}});
    c.FillOutlined(p, ToonStyle::Lit(C(0xFFCC33), top - 4, top + 12, 0.4f, 0.3f), Ink(), 2.4f);
    c.FillCircle(cx, top + 7, 2.2f, C(0xE23A5A));
    c.FillCircle(cx - 9, top + 8.5f, 1.5f, C(0x3AA0E2));
    c.FillCircle(cx + 9, top + 8.5f, 1.5f, C(0x3AA0E2));
}

// Steel shoulder plates: a domed plate with a rim and one stud.
void Pauldrons(Canvas& c, float y) {
    // The plates mirror each other about the centre line at 50.
    for (float x : {18.f, 82.f}) {
        Path plate;
        plate.MoveTo(x - 12, y + 5)
            .QuadTo(x - 12, y - 10, x, y - 10)
            .QuadTo(x + 12, y - 10, x + 12, y + 5)
            .QuadTo(x, y + 1, x - 12, y + 5)
            .Close();
        c.FillOutlined(plate, ToonStyle::Lit(C(0xA9B4C2), y - 10, y + 5), Ink(), kInk * 0.8f);
        c.Stroke(Path().MoveTo(x - 9, y).QuadTo(x, y - 3, x + 9, y), 1.6f, C(0x6A7482));
        Bolt(c, x, y - 5, 1.8f);
    }
}

void Front(Canvas& c, const InvaderPainter::Look& look) {
    const Anchors& at = AnchorsOf(look.kind);
    if (look.armour) Pauldrons(c, at.shoulderY);
    // The crown starts 12 above the anchor, so its band rests on the head. The floor of 6 keeps
    // the middle point inside the picture: a squid's 10 - 12 = -2 becomes 6, and the point ends at
    // 2.
    if (look.crown) Crown(c, 50, std::max(at.crownTop - 12, 6.f));
}

}  // namespace

// Turns a picture index into a Look: the first kBosses indices come from the boss table, later
// ones are computed in bands of eight. The braces fill Look by position: kind, body, accent, eye,
// horns, spikes, crown, armour.
InvaderPainter::Look InvaderPainter::LookFor(int index) {
    if (index < kBosses) {
        // A negative index falls back to the first boss.
        const BossPick& b = kBossPicks[size_t(std::max(index, 0))];
        const Palette& p = kPalettes[size_t(b.palette)];
        return {b.kind, p.body, p.accent, p.eye, b.horns, b.spikes, b.crown, b.armour};
    }
    // For example, 20 places after the first ordinary invader gives band 2, step 4. The palette is
    // (2 * 5 + 2) % 17 = 12, and with seventeen kinds the kind is (2 * 7 + 3) % 17 = 0.
    const int band = (index - kBosses) / 8, step = (index - kBosses) % 8;
    const Palette& p = kPalettes[size_t((band * 5 + 2) % int(kPalettes.size()))];
    // Only this flag changes inside a band. Steps 0 to 3 therefore give one and the same Look and
    // steps 4 to 7 another, with horns and spikes, so a band needs two pictures.
    const bool mean = step >= 4;
    // Steps of 7 through the kinds and 5 through the palettes: no two neighbouring bands
    // share either, and every kind comes round before one repeats.
    return {Kind((band * 7 + 3) % kKinds), p.body, p.accent, p.eye, mean, mean, band >= 16, band >= 9};
}

// Mixes the fields into 32 bits; the products wrap round, which unsigned arithmetic allows.
// ArtFactory shares a bitmap between pictures with equal keys, so a field added to Look has to be
// mixed in here too, or looks differing only in that field would show the same picture.
uint32_t InvaderPainter::Key(const Look& l) {
    uint32_t k = uint32_t(l.kind) * 2654435761u ^ l.body * 40503u ^ l.accent * 97u ^ l.eye;
    // Each extra flips its own bit, 28 to 31, so looks that differ only in extras get different
    // keys.
    return k ^ (uint32_t(l.horns) << 28) ^ (uint32_t(l.spikes) << 29) ^ (uint32_t(l.crown) << 30) ^
           (uint32_t(l.armour) << 31);
}

// The lambda draws in design units, and the scale is applied to the canvas around it. PaintInto()
// can thus also be used on a canvas placed and scaled by someone else, as IconPainter does.
engine::Bitmap InvaderPainter::Paint(const Look& look) {
    return ScaledBitmap(kDesignSize, kDesignSize, kScale, [&](Canvas& canvas) { PaintInto(canvas, look); });
}

void InvaderPainter::PaintInto(Canvas& c, const Look& look) {
    using Painter = void (*)(Canvas&, const Look&);
    // Indexed by Kind, so the order must match the enum. An entry left out at the end would be a
    // null pointer and crash when that kind is painted.
    static constexpr std::array<Painter, kKinds> kPainters{Crab,  Dome,   Squid, Cyclops, Walker, Beetle,
                                                           Skull, Saucer, Blob,  Gear,    Pod,    Golem,
                                                           Worm,  Wraith, Moth,  Ray,     Hydra};
    kPainters[size_t(look.kind)](c, look);
    // Comes last so that the crown and shoulder plates lie over the finished body.
    Front(c, look);
}

// Horns and spikes stand behind the head; the crown and the armour go on after the body
// (Front).
void InvaderPainter::Extras(Canvas& c, const Look& look) {
    const float topY = AnchorsOf(look.kind).hornTop;
    const Color bone = C(0xEDE3C8);
    if (look.spikes) {
        for (int i = 0; i < 5; ++i) {
            // Five spikes at x 30 to 70, the middle one taller. With the crab's hornTop of 30, its
            // tip is at 16, the others at 20, and the bases at 38.
            const float x = 30 + float(i) * 10, h = (i == 2) ? 14.f : 10.f;
            c.FillOutlined(Path().Polygon({{x - 5, topY + 8}, {x, topY - h}, {x + 5, topY + 8}}),
                           ToonStyle::Lit(C(look.accent), topY - h, topY + 8, 0.4f, 0.2f), Ink(), kInk * 0.8f);
        }
    }
    if (look.horns) {
        // The horns lean outward, from x 30 to 10 and from 70 to 90, and rise 22 units from base
        // to tip.
        Horn(c, 30, topY + 10, 10, topY - 12, 6, bone);
        Horn(c, 70, topY + 10, 90, topY - 12, 6, bone);
    }
}

void InvaderPainter::Crab(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (float x : {30.f, 42.f, 58.f, 70.f}) {
        // Feet are set 6 units outward from the hip on either side of the centre, so the legs
        // splay.
        const float foot = x < 50 ? x - 6 : x + 6;
        Limb(c, Path().MoveTo(x, 64).LineTo(foot, 78).LineTo(foot, 88), 4.5f, accent);
    }
    Antenna(c, 40, 32, 30, 12, C(look.eye));
    Antenna(c, 60, 32, 70, 12, C(look.eye));
    Extras(c, look);
    for (int side = -1; side <= 1; side += 2) {
        const float cx = 50 + float(side) * 37, cy = 46;
        Limb(c, Path().MoveTo(50 + float(side) * 22, 56).QuadTo(50 + float(side) * 34, 62, cx, cy + 4), 5, accent);
        // Direction of the claw's opening in degrees, where 180 is left and 270 is up. The pie
        // runs from 25 past it to 25 short of it, a sweep of 310 that leaves a gap of 50: the left
        // claw opens to the left and slightly upward, the right one mirrors it.
        const float mouth = side < 0 ? 205 : -25;
        c.FillOutlined(Path().Pie(cx, cy, 11, mouth + 25, mouth + 335), ToonStyle::Lit(body, cy - 11, cy + 11), Ink(),
                       kInk);
    }
    Path shell;
    shell.MoveTo(22, 62).QuadTo(19, 29, 50, 27).QuadTo(81, 29, 78, 62).QuadTo(50, 75, 22, 62).Close();
    // The shell follows the legs, arms and antennae because it hides the ends where they join the
    // body.
    ToonStyle::Body(c, shell, body, 27, 72, kInk);
    ToonStyle::Gloss(c, 44, 34, 14, 4);
    c.FillCircle(30, 58, 3, Shade(body, -0.25f));
    c.FillCircle(71, 56, 2.2f, Shade(body, -0.25f));
    AngryEyes(c, 39, 61, 45, 8, C(look.eye));
    Mouth(c, 38, 62, 58, 6);
}

void InvaderPainter::Dome(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    Antenna(c, 50, 26, 50, 8, C(look.eye));
    // For each arm the order is sleeve, hand, shoulder: the ball at the shoulder covers the top of
    // the sleeve and the hand covers its lower end.
    for (float x : {17.f, 83.f}) {
        c.FillOutlined(Path().RoundRect(x - 6, 62, 12, 24, 5), ToonStyle::Lit(accent, 62, 86), Ink(), kInk);
        c.FillOutlined(Path().Circle(x, 88, 6), ToonStyle::Lit(C(0x9AA6B4), 82, 94), Ink(), kInk * 0.8f);
        c.FillOutlined(Path().Circle(x, 62, 9), ToonStyle::Lit(body, 53, 71), Ink(), kInk);
    }
    Path head;
    // The upper half of an ellipse, from 180 to 360 degrees. Its top is 58 - 32 = 26, the height
    // given for this kind in the anchor table.
    head.MoveTo(22, 58).ArcTo(50, 58, 28, 32, 180, 360).Close();
    ToonStyle::Body(c, head, body, 26, 58, kInk);
    // The jaw block begins at 56, two units above the dome's flat edge, and so covers the seam.
    c.FillOutlined(Path().RoundRect(27, 56, 46, 24, 7), ToonStyle::Lit(accent, 56, 80), Ink(), kInk);
    for (float x = 34; x <= 66; x += 6.4f) c.FillRoundRect(x - 1.3f, 62, 2.6f, 13, 1.3f, Shade(accent, -0.45f));
    c.FillOutlined(Path().RoundRect(28, 37, 44, 13, 6.5f), C(0x15121C), Ink(), kInk * 0.8f);
    // A faint band in the eye colour lies under the two lights, so the visor seems lit from
    // within.
    c.FillRoundRect(31, 41, 38, 5, 2.5f, WithAlpha(C(look.eye), 0.35f));
    ToonStyle::Glow(c, 40, 43.5f, 3.6f, C(look.eye));
    ToonStyle::Glow(c, 58, 43.5f, 3.6f, C(look.eye));
    ToonStyle::Gloss(c, 42, 32, 12, 3.6f);
    Bolts(c, 25, 75, 50, 2.6f);
}

void InvaderPainter::Squid(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int i = 0; i < 5; ++i) {
        // Neighbouring tentacles sway in opposite directions, so the five do not look like copies
        // of one another.
        const float x = 28 + float(i) * 11, sway = (i % 2 == 0) ? 7.f : -7.f;
        Path t;
        t.MoveTo(x, 52).QuadTo(x + sway, 66, x, 76).QuadTo(x - sway, 84, x + sway * 0.6f, 93);
        Limb(c, t, 7, Shade(body, -0.1f));
        // The suckers are shifted by a small part of the sway and follow the bend only roughly.
        for (float y = 62; y < 90; y += 8) c.FillCircle(x + sway * 0.15f, y, 1.4f, Shade(accent, 0.35f));
    }
    Extras(c, look);
    Path head;
    head.MoveTo(20, 50).QuadTo(18, 10, 50, 10).QuadTo(82, 10, 80, 50).QuadTo(50, 64, 20, 50).Close();
    // Painted after the tentacles, whose roots at y 52 disappear under its lower edge.
    ToonStyle::Body(c, head, body, 10, 60, kInk);
    for (const auto& s :
         std::array<std::array<float, 3>, 4>{{{30, 24, 3.4f}, {68, 22, 4}, {74, 38, 2.6f}, {27, 40, 2.4f}}}) {
        c.FillCircle(s[0], s[1], s[2], Shade(accent, 0.2f));
    }
    ToonStyle::Gloss(c, 44, 18, 14, 4.4f);
    // Brow 0 switches off the slanted brow, which suits just an eye beside the middle. The polygon
    // below draws one that dips in the centre instead.
    Eye(c, 50, 34, 12, C(look.eye), 0);
    c.FillPolygon({{35, 18}, {65, 18}, {62, 25}, {50, 28}, {38, 25}}, Ink());
    Mouth(c, 40, 60, 48, 5);
}

void InvaderPainter::Cyclops(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (int i = 0; i < 10; ++i) {
        // Ten spikes 36 degrees apart, starting at 18, so that one points straight up (270) and
        // one straight down (90).
        const float a = (float(i) * 36 + 18) * engine::kPi / 180.f;
        // The roots lie at radius 28, inside the orb's 30, so the orb painted afterwards hides
        // them. The tips reach 42.
        const float bx = 50 + std::cos(a) * 28, by = 50 + std::sin(a) * 28;
        const float tx = 50 + std::cos(a) * 42, ty = 50 + std::sin(a) * 42;
        // A vector of length 6 at right angles to the spike; added and subtracted, it gives the
        // two base corners.
        const float nx = -std::sin(a) * 6, ny = std::cos(a) * 6;
        c.FillOutlined(Path().Polygon({{bx + nx, by + ny}, {tx, ty}, {bx - nx, by - ny}}),
                       ToonStyle::Lit(accent, 10, 90, 0.35f, 0.2f), Ink(), kInk * 0.8f);
    }
    Extras(c, look);
    Path orb;
    orb.Circle(50, 50, 30);
    c.FillOutlined(orb, Paint::Radial({42, 40}, 40, Shade(body, 0.35f), Shade(body, -0.35f)), Ink(), kInk);
    ToonStyle::Gloss(c, 40, 30, 12, 4.5f);
    // The eye's brow is off here too; the wide polygon that follows serves as the brow.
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
        // Hip, knee and foot are distances from the centre line. The knee is the farthest out, at
        // 26 against 14 and 20, which gives the bent stance.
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
    // The hull goes on after the legs and the cannon and covers their inner ends: the barrel runs
    // to x 32, well inside the hull's left edge.
    ToonStyle::Body(c, hull, body, 26, 62, kInk);
    c.Line(22, 46, 78, 46, 1.6f, Shade(body, -0.4f));
    for (float x = 60; x <= 72; x += 4) c.FillRoundRect(x, 50, 2.2f, 8, 1, Shade(body, -0.45f));
    c.FillOutlined(Path().RoundRect(34, 31, 32, 13, 5), C(0x15121C), Ink(), kInk * 0.7f);
    GlowEye(c, 44, 37.5f, 5, C(look.eye));
    // The second light is smaller and has no socket, so the face looks lopsided and machine-like.
    c.FillCircle(57, 37.5f, 2.4f, WithAlpha(C(look.eye), 0.8f));
    // The teeth hang from the hull's lower edge at 62, and only under its left part, the side
    // facing the tank.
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
    // The shell is centred on 56, right of the middle, which leaves room for the head on the
    // tank's side.
    shell.Ellipse(56, 50, 32, 25);
    ToonStyle::Body(c, shell, body, 25, 75, kInk);
    c.Line(58, 27, 62, 73, 2, Ink());
    for (const auto& s :
         std::array<std::array<float, 3>, 4>{{{46, 40, 4}, {72, 40, 4.5f}, {48, 60, 3.5f}, {74, 60, 3}}}) {
        c.FillCircle(s[0], s[1], s[2], Shade(accent, 0.1f));
    }
    ToonStyle::Gloss(c, 52, 33, 15, 4.5f);
    // Head with mandibles and a rhino horn, toward the tank.
    Horn(c, 20, 48, 8, 18, 5, Shade(accent, 0.3f));
    for (int side = -1; side <= 1; side += 2) {
        Path m;
        // The two jaws mirror each other about y 58, the height of the head's centre.
        m.MoveTo(16, 58 + float(side) * 3).QuadTo(2, 58 + float(side) * 8, 6, 58 + float(side) * 14);
        Limb(c, m, 3.5f, Shade(accent, 0.2f));
    }
    // Covers the roots of the horn and the jaws, so those have to be drawn before it.
    c.FillOutlined(Path().Circle(22, 58, 13), ToonStyle::Lit(accent, 45, 71), Ink(), kInk);
    Eye(c, 18, 55, 5.5f, C(look.eye), 1);
    Eye(c, 29, 55, 5, C(look.eye), -1);
    Teeth(c, 14, 28, 65, 3.5f, 3);
}

void InvaderPainter::Skull(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    // The jaw comes before the cranium, which overlaps its top edge and makes it look hinged
    // behind the face.
    c.FillOutlined(Path().RoundRect(31, 58, 38, 22, 6), ToonStyle::Lit(accent, 58, 80), Ink(), kInk);
    // Five columns of teeth, at x 36 to 60, in two rows that meet at y 69, the line of the bite.
    for (float x = 36; x < 66; x += 6) {
        c.FillOutlined(Path().RoundRect(x, 60, 5, 9, 1.5f), C(0xF1ECDF), Ink(), 1.4f);
        c.FillOutlined(Path().RoundRect(x, 69, 5, 8, 1.5f), C(0xE2DAC8), Ink(), 1.4f);
    }
    Path cranium;
    cranium.MoveTo(24, 56)
        .QuadTo(20, 16, 50, 16)
        .QuadTo(80, 16, 76, 56)
        .QuadTo(74, 64, 64, 62)
        .LineTo(36, 62)
        .QuadTo(26, 64, 24, 56)
        .Close();
    ToonStyle::Body(c, cranium, body, 16, 64, kInk);
    ToonStyle::Gloss(c, 44, 24, 14, 4);
    for (int side = -1; side <= 1; side += 2) {
        const float x = 50 + float(side) * 12;
        Path socket;
        // `side` tilts the top edge: the outer corner is at 41 and the inner one at 35 in both
        // sockets, so the pair is symmetrical.
        socket.MoveTo(x - 9, 38 - float(side) * 3)
            .LineTo(x + 9, 38 + float(side) * 3)
            .QuadTo(x + 9, 52, x, 52)
            .QuadTo(x - 9, 52, x - 9, 38 - float(side) * 3)
            .Close();
        c.FillOutlined(socket, C(0x15121C), Ink(), kInk * 0.6f);
        // Shifted 1.5 to the left in both sockets, so the gaze goes to the tank and is not
        // mirrored.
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
    // A half ellipse standing on y 60, with its top at 32. The base needs no finish, as the disc
    // covers it later.
    dome.MoveTo(26, 60).ArcTo(50, 60, 24, 28, 180, 360).Close();
    c.FillOutlined(dome, Paint::Vertical(32, C(0xBFF3FF), 60, C(0x5FB8D6)), Ink(), kInk);
    c.FillOutlined(Path().Ellipse(50, 48, 13, 12), ToonStyle::Lit(body, 36, 60), Ink(), kInk * 0.7f);
    c.FillEllipse(44, 47, 4.5f, 3.2f, Ink());
    c.FillEllipse(56, 47, 4.5f, 3.2f, Ink());
    // The lights of the eyes sit one unit left of the dark ovals, toward the tank.
    c.FillCircle(43, 46, 1.6f, C(look.eye));
    c.FillCircle(55, 46, 1.6f, C(look.eye));
    c.Line(38, 41, 47, 44, 1.8f, Ink());
    c.Line(62, 41, 53, 44, 1.8f, Ink());
    Teeth(c, 45, 55, 54, 2.6f, 3);
    ToonStyle::Gloss(c, 40, 40, 7, 9, 0.5f);
    // The disc with its running lights.
    Path disc;
    disc.Ellipse(50, 64, 46, 13);
    // The disc reaches up to 51, over the lower part of dome and pilot, so he appears to sit
    // inside it. Drawn earlier, it would lie behind him.
    c.FillOutlined(disc, ToonStyle::Lit(accent, 51, 77, 0.45f, 0.3f), Ink(), kInk);
    c.FillEllipse(50, 61, 40, 4, Color::White(0.25f));
    for (int i = 0; i < 7; ++i) {
        // The lights follow the curve of the rim: half a sine wave lowers them from y 66 at the
        // ends to 69 in the middle. Odd ones take the eye colour.
        const float x = 20 + float(i) * 10, y = 66 + std::sin(float(i) / 6.f * engine::kPi) * 3.f;
        ToonStyle::Glow(c, x, y, 2.2f, i % 2 ? C(look.eye) : C(0xFFF27A));
    }
    c.FillOutlined(Path().Ellipse(50, 79, 16, 5), ToonStyle::Lit(body, 74, 84), Ink(), kInk * 0.8f);
    c.FillEllipse(50, 86, 12, 4, WithAlpha(C(0xB8FF7A), 0.55f));
}

namespace {

// A cog of `teeth` square teeth around (cx, cy).
void Cog(Canvas& c, float cx, float cy, float r, int teeth, Color color) {
    std::vector<Vec2> pts;
    const int n = teeth * 4;
    for (int i = 0; i < n; ++i) {
        // Four points make a tooth: two on the outer radius, two at 0.8 of it. Twelve teeth give
        // 48 points, 7.5 degrees apart. The half step centres the points within their slots.
        const float a = (float(i) + 0.5f) / float(n) * 2 * engine::kPi, rr = (i % 4 < 2) ? r : r * 0.8f;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.FillOutlined(Path().Polygon(pts), ToonStyle::Lit(color, cy - r, cy + r), Ink(), kInk);
    c.FillOutlined(Path().Circle(cx, cy, r * 0.45f), Shade(color, -0.35f), Ink(), kInk * 0.6f);
}

// A lumpy stone: a polygon of `count` corners whose radius wobbles by a fixed pattern.
Path Boulder(float cx, float cy, float rx, float ry, int count) {
    // Fixed factors give the same stone on each painting. They repeat after seven corners, so in a
    // stone of nine the last two reuse the first two factors.
    static constexpr std::array<float, 7> kWobble{1.0f, 0.86f, 0.97f, 0.9f, 1.04f, 0.84f, 0.95f};
    std::vector<Vec2> pts;
    for (int i = 0; i < count; ++i) {
        const float a = float(i) / float(count) * 2 * engine::kPi, w = kWobble[size_t(i) % kWobble.size()];
        pts.push_back({cx + std::cos(a) * rx * w, cy + std::sin(a) * ry * w});
    }
    return Path().Polygon(pts);
}

// A zigzag lightning bolt from (x, y) downward.
void Lightning(Canvas& c, float x, float y, float h, Color color) {
    // The bolt is laid out in quarters of its height, so its width grows with it. With h 22, s is
    // 5.5 and the point ends 22 below and 1.1 left of the start.
    const float s = h / 4;
    c.FillOutlined(Path().Polygon({{x, y},
                                   {x + s * 1.2f, y},
                                   {x + s * 0.5f, y + s * 1.6f},
                                   {x + s * 1.3f, y + s * 1.6f},
                                   {x - s * 0.2f, y + h},
                                   {x + s * 0.2f, y + s * 2.2f},
                                   {x - s * 0.6f, y + s * 2.2f}}),
                   ToonStyle::Lit(color, y, y + h, 0.5f, 0.1f), Ink(), 1.8f);
}

}  // namespace

void InvaderPainter::Blob(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    Path blob;
    blob.MoveTo(12, 86)
        .QuadTo(8, 56, 26, 40)
        .QuadTo(50, 20, 74, 40)
        .QuadTo(92, 56, 88, 86)
        .QuadTo(50, 94, 12, 86)
        .Close();
    ToonStyle::Body(c, blob, body, 28, 92, kInk);
    // Drips as {x, y, radius} along the lower edge. They come after the body, so their outlines
    // break up its smooth rim.
    for (const auto& d : std::array<std::array<float, 3>, 3>{{{24, 88, 5}, {52, 92, 6}, {78, 89, 4.5f}}}) {
        c.FillOutlined(Path().Ellipse(d[0], d[1], d[2], d[2] * 0.8f), ToonStyle::Lit(body, d[1] - d[2], d[1] + d[2]),
                       Ink(), kInk * 0.7f);
    }
    for (const auto& b :
         std::array<std::array<float, 3>, 4>{{{26, 70, 3.5f}, {72, 74, 4.5f}, {64, 50, 2.5f}, {34, 48, 2}}}) {
        // The bubbles are partly transparent and take a thin accent outline in place of ink, so
        // they seem to float inside the slime.
        c.FillOutlined(Path().Circle(b[0], b[1], b[2]), WithAlpha(Shade(body, 0.4f), 0.8f), Shade(accent, 0.1f), 1.2f);
    }
    ToonStyle::Gloss(c, 40, 38, 16, 5);
    AngryEyes(c, 38, 62, 56, 8.5f, C(look.eye));
    Mouth(c, 36, 66, 70, 6);
}

void InvaderPainter::Gear(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Extras(c, look);
    // The small cog is painted first, and the large one hides the part of it that they share.
    Cog(c, 80, 78, 14, 8, Shade(accent, 0.3f));
    Cog(c, 50, 50, 44, 12, body);
    // The face plate's radius of 27 covers the hub that Cog() draws at 0.45 * 44 = 19.8.
    c.FillOutlined(Path().Circle(50, 50, 27), ToonStyle::Lit(accent, 23, 77), Ink(), kInk);
    c.FillOutlined(Path().RoundRect(30, 38, 40, 18, 9), C(0x15121C), Ink(), kInk * 0.8f);
    GlowEye(c, 42, 47, 6.5f, C(look.eye));
    GlowEye(c, 59, 47, 5, C(look.eye));
    for (float x = 38; x <= 62; x += 6) c.FillRoundRect(x - 1.5f, 62, 3, 9, 1.5f, Shade(accent, -0.5f));
    Bolts(c, 31, 69, 66, 2.2f);
    ToonStyle::Gloss(c, 40, 28, 12, 3.5f);
}

void InvaderPainter::Pod(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    // Brood pods as {x, y, half height}. They are drawn before the sac, which overlaps them and
    // makes them hang from behind it.
    for (const auto& p : std::array<std::array<float, 3>, 3>{{{18, 76, 11}, {82, 74, 10}, {50, 86, 9}}}) {
        c.FillOutlined(Path().Ellipse(p[0], p[1], p[2] * 0.8f, p[2]),
                       ToonStyle::Lit(accent, p[1] - p[2], p[1] + p[2], 0.45f), Ink(), kInk * 0.8f);
        ToonStyle::Glow(c, p[0], p[1] + 1, p[2] * 0.35f, C(look.eye));
    }
    Extras(c, look);
    Path pod;
    pod.MoveTo(50, 18)
        .QuadTo(82, 22, 78, 56)
        .QuadTo(74, 80, 50, 80)
        .QuadTo(26, 80, 22, 56)
        .QuadTo(18, 22, 50, 18)
        .Close();
    ToonStyle::Body(c, pod, body, 18, 80, kInk);
    for (int side = -1; side <= 1; side += 2) {
        const float x = 50 + float(side) * 20;
        // A vein on each side: both start at the top middle, bow outward and end 16 units from the
        // centre line.
        c.Stroke(Path().MoveTo(50, 22).QuadTo(x, 40, x - float(side) * 4, 74), 2.2f, Shade(accent, 0.25f));
    }
    ToonStyle::Gloss(c, 40, 28, 10, 4);
    AngryEyes(c, 41, 60, 44, 7.2f, C(look.eye));
    // A third, smaller eye above the pair, without a brow because it is near the middle.
    Eye(c, 51, 30, 4.5f, C(look.eye), 0);
    Mouth(c, 38, 62, 60, 5);
}

void InvaderPainter::Golem(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    for (float x : {32.f, 68.f}) c.FillOutlined(Boulder(x, 86, 12, 8, 7), ToonStyle::Lit(body, 78, 94), Ink(), kInk);
    Extras(c, look);
    // Each arm is two stones. The lower one is painted second and so overlaps the upper, and the
    // torso then covers the inner edges of both.
    for (float x : {13.f, 87.f}) {
        c.FillOutlined(Boulder(x, 50, 10, 14, 7), ToonStyle::Lit(Shade(body, -0.1f), 36, 64), Ink(), kInk);
        c.FillOutlined(Boulder(x, 72, 12, 10, 7), ToonStyle::Lit(body, 62, 82), Ink(), kInk);
    }
    c.FillOutlined(Boulder(50, 58, 30, 26, 9), ToonStyle::Lit(body, 32, 84), Ink(), kInk);
    // The head comes after the torso, since their outlines overlap between y 32 and 42 and the
    // head has to stay in front.
    c.FillOutlined(Boulder(50, 30, 16, 12, 7), ToonStyle::Lit(body, 18, 42), Ink(), kInk);
    // Cracks in the accent colour: moss on stone, glowing lava on a magma crust.
    for (const auto& k : std::array<std::array<float, 4>, 4>{
             {{34, 48, 44, 62}, {44, 62, 40, 74}, {62, 50, 70, 66}, {56, 70, 64, 78}}}) {
        // Each crack is {x0, y0, x1, y1}. The first two share the point (44, 62) and read as one
        // bent line.
        c.Line(k[0], k[1], k[2], k[3], 2.6f, accent);
    }
    c.FillOutlined(Path().RoundRect(38, 26, 24, 9, 4), C(0x15121C), Ink(), kInk * 0.6f);
    ToonStyle::Glow(c, 44, 30.5f, 3.2f, C(look.eye));
    ToonStyle::Glow(c, 56, 30.5f, 3, C(look.eye));
    ToonStyle::Gloss(c, 42, 42, 12, 3.5f, 0.3f);
}

void InvaderPainter::Worm(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    // Segments from the tail to the neck as {x, y, radius}. The radius grows from 9 to 17, and
    // each segment overlaps the one before, so the order makes the worm come forward.
    for (const auto& s :
         std::array<std::array<float, 3>, 5>{{{88, 88, 9}, {82, 78, 11}, {76, 66, 13}, {68, 56, 15}, {60, 48, 17}}}) {
        c.FillOutlined(Path().Circle(s[0], s[1], s[2]), ToonStyle::Lit(body, s[1] - s[2], s[1] + s[2]), Ink(), kInk);
        // The ring is an arc at 0.7 of the radius across the segment's upper side. `a0` is its
        // starting angle of 200 degrees in radians, so that MoveTo() lands exactly where the arc
        // begins.
        const float r = s[2] * 0.7f, a0 = 200 * engine::kPi / 180.f;
        c.Stroke(Path().MoveTo(s[0] + std::cos(a0) * r, s[1] + std::sin(a0) * r).ArcTo(s[0], s[1], r, r, 200, 320),
                 1.6f, Shade(accent, 0.2f));
    }
    Extras(c, look);
    c.FillOutlined(Path().Circle(38, 42, 26), ToonStyle::Lit(body, 16, 68), Ink(), kInk);
    // The round maw toward the tank, ringed with teeth.
    c.FillOutlined(Path().Circle(30, 46, 15), C(0x3A0E18), Ink(), kInk * 0.8f);
    for (int i = 0; i < 10; ++i) {
        // The teeth point inward: their bases are on radius 14, just inside the maw's 15, and the
        // tips on radius 7. (nx, ny) is the half width at right angles to each tooth.
        const float a = float(i) * 36 * engine::kPi / 180.f, ox = std::cos(a), oy = std::sin(a);
        const float bx = 30 + ox * 14, by = 46 + oy * 14, nx = -oy * 3, ny = ox * 3;
        c.FillOutlined(Path().Polygon({{bx + nx, by + ny}, {30 + ox * 7, 46 + oy * 7}, {bx - nx, by - ny}}),
                       C(0xF6F1E4), Ink(), 1.2f);
    }
    // The dark gullet has radius 5 and stays clear of the tooth tips at 7.
    c.FillCircle(30, 46, 5, Shade(C(0x3A0E18), -0.4f));
    Eye(c, 50, 24, 5.5f, C(look.eye), -1);
    Eye(c, 60, 32, 4.5f, C(look.eye), -1);
    ToonStyle::Gloss(c, 40, 22, 10, 3.5f);
}

void InvaderPainter::Wraith(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    // Ice shards as {x, y, size}: upright diamonds 3.2 sizes high and 1.2 wide. They are drawn
    // first, so the ghost passes in front of them.
    for (const auto& s : std::array<std::array<float, 3>, 4>{{{10, 30, 6}, {90, 40, 5}, {14, 70, 4}, {86, 78, 6}}}) {
        c.FillOutlined(Path().Polygon({{s[0], s[1] - s[2] * 1.6f},
                                       {s[0] + s[2] * 0.6f, s[1]},
                                       {s[0], s[1] + s[2] * 1.6f},
                                       {s[0] - s[2] * 0.6f, s[1]}}),
                       Paint::Vertical(s[1] - s[2], C(0xFFFFFF), s[1] + s[2], C(0x9ED8F0)), Ink(), 1.6f);
    }
    Extras(c, look);
    Path ghost;
    ghost.MoveTo(22, 48)
        .QuadTo(22, 14, 50, 14)
        .QuadTo(78, 14, 78, 48)
        .QuadTo(84, 70, 90, 90)
        .QuadTo(80, 82, 72, 92)
        .QuadTo(64, 82, 56, 94)
        .QuadTo(48, 82, 40, 92)
        .QuadTo(32, 82, 24, 92)
        .QuadTo(18, 82, 10, 90)
        .QuadTo(18, 70, 22, 48)
        .Close();
    // The gradient ends slightly transparent, so the ragged hem lets a little of the background
    // through.
    c.FillOutlined(ghost, Paint::Vertical(14, Shade(body, 0.35f), 94, WithAlpha(Shade(accent, 0.2f), 0.85f)), Ink(),
                   kInk);
    for (int side = -1; side <= 1; side += 2) {
        Limb(c, Path().MoveTo(50 + float(side) * 24, 50).QuadTo(50 + float(side) * 36, 58, 50 + float(side) * 40, 46),
             5, Shade(body, 0.1f));
    }
    Path hood;
    hood.MoveTo(32, 50).QuadTo(32, 24, 50, 24).QuadTo(68, 24, 68, 50).QuadTo(50, 60, 32, 50).Close();
    // The hood is a dark hole over the body; the eyes are drawn on it afterwards, the right one a
    // bit smaller.
    c.FillOutlined(hood, C(0x15121C), Ink(), kInk * 0.7f);
    GlowEye(c, 43, 40, 4.5f, C(look.eye));
    GlowEye(c, 58, 40, 4, C(look.eye));
    ToonStyle::Gloss(c, 38, 20, 10, 3.5f);
}

void InvaderPainter::Moth(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    Antenna(c, 46, 30, 34, 10, C(look.eye));
    Antenna(c, 54, 30, 66, 10, C(look.eye));
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying each x offset by -1 or +1 mirrors the whole wing about x 50.
        const float sx = float(side);
        Path upper, lower;
        upper.MoveTo(50, 40).QuadTo(50 + sx * 30, 8, 50 + sx * 48, 22).QuadTo(50 + sx * 46, 48, 50, 56).Close();
        lower.MoveTo(50, 54).QuadTo(50 + sx * 40, 54, 50 + sx * 36, 80).QuadTo(50 + sx * 18, 90, 50, 66).Close();
        // The lower wing is painted first and darker, so the upper one lies over it and stands
        // out.
        ToonStyle::Body(c, lower, Shade(body, -0.15f), 54, 90, kInk);
        ToonStyle::Body(c, upper, body, 10, 56, kInk);
        // Eye spots that stare back at the tank.
        c.FillOutlined(Path().Circle(50 + sx * 28, 32, 8), accent, Ink(), kInk * 0.6f);
        c.FillCircle(50 + sx * 28, 32, 4.2f, Ink());
        c.FillCircle(50 + sx * 27, 30.5f, 1.4f, Color::White(0.9f));
        c.FillCircle(50 + sx * 30, 72, 4, Shade(accent, 0.2f));
    }
    // Called after the wings and before the trunk and head: the horns show in front of the wings
    // while the head still covers what lies behind it.
    Extras(c, look);
    c.FillOutlined(Path().Ellipse(50, 58, 8, 22), ToonStyle::Lit(Shade(accent, -0.3f), 36, 80), Ink(), kInk);
    for (float y = 56; y < 78; y += 6) c.Line(44, y, 56, y, 1.4f, Ink());
    c.FillOutlined(Path().Circle(50, 36, 9), ToonStyle::Lit(Shade(accent, -0.2f), 27, 45), Ink(), kInk);
    AngryEyes(c, 46, 55, 36, 3.8f, C(look.eye));
}

void InvaderPainter::Ray(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    // The tail and the lightning come before the body, which hides the tail's root and stays in
    // front of the bolts.
    Limb(c, Path().MoveTo(70, 60).QuadTo(84, 66, 96, 86), 3, accent);
    Lightning(c, 82, 6, 22, C(0xFFE14D));
    Lightning(c, 12, 70, 20, C(0xFFE14D));
    Extras(c, look);
    Path ray;
    ray.MoveTo(20, 50)
        .QuadTo(30, 36, 50, 36)
        .QuadTo(76, 30, 96, 22)
        .QuadTo(88, 52, 72, 62)
        .QuadTo(50, 72, 32, 66)
        .QuadTo(8, 76, 4, 70)
        .QuadTo(12, 60, 20, 50)
        .Close();
    ToonStyle::Body(c, ray, body, 22, 72, kInk);
    // Four gill lines, at x 44, 49, 54 and 59.
    for (float x = 44; x <= 60; x += 5)
        c.Stroke(Path().MoveTo(x, 58).QuadTo(x + 2, 62, x, 66), 1.4f, Shade(accent, 0.1f));
    // Head fins curling forward, toward the tank.
    for (float dy : {-5.f, 5.f})
        Limb(c, Path().MoveTo(24, 50 + dy).QuadTo(14, 50 + dy * 1.6f, 10, 50 + dy * 0.6f), 3.5f, Shade(body, -0.2f));
    ToonStyle::Gloss(c, 54, 40, 14, 3.5f);
    // Both eyes are set left of the centre, because the ray swims toward the tank and its head is
    // on that side.
    AngryEyes(c, 30, 40, 47, 4.8f, C(look.eye));
    c.Stroke(Path().MoveTo(24, 58).QuadTo(32, 62, 40, 58), 1.8f, Ink());
}

void InvaderPainter::Hydra(Canvas& c, const Look& look) {
    const Color body = C(look.body), accent = C(look.accent);
    struct Head {
        float x, y, r;
    };
    // Shared by the loop for the necks and the one for the heads, so moving a row moves both
    // together.
    static constexpr std::array<Head, 3> kHeads{{{22, 38, 10}, {78, 34, 10}, {46, 20, 12}}};
    for (const Head& h : kHeads)
        Limb(c, Path().MoveTo(50, 76).QuadTo(h.x + 6, 62, h.x + 4, h.y + 4), 11, Shade(body, -0.05f));
    Extras(c, look);
    // The trunk covers the point (50, 76) where the three necks start, so it has to follow them.
    // The heads come later and cover the upper ends of the necks.
    c.FillOutlined(Path().Ellipse(50, 80, 30, 14), ToonStyle::Lit(body, 66, 94), Ink(), kInk);
    for (float x = 34; x <= 66; x += 8) c.FillCircle(x, 82, 2.4f, Shade(accent, 0.2f));
    for (const Head& h : kHeads) {
        Path head;
        // The snout reaches 1.5 r to the left and the back of the head r to the right: a head at x
        // 22 with radius 10 spans 7 to 32.
        head.MoveTo(h.x + h.r, h.y - h.r * 0.6f)
            .QuadTo(h.x - h.r * 0.4f, h.y - h.r * 1.1f, h.x - h.r * 1.5f, h.y)
            .QuadTo(h.x - h.r * 0.4f, h.y + h.r * 1.0f, h.x + h.r, h.y + h.r * 0.7f)
            .Close();
        ToonStyle::Body(c, head, body, h.y - h.r, h.y + h.r, kInk);
        // Teeth and eye are fractions of the head's radius and scale with it. They are drawn
        // within the loop, so each head is finished before the next begins.
        Teeth(c, h.x - h.r * 1.2f, h.x - h.r * 0.2f, h.y + h.r * 0.3f, h.r * 0.35f, 2);
        Eye(c, h.x - h.r * 0.1f, h.y - h.r * 0.25f, h.r * 0.36f, C(look.eye), 1);
    }
    ToonStyle::Gloss(c, 44, 74, 12, 3);
}
