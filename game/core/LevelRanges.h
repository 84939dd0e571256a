// The range each saved level key may hold, from the tables: tank and invader 1 to their
// table's last level, critical hit 1 to max_critical, the three skills 0 (not learnt) to
// their last level, each achievement line from its first-run value to its line's limit.
// A level outside its range breaks play (a tank level of 0 has no magazine, a skill level
// past its table costs nothing), so loading brings every level into its range and
// `save import` refuses one outside it.
//
// Built from the scene's tables (FromScene) or from tables loaded by hand, for code that
// runs without a scene. A table that is missing or empty, or a limit that does not read,
// leaves the upper end of its ranges open (INT32_MAX): nothing is clamped on a guess. The
// start-up check of the tables rules that out in play.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AchievementTable;
class DummyTable;
class HeliTable;
class SkillTable;
class TankTable;

class LevelRanges {
public:
    struct Range {
        std::string_view key;  // the settings-store key, "lv_tank"
        int32_t min = 0;
        int32_t max = 0;
        bool Holds(int32_t level) const { return level >= min && level <= max; }
        int32_t Clamp(int32_t level) const { return level < min ? min : level > max ? max : level; }
    };
    // The tables the ranges come from; any may be null.
    struct Tables {
        const TankTable* tank = nullptr;
        const DummyTable* dummy = nullptr;
        const SkillTable* skill = nullptr;
        const HeliTable* heli = nullptr;
        const AchievementTable* achievement = nullptr;
    };

    explicit LevelRanges(const Tables& tables);
    static LevelRanges FromScene();

    // The twelve level keys in the save's order (upgrades, then achievements).
    const std::vector<Range>& All() const { return ranges_; }
    // The range of a level key, or nullptr for a key that is not a level.
    const Range* Find(std::string_view key) const;

private:
    std::vector<Range> ranges_;
};
