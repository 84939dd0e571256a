// Levels of the diamond ad reward: diamonds paid per level.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of AdLevelTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct AdLevelTableRow {
    IntCell level;
    TextCell maxtime_autofire;
    TextCell maxexp_autofire;
    TableValue<int64_t, uint64_t> recv_dia;
};

class AdLevelTable : public CsvTable<AdLevelTable, AdLevelTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("maxtime_autofire", &Row::maxtime_autofire);
        column("maxexp_autofire", &Row::maxexp_autofire);
        column("recv_dia", &Row::recv_dia, ColumnRange{0, CurrencyCaps::kDia, "diamonds paid, within the diamond cap"});
    }

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(maxtime_autofire)
    BARRAGE_TABLE_FIND(maxexp_autofire)
    BARRAGE_TABLE_FIND(recv_dia)
};
