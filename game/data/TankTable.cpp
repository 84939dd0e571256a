#include "game/data/TankTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<TankTableRow>, 12> TankTable::kColumns{{
    {"level", &TankTableRow::level},
    {"name", &TankTableRow::name},
    {"info", &TankTableRow::info},
    {"power", &TankTableRow::power},
    {"bullet", &TankTableRow::bullet},
    {"rof", &TankTableRow::rof},
    {"reloadspeed", &TankTableRow::reloadspeed},
    {"autofire", &TankTableRow::autofire},
    {"shotgunfire", &TankTableRow::shotgunfire},
    {"price", &TankTableRow::price},
    {"name_en", &TankTableRow::name_en},
    {"name_jp", &TankTableRow::name_jp},
}};
