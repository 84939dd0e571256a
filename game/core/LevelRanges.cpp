/*
 * Turns table row counts and the limits of AchievementTable into a list of level ranges. The
 * constructor does all the table reading once, through LastLevel, Limit and From. Find only
 * searches the stored list, so a table that changes later does not alter an existing object.
 */
#include "game/core/LevelRanges.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/core/DecimalText.h"
#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

constexpr int32_t kUnknown = INT32_MAX;  // no upper bound known

// The row count stands for the last level: a table of 120 rows ends at level 120.
template <class Table>
int32_t LastLevel(const Table* table) {
    return table && table->NumRows() > 0 ? table->NumRows() : kUnknown;
}

// A limit of row 0 of AchievementTable.
int32_t Limit(const AchievementTable* table, IntCell AchievementTableRow::*column) {
    const AchievementTableRow* row = table ? table->AtLevel(0) : nullptr;
    // A missing table, a missing row and a cell without a readable value all end in kUnknown.
    return row ? (row->*column).As().value_or(kUnknown) : kUnknown;
}

// From `first` (the first-run value) to `last`; never an empty range.
LevelRanges::Range From(std::string_view key, int32_t first, int32_t last) {
    // With first 1 and last 0 the range becomes 1 to 1, so Clamp never meets a min above its max.
    return {key, first, std::max(first, last)};
}

}  // namespace

LevelRanges::LevelRanges(const Tables& t) {
    const AchievementTable* a = t.achievement;
    // Critical hit has no table of its own in Tables, so this limit bounds both its upgrade and
    // its achievement line.
    const int32_t maxCritical = Limit(a, &AchievementTableRow::max_critical);
    const int32_t skillRows = LastLevel(t.skill);
    ranges_ = {
        From("lv_tank", 1, LastLevel(t.tank)),
        From("lv_critical", 1, maxCritical),
        From("lv_dummy", 1, LastLevel(t.dummy)),
        From("lv_rapid", 0, skillRows),
        From("lv_dual", 0, skillRows),
        From("lv_heli", 0, LastLevel(t.heli)),
        From("lv_tank_achievement", 1, Limit(a, &AchievementTableRow::max_tanklv)),
        From("lv_cri_achievement", 1, maxCritical),
        From("lv_dummy_achievement", 1, Limit(a, &AchievementTableRow::max_target)),
        From("lv_rapid_achievement", 0, Limit(a, &AchievementTableRow::max_rapid)),
        From("lv_dual_achievement", 0, Limit(a, &AchievementTableRow::max_backuptank)),
        From("lv_heli_achievement", 0, Limit(a, &AchievementTableRow::max_hli)),
    };
}

LevelRanges LevelRanges::FromScene() {
    return LevelRanges({TankTable::Instance(), DummyTable::Instance(), SkillTable::Instance(), HeliTable::Instance(),
                        AchievementTable::Instance()});
}

const LevelRanges::Range* LevelRanges::Find(std::string_view key) const {
    // Keys must match exactly. The result points into ranges_, so it must not outlive this object.
    auto it = std::find_if(ranges_.begin(), ranges_.end(), [&](const Range& r) { return r.key == key; });
    return it == ranges_.end() ? nullptr : &*it;
}
