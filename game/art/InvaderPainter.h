// Draws the invader of a target level: alien robots and creatures of seventeen kinds.
// Pictures 1 to 16 are also the sixteen bosses, so each has the body its name says
// (Blob King a crowned slime, Gearlord a cog, Storm Ray a manta, ...; the table is in
// the .cpp). Later levels go in bands of eight: each band its own kind and colour, the
// last four of a band meaner (horns and spikes), late bands armoured and crowned.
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

    enum class Kind {
        Crab,
        Dome,
        Squid,
        Cyclops,
        Walker,
        Beetle,
        Skull,
        Saucer,
        Blob,
        Gear,
        Pod,
        Golem,
        Worm,
        Wraith,
        Moth,
        Ray,
        Hydra
    };
    static constexpr int kKinds = 17;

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
    static void Blob(engine::Canvas& c, const Look& look);
    static void Gear(engine::Canvas& c, const Look& look);
    static void Pod(engine::Canvas& c, const Look& look);
    static void Golem(engine::Canvas& c, const Look& look);
    static void Worm(engine::Canvas& c, const Look& look);
    static void Wraith(engine::Canvas& c, const Look& look);
    static void Moth(engine::Canvas& c, const Look& look);
    static void Ray(engine::Canvas& c, const Look& look);
    static void Hydra(engine::Canvas& c, const Look& look);
    static void Extras(engine::Canvas& c, const Look& look);
};
