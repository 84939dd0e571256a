// Levels of the diamond ad reward: diamonds paid per level.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of AdLevelTable.csv: one cell per column, named as the column, in column order.
struct AdLevelTableRow {
    std::string level;
    std::string maxtime_autofire;
    std::string maxexp_autofire;
    std::string recv_dia;
};

class AdLevelTable : public CsvTable<AdLevelTable, AdLevelTableRow> {
public:
    static const std::array<CsvColumn<Row>, 4> kColumns;

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(maxtime_autofire)
    BARRAGE_TABLE_FIND(maxexp_autofire)
    BARRAGE_TABLE_FIND(recv_dia)
};
