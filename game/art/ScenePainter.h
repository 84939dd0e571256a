// Draws the big pictures: the battlefield's sky, a cloud, far and near hills and the
// ground (hills and ground tile sideways, for scrolling), the title background and
// title emblem, and the two splash logos. The backdrop layers are drawn at the aspect
// the scene stretches them to: sky 10 x 10 world units, far hills 10 x 2.4, near hills
// 10 x 1.6, ground 10 x 7 with the grass line along its top.
#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class ScenePainter {
public:
    static engine::Bitmap Sky();
    static engine::Bitmap Cloud();
    static engine::Bitmap HillsFar();
    static engine::Bitmap HillsNear();
    static engine::Bitmap Ground();
    static engine::Bitmap TitleBackground();
    static engine::Bitmap TitleLogo();
    static engine::Bitmap StudioLogo();
    static engine::Bitmap GameLogo();

private:
    // Calls draw(dx) for the copies of a shape at x..x+reach that a width-`w` tile
    // shows, so shapes crossing an edge come back on the other side.
    template <typename F>
    static void Wrapped(float w, float x, float reach, F draw) {
        draw(0.f);
        if (x - reach < 0) draw(w);
        if (x + reach > w) draw(-w);
    }
    static void Shells(engine::Canvas& c, float cx, float cy, float len);
};
