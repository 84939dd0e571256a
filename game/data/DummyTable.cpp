#include "game/data/DummyTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<DummyTableRow>, 12> DummyTable::kColumns{{
    {"level", &DummyTableRow::level},
    {"name", &DummyTableRow::name},
    {"info", &DummyTableRow::info},
    {"price", &DummyTableRow::price},
    {"maxcnt_coin", &DummyTableRow::maxcnt_coin},
    {"maxcnt_dia", &DummyTableRow::maxcnt_dia},
    {"maxcnt_box", &DummyTableRow::maxcnt_box},
    {"maxhp", &DummyTableRow::maxhp},
    {"name_en", &DummyTableRow::name_en},
    {"name_jp", &DummyTableRow::name_jp},
    {"info_en", &DummyTableRow::info_en},
    {"info_jp", &DummyTableRow::info_jp},
}};
