// Tank levels: shell power, magazine, cool and reload time, shotgun fire, price, names.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of TankTable.csv: one cell per column, named as the column, in column order.
struct TankTableRow {
    std::string level;
    std::string name;
    std::string info;
    std::string power;
    std::string bullet;
    std::string rof;
    std::string reloadspeed;
    std::string autofire;
    std::string shotgunfire;
    std::string price;
    std::string name_en;
    std::string name_jp;
};

class TankTable : public CsvTable<TankTable, TankTableRow> {
public:
    static const std::array<CsvColumn<Row>, 12> kColumns;

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(name)
    BARRAGE_TABLE_FIND(info)
    BARRAGE_TABLE_FIND(power)
    BARRAGE_TABLE_FIND(bullet)
    BARRAGE_TABLE_FIND(rof)
    BARRAGE_TABLE_FIND(reloadspeed)
    BARRAGE_TABLE_FIND(autofire)
    BARRAGE_TABLE_FIND(shotgunfire)
    BARRAGE_TABLE_FIND(price)
    BARRAGE_TABLE_FIND(name_en)
    BARRAGE_TABLE_FIND(name_jp)
};
