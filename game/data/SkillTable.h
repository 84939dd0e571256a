// Levels of critical hit, rapid fire, fire support and gunship: prices, chances, diamond costs, durations.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of SkillTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct SkillTableRow {
    IntCell level;
    LongCell price_critial;
    IntCell value_critical;
    LongCell price_rapid;
    LongCell reqdia_rapid;
    IntCell maxtime_rapid;
    LongCell price_dual;
    LongCell reqdia_dual;
    IntCell maxtime_dual;
    LongCell price_heli;
    LongCell reqdia_heli;
    IntCell maxtime_heli;
};

class SkillTable : public CsvTable<SkillTable, SkillTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("price_critial", &Row::price_critial, ColumnRange::Price());
        column("value_critical", &Row::value_critical, ColumnRange{0, 100, "a chance in percent"});
        column("price_rapid", &Row::price_rapid, ColumnRange::Price());
        column("reqdia_rapid", &Row::reqdia_rapid, ColumnRange::Diamonds("diamonds a use, within the diamond cap"));
        column("maxtime_rapid", &Row::maxtime_rapid, ColumnRange::SkillSeconds());
        column("price_dual", &Row::price_dual, ColumnRange::Price());
        column("reqdia_dual", &Row::reqdia_dual, ColumnRange::Diamonds("diamonds a use, within the diamond cap"));
        column("maxtime_dual", &Row::maxtime_dual, ColumnRange::SkillSeconds());
        column("price_heli", &Row::price_heli, ColumnRange::Price());
        column("reqdia_heli", &Row::reqdia_heli, ColumnRange::Diamonds("diamonds a use, within the diamond cap"));
        column("maxtime_heli", &Row::maxtime_heli,
               ColumnRange{0, ColumnRange::kMaxSkillSeconds,
                           "seconds the gunship flies, at most an hour (0 past the gunship's levels)"});
    }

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
