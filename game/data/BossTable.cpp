/*
 * Turns a boss level into a hit-point member pointer, clamping at both ends: -3 gives hp_level1, 9
 * gives hp_level5.
 */
#include "game/data/BossTable.h"

LongCell BossTableRow::*BossTable::HpColumn(int32_t level) {
    switch (level) {
        case 2: return &BossTableRow::hp_level2;
        case 3: return &BossTableRow::hp_level3;
        case 4: return &BossTableRow::hp_level4;
        default: return level >= 5 ? &BossTableRow::hp_level5 : &BossTableRow::hp_level1;
    }
}
