// The values a table column may hold for play to work, declared with the column (each
// table's Columns()); DataChecker reports a cell outside them, with `why` as the reason.
// A column declared without one accepts whatever converts to its kinds.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "game/data/CurrencyCaps.h"

struct ColumnRange {
    // Which rows of AchievementTable a column is read in: the limit row "0" or the reward rows.
    enum class Rows { All, LimitRow, RewardRows };

    static constexpr int64_t kNoMin = std::numeric_limits<int64_t>::min();
    static constexpr int64_t kNoMax = std::numeric_limits<int64_t>::max();
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    static constexpr int64_t kMaxPower = std::numeric_limits<int32_t>::max() / 4;  // the shell's 4 x power product
    static constexpr int64_t kMaxMagazine = 1000;   // shells or gun shots a magazine, before cards
    static constexpr int64_t kMaxCardShells = 100;  // extra shells or shots a magazine card adds
    static constexpr int64_t kMaxBoxes = 100;       // boxes of one fall
    static constexpr int64_t kMaxSkillSeconds = 3600;

    int64_t min = kNoMin;  // inclusive range of the value, for integer columns
    int64_t max = kNoMax;
    std::string_view why = {};  // the reason of the range, said in the fault
    Rows rows = Rows::All;
    // For real columns: greater than `above`, at least `atLeast`, at most `realMax`.
    double above = -kInf;
    double atLeast = -kInf;
    double realMax = kInf;
    // CardTable's bonuses: whole for the extra-shell cards, real for the percentage cards.
    bool byCard = false;

    static constexpr ColumnRange Price() { return {0, CurrencyCaps::kCoin, "the coin cap"}; }
    static constexpr ColumnRange HitPoints() { return {1, kNoMax, "the hit-point bar divides by it"}; }
    static constexpr ColumnRange Reward() {
        return {0, CurrencyCaps::kDia, "diamonds paid, within the diamond cap", Rows::RewardRows};
    }
    static constexpr ColumnRange Limit() { return {0, kNoMax, "a level limit", Rows::LimitRow}; }
    static constexpr ColumnRange Magazine() {
        return {1, kMaxMagazine,
                "a magazine: empty, the gun reloads for ever; the scene makes a shell and an icon per shot"};
    }
    static constexpr ColumnRange Power() { return {0, kMaxPower, "4 x power must fit a 32-bit integer"}; }
    static constexpr ColumnRange Seconds() {
        return {kNoMin, kNoMax, "a time: at 0 or below its clock completes every frame", Rows::All, 0};
    }
    static constexpr ColumnRange Reload() {
        return {kNoMin, kNoMax, "a reload time, not negative", Rows::All, -kInf, 0};
    }
    static constexpr ColumnRange CardValue() {
        return {
            0,   kMaxCardShells, "a card bonus: extra shells 0..100, a percentage 0..1000", Rows::All, -kInf, 0, 1000,
            true};
    }
    static constexpr ColumnRange Diamonds(std::string_view why) { return {0, CurrencyCaps::kDia, why}; }
    static constexpr ColumnRange SkillSeconds() {
        return {1, kMaxSkillSeconds, "seconds a skill runs: at least 1, at most an hour"};
    }
};
