// Target (invader) levels: price, box payouts and count, hit points, names, descriptions.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of DummyTable.csv: one cell per column, named as the column, in column order.
struct DummyTableRow {
    std::string level;
    std::string name;
    std::string info;
    std::string price;
    std::string maxcnt_coin;
    std::string maxcnt_dia;
    std::string maxcnt_box;
    std::string maxhp;
    std::string name_en;
    std::string name_jp;
    std::string info_en;
    std::string info_jp;
};

class DummyTable : public CsvTable<DummyTable, DummyTableRow> {
public:
    static const std::array<CsvColumn<Row>, 12> kColumns;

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
