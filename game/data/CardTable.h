// Boss cards: effect names and bonus values at card levels 1 to 5.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <cstdint>

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of CardTable.csv: one cell per column, named as the column, in column order.
struct CardTableRow {
    std::string index_card;
    std::string info;
    std::string info_en;
    std::string info_jp;
    std::string level_1;
    std::string level_2;
    std::string level_3;
    std::string level_4;
    std::string level_5;
};

class CardTable : public CsvTable<CardTable, CardTableRow> {
public:
    static const std::array<CsvColumn<Row>, 9> kColumns;

    // The column of a card level 1 to 5 (level_1 .. level_5); nullptr for any other level.
    static std::string Row::*LevelColumn(int32_t cardLevel);

    BARRAGE_TABLE_FIND(index_card)
    BARRAGE_TABLE_FIND(info)
    BARRAGE_TABLE_FIND(info_en)
    BARRAGE_TABLE_FIND(info_jp)
    BARRAGE_TABLE_FIND(level_1)
    BARRAGE_TABLE_FIND(level_2)
    BARRAGE_TABLE_FIND(level_3)
    BARRAGE_TABLE_FIND(level_4)
    BARRAGE_TABLE_FIND(level_5)
};
