#include "game/data/HeliTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<HeliTableRow>, 15> HeliTable::kColumns{{
    {"level", &HeliTableRow::level},
    {"name", &HeliTableRow::name},
    {"info", &HeliTableRow::info},
    {"reloadspd_a", &HeliTableRow::reloadspd_a},
    {"reloadspd_b", &HeliTableRow::reloadspd_b},
    {"reloadspd_c", &HeliTableRow::reloadspd_c},
    {"power_a", &HeliTableRow::power_a},
    {"power_b", &HeliTableRow::power_b},
    {"power_c", &HeliTableRow::power_c},
    {"bullet_a", &HeliTableRow::bullet_a},
    {"rof_a", &HeliTableRow::rof_a},
    {"name_en", &HeliTableRow::name_en},
    {"name_jp", &HeliTableRow::name_jp},
    {"info_en", &HeliTableRow::info_en},
    {"info_jp", &HeliTableRow::info_jp},
}};
