// Draws the support gunship. Five pictures, one per three gunship levels, each better
// armed: rocket pods, then missiles, then a second pod and glowing engines. Faces right.
// Designed in a 160 x 90 unit box.
#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class HeliPainter {
public:
    static constexpr int kPictures = 5;
    static constexpr float kDesignWidth = 160, kDesignHeight = 90;
    static constexpr float kScale = 1.1f;  // pixels per design unit

    static engine::Bitmap Paint(int picture);
    static void PaintInto(engine::Canvas& canvas, int picture);
    // The machine gun's muzzle in design units.
    static engine::Vec2 GunMuzzleDesign() { return {154, 63}; }
};
