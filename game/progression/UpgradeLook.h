// Which look the tank, the invader and the gunship have at their current levels, as a
// key that changes exactly when a purchase brings a new picture: the tank a new body (a
// band of 15 levels; the rank stars inside a band do not count), the invader a new body
// or a new variant of its band, the gunship a new machine (and its first level). The
// shop opens the upgrade pop-up only on such a change and confirms any other purchase on
// its own line.
#pragma once

#include <cstdint>

#include "game/progression/UpgradePopUp.h"

class UpgradeLook {
public:
    // The key of the line's look now (GameManager's levels, the gunship's picture).
    static int64_t Now(UpgradePopUp::PopUpType type);
    static int64_t Tank(int32_t level);
    static int64_t Invader(int32_t level);
    // -1 before the gunship is learnt, else the index of its picture.
    static int64_t Gunship(int32_t level, int32_t pictureIndex);
};
