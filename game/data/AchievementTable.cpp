#include "game/data/AchievementTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<AchievementTableRow>, 13> AchievementTable::kColumns{{
    {"level", &AchievementTableRow::level},
    {"reward_tankLv", &AchievementTableRow::reward_tankLv},
    {"reward_critical_Lv", &AchievementTableRow::reward_critical_Lv},
    {"reward_targetLv", &AchievementTableRow::reward_targetLv},
    {"reward_backuptankLv", &AchievementTableRow::reward_backuptankLv},
    {"reward_rapidLv", &AchievementTableRow::reward_rapidLv},
    {"reward_heliLv", &AchievementTableRow::reward_heliLv},
    {"max_tanklv", &AchievementTableRow::max_tanklv},
    {"max_critical", &AchievementTableRow::max_critical},
    {"max_target", &AchievementTableRow::max_target},
    {"max_backuptank", &AchievementTableRow::max_backuptank},
    {"max_rapid", &AchievementTableRow::max_rapid},
    {"max_hli", &AchievementTableRow::max_hli},
}};
