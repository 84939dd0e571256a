// Levels of critical hit, rapid fire, fire support and gunship: prices, chances, diamond costs, durations.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of SkillTable.csv: one cell per column, named as the column, in column order.
struct SkillTableRow {
    std::string level;
    std::string price_critial;
    std::string value_critical;
    std::string price_rapid;
    std::string reqdia_rapid;
    std::string maxtime_rapid;
    std::string price_dual;
    std::string reqdia_dual;
    std::string maxtime_dual;
    std::string price_heli;
    std::string reqdia_heli;
    std::string maxtime_heli;
};

class SkillTable : public CsvTable<SkillTable, SkillTableRow> {
public:
    static const std::array<CsvColumn<Row>, 12> kColumns;

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(price_critial)
    BARRAGE_TABLE_FIND(value_critical)
    BARRAGE_TABLE_FIND(price_rapid)
    BARRAGE_TABLE_FIND(reqdia_rapid)
    BARRAGE_TABLE_FIND(maxtime_rapid)
    BARRAGE_TABLE_FIND(price_dual)
    BARRAGE_TABLE_FIND(reqdia_dual)
    BARRAGE_TABLE_FIND(maxtime_dual)
    BARRAGE_TABLE_FIND(price_heli)
    BARRAGE_TABLE_FIND(reqdia_heli)
    BARRAGE_TABLE_FIND(maxtime_heli)
};
