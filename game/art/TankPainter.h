// Draws the player's tank for a tank level. The look changes in bands of 15 levels
// (colours, hull and turret shape, barrel count and length, tracks, armour extras);
// inside a band, every three levels add a rank star.
//
// The tank faces right. It is designed in a 120 x 78 unit box with the bottom of the
// tracks at y = 74; the bitmap is that box scaled by the band's size.
#pragma once

#include <cstdint>

#include "engine/core/Types.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class TankPainter {
public:
    static constexpr int kLevels = 250;
    static constexpr int kBandLevels = 15;
    static constexpr float kDesignWidth = 120, kDesignHeight = 78, kGroundY = 74;
    static constexpr float kBodyCentreX = 46;  // the sprite's pivot sits under the hull's middle

    struct Look {
        uint32_t hull, accent, track, camo, glow;
        int wheels;
        int barrels;
        float barrelLength;
        float turretScale;
        int hullStyle;    // 0 boxy, 1 sloped, 2 wedge
        int turretStyle;  // 0 dome, 1 angular, 2 orb
        bool skirt, antenna, spikes, core, stripes;
        uint32_t star;  // rank star colour
    };

    static int Band(int level);
    static int BandCount() { return (kLevels + kBandLevels - 1) / kBandLevels; }
    // 0-based rank inside the band: one more star every three levels.
    static int Rank(int level);
    static const Look& LookFor(int level);
    // Pixels per design unit of the band's bitmap.
    static float Scale(int level);

    static engine::Bitmap Paint(int level);
    // Draws the tank of `level` through the canvas's current transform, in design units;
    // without the rank stars when `withRank` is off.
    static void PaintInto(engine::Canvas& canvas, int level, bool withRank = true);
    // Adds the rank stars of `level` to a bitmap painted without them at Scale(level):
    // a band is painted once and each rank is a copy with its stars.
    static void AddRank(engine::Bitmap& bitmap, int level);
    // Tip of the (middle) barrel in design units.
    static engine::Vec2 MuzzleDesign(int level);

private:
    static void Tracks(engine::Canvas& c, const Look& look);
    static void Hull(engine::Canvas& c, const Look& look);
    static void Turret(engine::Canvas& c, const Look& look);
    static void Barrels(engine::Canvas& c, const Look& look);
    static void Extras(engine::Canvas& c, const Look& look);
    static void Stars(engine::Canvas& c, const Look& look, int rank);
};
