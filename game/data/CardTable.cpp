/*
 * Binds CSV cells to row fields by position, with index_card first as the indexed key, and maps a
 * card level to its bonus column.
 */
#include "game/data/CardTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<CardTableRow>, 9> CardTable::kColumns{{
    {"index_card", &CardTableRow::index_card},
    {"info", &CardTableRow::info},
    {"info_en", &CardTableRow::info_en},
    {"info_jp", &CardTableRow::info_jp},
    {"level_1", &CardTableRow::level_1},
    {"level_2", &CardTableRow::level_2},
    {"level_3", &CardTableRow::level_3},
    {"level_4", &CardTableRow::level_4},
    {"level_5", &CardTableRow::level_5},
}};

// Levels are not clamped: for 0 or 6 the nullptr makes CardBonus return the caller's fallback. A
// stored boss level of 3 asks for card level 2, so level_2.
std::string CardTable::Row::*CardTable::LevelColumn(int32_t cardLevel) {
    switch (cardLevel) {
        case 1: return &Row::level_1;
        case 2: return &Row::level_2;
        case 3: return &Row::level_3;
        case 4: return &Row::level_4;
        case 5: return &Row::level_5;
        default: return nullptr;
    }
}
