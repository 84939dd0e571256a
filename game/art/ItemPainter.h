// Draws the small things of the battlefield: shells, rockets, muzzle flash, smoke and
// explosions, the three boxes, coins and diamonds and their pickups. Drawn at their
// final pixel size (the art runs at 100 pixels per world unit).
#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class ItemPainter {
public:
    enum class BoxKind { Coin, Dia, Random };

    static engine::Bitmap Shell(bool big);
    static engine::Bitmap Rocket(bool big);
    static engine::Bitmap MuzzleFlash();
    static engine::Bitmap GunSmoke();
    static engine::Bitmap Explosion();
    static engine::Bitmap Box(BoxKind kind);
    // A coin or a diamond filling a square of `size` pixels.
    static engine::Bitmap Coin(int size);
    static engine::Bitmap Gem(int size);
    // The coin or diamond that bursts out of a collected box, with twinkles.
    static engine::Bitmap Pickup(bool dia);

    // The coin and the diamond drawn into any canvas, centred at (cx, cy).
    static void DrawCoin(engine::Canvas& c, float cx, float cy, float r);
    static void DrawGem(engine::Canvas& c, float cx, float cy, float r);
};
