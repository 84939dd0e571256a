/*
 * Decides whether a key and its value fit the rules of a save. ForTables takes the upper limits
 * from the game tables, the boss count and the coupon list, so the ranges follow the data. Find
 * turns a key into a Rule, trying level keys, amounts, fixed keys and last the numbered ones;
 * Check applies that rule to an entry and KindOf derives the stored kind from it. Check reports a
 * problem as text and success as nullopt. Required lists the keys a complete save has to hold.
 */
#include "game/save/SaveRules.h"

#include <algorithm>
#include <array>

#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/DataChecker.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "game/ui/CuponChecker.h"

namespace {

using Kind = engine::SettingsStore::Kind;

struct Fixed {
    std::string_view key;
    int64_t min, max;
    std::string_view what;
};

// The integer keys that are not levels, with their ranges (the ad levels and the gunship
// picture take their upper end from the tables, below).
constexpr std::array<Fixed, 9> kSwitches = {{
    {"default_setup", 1, 1, "a set-up save holds 1"},
    {"adsexp", 0, INT32_MAX, "never below 0"},
    {"tuto1", 0, 1, "0 or 1"},
    {"tuto2", 0, 1, "0 or 1"},
    {"tuto3", 0, 1, "0 or 1"},
    {"bgm", 0, 1, "0 or 1"},
    {"sound", 0, 1, "0 or 1"},
    {"image_heli", 0, 0, "from 0 to the gunship's last level"},
    {"adslevel", 1, 0, "the levels of AdLevelTable"},
}};

constexpr int32_t kClearedBossLv = 6;  // all five levels of a boss cleared

// "bossLv12" -> 12 under "bossLv"; nothing unless the index is plain decimal (no sign, no
// leading zero) below count.
std::optional<int32_t> IndexOf(std::string_view key, std::string_view base, int32_t count) {
    // The key must be longer than the base, so a bare "bossLv" has no index and is refused.
    if (key.size() <= base.size() || key.substr(0, base.size()) != base) return std::nullopt;
    const std::string_view digits = key.substr(base.size());
    // Gives each index one spelling: "bossLv0" passes, while "bossLv05" would be a second name for
    // 5.
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    const std::optional<int32_t> index = DecimalText::ToInt32(digits);
    if (!index || *index < 0 || *index >= count) return std::nullopt;
    return index;
}

std::string Range(int64_t min, int64_t max) { return std::to_string(min) + ".." + std::to_string(max); }

// The stored form of a time: bit 63 set, bit 62 clear.
bool IsStoredTime(int64_t value) { return (uint64_t(value) >> 62) == 2u; }

}  // namespace

SaveRules::SaveRules(LevelRanges levels, const Limits& limits) : levels_(std::move(levels)), limits_(limits) {}

SaveRules SaveRules::ForTables(const std::map<std::string, engine::TextAsset>& tables) {
    // A table without an asset in the map stays as constructed, and no error is raised here. The
    // names must match the map's keys exactly.
    auto load = [&](auto& table, const std::string& name) {
        if (auto it = tables.find(name); it != tables.end()) table.Load(it->second);
    };
    TankTable tank;
    DummyTable dummy;
    SkillTable skill;
    HeliTable heli;
    AchievementTable achievement;
    AdLevelTable ad;
    load(tank, "TankTable");
    load(dummy, "DummyTable");
    load(skill, "SkillTable");
    load(heli, "HeliTable");
    load(achievement, "AchievementTable");
    load(ad, "AdLevelTable");
    Limits limits;
    limits.bosses = DataChecker::kBossCount;
    limits.coupons = static_cast<int32_t>(CuponChecker::kCodes.size());
    limits.adLevels = ad.NumRows();
    limits.heliLevels = heli.NumRows();
    // A cell that doesn't convert to a number counts as 0 and so can't raise the limit.
    for (const AdLevelTableRow& row : ad.GetRowList())
        limits.largestAdDia = std::max(limits.largestAdDia, row.recv_dia.As<int64_t>().value_or(0));
    return SaveRules(LevelRanges({&tank, &dummy, &skill, &heli, &achievement}), limits);
}

std::optional<SaveRules::Rule> SaveRules::Find(std::string_view key) const {
    if (const LevelRanges::Range* level = levels_.Find(key))
        return Rule{Rule::Form::Int, level->min, level->max, "the levels the tables allow"};
    if (key == "count_coin") return Rule{Rule::Form::Amount, 0, GameManager::kMaxCoin, "0 to the coin cap"};
    // With a largest video reward of 20, the cap plus 20 still passes and the cap plus 21 is
    // refused.
    if (key == "count_dia")
        return Rule{Rule::Form::Amount, -1, GameManager::kMaxDia + limits_.largestAdDia,
                    "-1 (a burst that drained the last diamond) to the cap plus one video's diamonds"};
    if (key == "adslevel2") return Rule{Rule::Form::Int, 1, limits_.adLevels, "the levels of AdLevelTable"};
    for (const Fixed& f : kSwitches) {
        if (f.key != key) continue;
        int64_t max = f.max;
        // The table sizes aren't known at compile time, so the 0 that kSwitches holds for these
        // two keys is replaced here. Kept as it is, adslevel would have the range 1..0, which no
        // value meets.
        if (key == "image_heli") max = limits_.heliLevels;
        if (key == "adslevel") max = limits_.adLevels;
        return Rule{Rule::Form::Int, f.min, max, std::string(f.what)};
    }
    return FindIndexed(key);
}

// No base is a prefix of another, so the order of the tests doesn't matter. The four boss families
// share one count and the coupons have their own; an index at or past the count makes the key
// unknown.
std::optional<SaveRules::Rule> SaveRules::FindIndexed(std::string_view key) const {
    const int32_t bosses = limits_.bosses;
    if (IndexOf(key, "bossState", bosses)) return Rule{Rule::Form::Int, 0, 1, "0 locked, 1 open"};
    if (IndexOf(key, "cardState", bosses)) return Rule{Rule::Form::Int, 0, 1, "0 not owned, 1 owned"};
    if (IndexOf(key, "bossLv", bosses))
        return Rule{Rule::Form::Int, 1, kClearedBossLv, "the next fight's level, 6 cleared"};
    // The two zeros aren't a range: Check tests a Time by its top bits and doesn't look at min and
    // max.
    if (IndexOf(key, "beforeTime", bosses)) return Rule{Rule::Form::Time, 0, 0, "a time in the stored form"};
    if (IndexOf(key, "cuponNum", limits_.coupons)) return Rule{Rule::Form::Int, 0, 1, "0 or 1 (redeemed)"};
    return std::nullopt;
}

std::optional<engine::SettingsStore::Kind> SaveRules::KindOf(std::string_view key) const {
    const std::optional<Rule> rule = Find(key);
    if (!rule) return std::nullopt;
    // Amount and Time are both kept as decimal text, so only the Int form maps to Kind::Int.
    return rule->form == Rule::Form::Int ? Kind::Int : Kind::String;
}

std::optional<std::string> SaveRules::Check(const engine::SettingsStore::Entry& entry) const {
    const std::optional<Rule> rule = Find(entry.key);
    if (!rule) return "not a key of the save";
    switch (rule->form) {
        case Rule::Form::Int:
            if (entry.kind != Kind::Int) return "the save keeps it as an int";
            if (entry.intValue < rule->min || entry.intValue > rule->max)
                return std::to_string(entry.intValue) + " is out of range " + Range(rule->min, rule->max) + " (" +
                       rule->what + ")";
            return std::nullopt;
        case Rule::Form::Amount: {
            if (entry.kind != Kind::String) return "the save keeps it as a string (a decimal amount)";
            const std::optional<int64_t> amount = DecimalText::ToInt64(entry.stringValue);
            if (!amount) return "\"" + Shown(entry.stringValue) + "\" is not a decimal amount";
            if (*amount < rule->min || *amount > rule->max)
                return entry.stringValue + " is out of range " + Range(rule->min, rule->max) + " (" + rule->what + ")";
            return std::nullopt;
        }
        case Rule::Form::Time: {
            if (entry.kind != Kind::String) return "the save keeps it as a string (a stored time)";
            if (entry.stringValue.empty()) return std::nullopt;  // no rest pending
            const std::optional<int64_t> time = DecimalText::ToInt64(entry.stringValue);
            // The shift by 62 keeps the top two bits, which must read 10, that is 2. So
            // -9223372036854775808 passes, -1 has 11 and fails, and 0 or a positive number fails
            // too.
            if (!time || !IsStoredTime(*time))
                return "\"" + Shown(entry.stringValue) +
                       "\" is not a time in the stored form (a negative 64-bit decimal " +
                       "with bit 62 clear), nor empty";
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The beforeTime and cuponNum keys are left out: Check knows them, but a save may lack them. With
// two bosses the last loop adds six keys: bossState0, bossLv0, cardState0, then the same three for
// 1.
std::vector<std::string> SaveRules::Required() const {
    std::vector<std::string> keys = {"count_coin", "count_dia", "adslevel2"};
    for (const LevelRanges::Range& r : levels_.All()) keys.emplace_back(r.key);
    for (const Fixed& f : kSwitches) keys.emplace_back(f.key);
    for (int32_t i = 0; i < limits_.bosses; ++i)
        for (const char* base : {"bossState", "bossLv", "cardState"}) keys.push_back(base + std::to_string(i));
    return keys;
}

std::string SaveRules::Shown(std::string_view text) {
    constexpr size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    // The cut counts bytes: a text of 100 gives its first 40 and then "... (100 bytes)", while one
    // of exactly 40 is returned whole above.
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " bytes)";
}
