// Achievements: row 0 holds the six limits, row L the diamond rewards for reaching level L.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of AchievementTable.csv: one cell per column, named as the column, in column order.
struct AchievementTableRow {
    std::string level;
    std::string reward_tankLv;
    std::string reward_critical_Lv;
    std::string reward_targetLv;
    std::string reward_backuptankLv;
    std::string reward_rapidLv;
    std::string reward_heliLv;
    std::string max_tanklv;
    std::string max_critical;
    std::string max_target;
    std::string max_backuptank;
    std::string max_rapid;
    std::string max_hli;
};

class AchievementTable : public CsvTable<AchievementTable, AchievementTableRow> {
public:
    static const std::array<CsvColumn<Row>, 13> kColumns;

    BARRAGE_TABLE_FIND(level)
    BARRAGE_TABLE_FIND(reward_tankLv)
    BARRAGE_TABLE_FIND(reward_critical_Lv)
    BARRAGE_TABLE_FIND(reward_targetLv)
    BARRAGE_TABLE_FIND(reward_backuptankLv)
    BARRAGE_TABLE_FIND(reward_rapidLv)
    BARRAGE_TABLE_FIND(reward_heliLv)
    BARRAGE_TABLE_FIND(max_tanklv)
    BARRAGE_TABLE_FIND(max_critical)
    BARRAGE_TABLE_FIND(max_target)
    BARRAGE_TABLE_FIND(max_backuptank)
    BARRAGE_TABLE_FIND(max_rapid)
    BARRAGE_TABLE_FIND(max_hli)
};
