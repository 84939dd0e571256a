#include "game/art/IconPainter.h"

#include "game/art/InvaderPainter.h"
#include "game/art/PaintKit.h"
#include "game/art/TankPainter.h"

using namespace paintkit;

namespace {

constexpr int kTankLevel = 151;     // the orange band: it reads well against blue and green
constexpr float kTankScale = 1.3f;  // icon units per tank design unit
constexpr int kInvaderPicture = 0;  // the first invader the player meets
constexpr float kInvaderScale = 0.92f;
constexpr float kGroundY = 190;  // the grass line
constexpr float kInset = 10, kCorner = 52;

Path Square() { return Path().RoundRect(kInset, kInset, 256 - 2 * kInset, 256 - 2 * kInset, kCorner); }

void Backdrop(Canvas& c) {
    c.Fill(Square(), Paint::Vertical(kInset, C(0x2F6FD0), kGroundY, C(0x9FDCF7)));
    // Atop paints inside the square only: the ground needs no shape of its own.
    c.blend = Canvas::Blend::Atop;
    c.FillRect(0, kGroundY, 256, 256 - kGroundY, Paint::Vertical(kGroundY, C(0x6CC04A), 256, C(0x3E7F2B)));
    c.FillRect(0, kGroundY - 3, 256, 6, C(0x9BE36A));
    ToonStyle::Gloss(c, 96, 46, 64, 20, 0.35f);
    c.blend = Canvas::Blend::Over;
}

// The flash at the barrel and the shell halfway to the invader, with its trail.
void Shot(Canvas& c, Vec2 muzzle) {
    const float y = muzzle.y;
    ToonStyle::Glow(c, muzzle.x + 6, y, 16, C(0xFFD24A));
    Path flash;
    flash.Star(muzzle.x + 6, y, 14, 6, 7, 0);
    c.FillOutlined(flash, Paint::Radial({muzzle.x + 6, y}, 14, C(0xFFF6C2), C(0xFF8C1A)), Ink(), 3);
    const float shellX = muzzle.x + 26;
    c.FillRect(muzzle.x + 18, y - 3, shellX - muzzle.x - 18, 6,
               Paint::Horizontal(muzzle.x + 18, WithAlpha(C(0xFFF6C2), 0), shellX, WithAlpha(C(0xFFF6C2), 0.9f)));
    c.FillOutlined(Path().RoundRect(shellX, y - 6, 26, 12, 6), ToonStyle::Cylinder(C(0xE8C15A), y - 6, y + 6), Ink(),
                   3);
}

}  // namespace

engine::Bitmap IconPainter::Paint(int size) {
    const float scale = float(size) / kDesignSize;
    return ScaledBitmap(kDesignSize, kDesignSize, scale, [&](Canvas& c) {
        Backdrop(c);
        const float invaderSize = InvaderPainter::kDesignSize * kInvaderScale;
        Placed(c, kInvaderScale, 256 - invaderSize + 2, kGroundY - invaderSize + 10,
               [&] { InvaderPainter::PaintInto(c, InvaderPainter::LookFor(kInvaderPicture)); });
        const float left = 14, top = kGroundY - TankPainter::kGroundY * kTankScale + 8;
        Placed(c, kTankScale, left, top, [&] { TankPainter::PaintInto(c, kTankLevel, false); });
        const Vec2 m = TankPainter::MuzzleDesign(kTankLevel);
        Shot(c, {left + m.x * kTankScale, top + m.y * kTankScale});
        c.Stroke(Square(), 10, Ink());  // last, so the frame stays crisp over what reaches the edge
    });
}
