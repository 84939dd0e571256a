// Tank levels: shell power, magazine, cool and reload time, shotgun fire, price, names.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of TankTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct TankTableRow {
    IntCell level;
    TextCell name;
    TextCell info;
    IntCell power;
    IntCell bullet;
    RealCell rof;
    RealCell reloadspeed;
    TextCell autofire;
    TextCell shotgunfire;
    LongCell price;
    TextCell name_en;
    TextCell name_jp;
};

class TankTable : public CsvTable<TankTable, TankTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("name", &Row::name);
        column("info", &Row::info);
        column("power", &Row::power, ColumnRange::Power());
        column("bullet", &Row::bullet, ColumnRange::Magazine());
        column("rof", &Row::rof, ColumnRange::Seconds());
        column("reloadspeed", &Row::reloadspeed, ColumnRange::Seconds());
        column("autofire", &Row::autofire);
        column("shotgunfire", &Row::shotgunfire);
        column("price", &Row::price, ColumnRange::Price());
        column("name_en", &Row::name_en);
        column("name_jp", &Row::name_jp);
    }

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
