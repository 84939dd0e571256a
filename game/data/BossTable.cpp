/*
 * Binds CSV cells to row fields by position and maps a boss level to its hit-point column.
 */
#include "game/data/BossTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<BossTableRow>, 9> BossTable::kColumns{{
    {"index", &BossTableRow::index},
    {"name", &BossTableRow::name},
    {"name_en", &BossTableRow::name_en},
    {"name_jp", &BossTableRow::name_jp},
    {"hp_level1", &BossTableRow::hp_level1},
    {"hp_level2", &BossTableRow::hp_level2},
    {"hp_level3", &BossTableRow::hp_level3},
    {"hp_level4", &BossTableRow::hp_level4},
    {"hp_level5", &BossTableRow::hp_level5},
}};

// Never returns null: the default case takes every level outside 2 to 4, so 7 gives hp_level5
// while 1, 0 and -3 give hp_level1.
std::string BossTableRow::*BossTable::HpColumn(int32_t level) {
    switch (level) {
        case 2: return &BossTableRow::hp_level2;
        case 3: return &BossTableRow::hp_level3;
        case 4: return &BossTableRow::hp_level4;
        default: return level >= 5 ? &BossTableRow::hp_level5 : &BossTableRow::hp_level1;
    }
}
