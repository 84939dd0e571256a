// Boss cards: effect names and bonus values at card levels 1 to 5.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// A card bonus: whole for the extra-shell cards, real for the percentage cards.
using CardValueCell = TableValue<int32_t, float>;

// One row of CardTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct CardTableRow {
    IntCell index_card;
    TextCell info;
    TextCell info_en;
    TextCell info_jp;
    CardValueCell level_1;
    CardValueCell level_2;
    CardValueCell level_3;
    CardValueCell level_4;
    CardValueCell level_5;
};

class CardTable : public CsvTable<CardTable, CardTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("index_card", &Row::index_card);
        column("info", &Row::info);
        column("info_en", &Row::info_en);
        column("info_jp", &Row::info_jp);
        column("level_1", &Row::level_1, ColumnRange::CardValue());
        column("level_2", &Row::level_2, ColumnRange::CardValue());
        column("level_3", &Row::level_3, ColumnRange::CardValue());
        column("level_4", &Row::level_4, ColumnRange::CardValue());
        column("level_5", &Row::level_5, ColumnRange::CardValue());
    }

    // The column of a card level 1 to 5 (level_1 .. level_5); nullptr for any other level.
    static CardValueCell Row::*LevelColumn(int32_t cardLevel);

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
