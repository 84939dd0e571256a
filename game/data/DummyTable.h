// Target (invader) levels: price, box payouts and count, hit points, names, descriptions.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of DummyTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct DummyTableRow {
    IntCell level;
    TextCell name;
    TextCell info;
    LongCell price;
    TableValue<int32_t, int64_t, uint64_t> maxcnt_coin;
    IntCell maxcnt_dia;
    IntCell maxcnt_box;
    LongCell maxhp;
    TextCell name_en;
    TextCell name_jp;
    TextCell info_en;
    TextCell info_jp;
};

class DummyTable : public CsvTable<DummyTable, DummyTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("name", &Row::name);
        column("info", &Row::info);
        column("price", &Row::price, ColumnRange::Price());
        column("maxcnt_coin", &Row::maxcnt_coin,
               ColumnRange{0, CurrencyCaps::kCoin / 3,
                           "coins of a box; the random box offers 3 x this within the coin cap"});
        column("maxcnt_dia", &Row::maxcnt_dia,
               ColumnRange{0, CurrencyCaps::kDia, "diamonds of a box, within the diamond cap"});
        column("maxcnt_box", &Row::maxcnt_box,
               ColumnRange{0, ColumnRange::kMaxBoxes, "boxes sent out at one fall, all on the field at once"});
        column("maxhp", &Row::maxhp, ColumnRange::HitPoints());
        column("name_en", &Row::name_en);
        column("name_jp", &Row::name_jp);
        column("info_en", &Row::info_en);
        column("info_jp", &Row::info_jp);
    }

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(name)
    BARRAGE_TABLE_FIND(info)
    BARRAGE_TABLE_FIND(price)
    BARRAGE_TABLE_FIND(maxcnt_coin)
    BARRAGE_TABLE_FIND(maxcnt_dia)
    BARRAGE_TABLE_FIND(maxcnt_box)
    BARRAGE_TABLE_FIND(maxhp)
    BARRAGE_TABLE_FIND(name_en)
    BARRAGE_TABLE_FIND(name_jp)
    BARRAGE_TABLE_FIND(info_en)
    BARRAGE_TABLE_FIND(info_jp)
};
