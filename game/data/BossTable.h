// Bosses: names and hit points at boss levels 1 to 5.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of BossTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct BossTableRow {
    IntCell index;
    TextCell name;
    TextCell name_en;
    TextCell name_jp;
    LongCell hp_level1;
    LongCell hp_level2;
    LongCell hp_level3;
    LongCell hp_level4;
    LongCell hp_level5;
};

class BossTable : public CsvTable<BossTable, BossTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("index", &Row::index);
        column("name", &Row::name);
        column("name_en", &Row::name_en);
        column("name_jp", &Row::name_jp);
        column("hp_level1", &Row::hp_level1, ColumnRange::HitPoints());
        column("hp_level2", &Row::hp_level2, ColumnRange::HitPoints());
        column("hp_level3", &Row::hp_level3, ColumnRange::HitPoints());
        column("hp_level4", &Row::hp_level4, ColumnRange::HitPoints());
        column("hp_level5", &Row::hp_level5, ColumnRange::HitPoints());
    }

    // The hit-point column of a boss level; levels of 0 or less fight at level 1 and
    // levels above 5 at level 5.
    static LongCell Row::*HpColumn(int32_t level);

    BARRAGE_TABLE_FIND(index)
    BARRAGE_TABLE_FIND(name)
    BARRAGE_TABLE_FIND(name_en)
    BARRAGE_TABLE_FIND(name_jp)
    BARRAGE_TABLE_FIND(hp_level1)
    BARRAGE_TABLE_FIND(hp_level2)
    BARRAGE_TABLE_FIND(hp_level3)
    BARRAGE_TABLE_FIND(hp_level4)
    BARRAGE_TABLE_FIND(hp_level5)
};
