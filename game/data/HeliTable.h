// Gunship levels: reload times and damage of the gun and both rockets, gun magazine and cool time, names.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of HeliTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct HeliTableRow {
    IntCell level;
    TextCell name;
    TextCell info;
    RealCell reloadspd_a;
    RealCell reloadspd_b;
    RealCell reloadspd_c;
    IntCell power_a;
    IntCell power_b;
    IntCell power_c;
    IntCell bullet_a;
    RealCell rof_a;
    TextCell name_en;
    TextCell name_jp;
    TextCell info_en;
    TextCell info_jp;
};

class HeliTable : public CsvTable<HeliTable, HeliTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("name", &Row::name);
        column("info", &Row::info);
        column("reloadspd_a", &Row::reloadspd_a, ColumnRange::Seconds());
        column("reloadspd_b", &Row::reloadspd_b, ColumnRange::Reload());
        column("reloadspd_c", &Row::reloadspd_c, ColumnRange::Reload());
        column("power_a", &Row::power_a, ColumnRange::Power());
        column("power_b", &Row::power_b, ColumnRange::Power());
        column("power_c", &Row::power_c, ColumnRange::Power());
        column("bullet_a", &Row::bullet_a, ColumnRange::Magazine());
        column("rof_a", &Row::rof_a, ColumnRange::Seconds());
        column("name_en", &Row::name_en);
        column("name_jp", &Row::name_jp);
        column("info_en", &Row::info_en);
        column("info_jp", &Row::info_jp);
    }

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
