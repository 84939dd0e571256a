// Draws the invader of a target level: alien robots and creatures of eight kinds
// (crab, dome robot, squid, cyclops, walker, beetle, skull bot, saucer). Pictures 1 to
// 16 are also the sixteen bosses, so each is its own kind-and-colour pairing, the
// second eight with horns, spikes and a crown; later levels cycle kinds and colours in
// bands of eight, turning meaner within a band.
//
// Invaders face the tank on their left. Designed in a 100 x 100 unit box.
#pragma once

#include <cstdint>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class InvaderPainter {
public:
    static constexpr int kPictures = 200;
    static constexpr int kBosses = 16;
    static constexpr float kDesignSize = 100;
    static constexpr float kScale = 1.7f;  // pixels per design unit

    enum class Kind { Crab, Dome, Squid, Cyclops, Walker, Beetle, Skull, Saucer };

    struct Look {
        Kind kind;
        uint32_t body, accent, eye;
        bool horns, spikes, crown, armour;
    };

    // Look of picture `index` (0-based: target level - 1, or boss index).
    static Look LookFor(int index);
    // Pictures whose looks are equal may share one bitmap: the key tells them apart.
    static uint32_t Key(const Look& look);
    static engine::Bitmap Paint(const Look& look);
    static void PaintInto(engine::Canvas& canvas, const Look& look);

private:
    static void Crab(engine::Canvas& c, const Look& look);
    static void Dome(engine::Canvas& c, const Look& look);
    static void Squid(engine::Canvas& c, const Look& look);
    static void Cyclops(engine::Canvas& c, const Look& look);
    static void Walker(engine::Canvas& c, const Look& look);
    static void Beetle(engine::Canvas& c, const Look& look);
    static void Skull(engine::Canvas& c, const Look& look);
    static void Saucer(engine::Canvas& c, const Look& look);
    static void Extras(engine::Canvas& c, const Look& look);
};
