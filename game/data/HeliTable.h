// Gunship levels: reload times and damage of the gun and both rockets, gun magazine and cool time, names.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of HeliTable.csv: one cell per column, named as the column, in column order.
struct HeliTableRow {
    std::string level;
    std::string name;
    std::string info;
    std::string reloadspd_a;
    std::string reloadspd_b;
    std::string reloadspd_c;
    std::string power_a;
    std::string power_b;
    std::string power_c;
    std::string bullet_a;
    std::string rof_a;
    std::string name_en;
    std::string name_jp;
    std::string info_en;
    std::string info_jp;
};

class HeliTable : public CsvTable<HeliTable, HeliTableRow> {
public:
    static const std::array<CsvColumn<Row>, 15> kColumns;

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(name)
    BARRAGE_TABLE_FIND(info)
    BARRAGE_TABLE_FIND(reloadspd_a)
    BARRAGE_TABLE_FIND(reloadspd_b)
    BARRAGE_TABLE_FIND(reloadspd_c)
    BARRAGE_TABLE_FIND(power_a)
    BARRAGE_TABLE_FIND(power_b)
    BARRAGE_TABLE_FIND(power_c)
    BARRAGE_TABLE_FIND(bullet_a)
    BARRAGE_TABLE_FIND(rof_a)
    BARRAGE_TABLE_FIND(name_en)
    BARRAGE_TABLE_FIND(name_jp)
    BARRAGE_TABLE_FIND(info_en)
    BARRAGE_TABLE_FIND(info_jp)
};
