// Achievements: row 0 holds the six limits, row L the diamond rewards for reaching level L.
// Loading and lookups: CsvTable.h. Column names and their meaning: docs/tables.md.
#pragma once

#include <string>
#include <vector>

#include "game/data/CsvTable.h"

// One row of AchievementTable.csv: one cell per column, named as the column, in column order, typed
// as the game reads it (TableValue).
struct AchievementTableRow {
    IntCell level;
    LongCell reward_tankLv;
    LongCell reward_critical_Lv;
    LongCell reward_targetLv;
    LongCell reward_backuptankLv;
    LongCell reward_rapidLv;
    LongCell reward_heliLv;
    IntCell max_tanklv;
    IntCell max_critical;
    IntCell max_target;
    IntCell max_backuptank;
    IntCell max_rapid;
    IntCell max_hli;
};

class AchievementTable : public CsvTable<AchievementTable, AchievementTableRow> {
public:
    // The columns in CSV order, with the range play needs (CsvTable.h, ColumnRange.h).
    template <class Column>
    static void Columns(Column&& column) {
        column("level", &Row::level);
        column("reward_tankLv", &Row::reward_tankLv, ColumnRange::Reward());
        column("reward_critical_Lv", &Row::reward_critical_Lv, ColumnRange::Reward());
        column("reward_targetLv", &Row::reward_targetLv, ColumnRange::Reward());
        column("reward_backuptankLv", &Row::reward_backuptankLv, ColumnRange::Reward());
        column("reward_rapidLv", &Row::reward_rapidLv, ColumnRange::Reward());
        column("reward_heliLv", &Row::reward_heliLv, ColumnRange::Reward());
        column("max_tanklv", &Row::max_tanklv, ColumnRange::Limit());
        column("max_critical", &Row::max_critical, ColumnRange::Limit());
        column("max_target", &Row::max_target, ColumnRange::Limit());
        column("max_backuptank", &Row::max_backuptank, ColumnRange::Limit());
        column("max_rapid", &Row::max_rapid, ColumnRange::Limit());
        column("max_hli", &Row::max_hli, ColumnRange::Limit());
    }

    // Highest critical-hit level: max_critical of the limit row (level 0) of the scene's
    // table; 0, logged, when it cannot be read.
    static int32_t MaxCriticalLevel() { return Value(0, &Row::max_critical).value_or(0); }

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
