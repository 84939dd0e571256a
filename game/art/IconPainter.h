// Draws the game's application icon: the player's tank firing from the grass under a
// blue sky, on a rounded square. The desktop entry and the installed hicolor icons use
// it; the build paints one bitmap per icon size.
//
// Designed in a 256 x 256 unit box; small sizes keep only the tank's silhouette readable.
#pragma once

#include "engine/gfx/Bitmap.h"

class IconPainter {
public:
    static constexpr float kDesignSize = 256;
    // The icon as a size x size bitmap, transparent outside the rounded square.
    static engine::Bitmap Paint(int size);
};
