// Bosses: names and hit points at boss levels 1 to 5.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of BossTable.csv: one cell per column, named as the column, in column order.
struct BossTableRow {
    std::string index;
    std::string name;
    std::string name_en;
    std::string name_jp;
    std::string hp_level1;
    std::string hp_level2;
    std::string hp_level3;
    std::string hp_level4;
    std::string hp_level5;
};

class BossTable : public CsvTable<BossTable, BossTableRow> {
public:
    static const std::array<CsvColumn<Row>, 9> kColumns;

    // The hit-point column of a boss level; levels of 0 or less fight at level 1 and
    // levels above 5 at level 5.
    static std::string Row::*HpColumn(int32_t level);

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
