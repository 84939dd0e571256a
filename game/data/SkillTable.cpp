#include "game/data/SkillTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<SkillTableRow>, 12> SkillTable::kColumns{{
    {"level", &SkillTableRow::level},
    {"price_critial", &SkillTableRow::price_critial},
    {"value_critical", &SkillTableRow::value_critical},
    {"price_rapid", &SkillTableRow::price_rapid},
    {"reqdia_rapid", &SkillTableRow::reqdia_rapid},
    {"maxtime_rapid", &SkillTableRow::maxtime_rapid},
    {"price_dual", &SkillTableRow::price_dual},
    {"reqdia_dual", &SkillTableRow::reqdia_dual},
    {"maxtime_dual", &SkillTableRow::maxtime_dual},
    {"price_heli", &SkillTableRow::price_heli},
    {"reqdia_heli", &SkillTableRow::reqdia_heli},
    {"maxtime_heli", &SkillTableRow::maxtime_heli},
}};
