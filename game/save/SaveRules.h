// What a save may hold: every key the game reads or writes, the kind it is stored as and
// the values the game itself can leave in it. `save import` checks a file against these
// rules before it writes anything, so an edited or damaged file cannot put the game in a
// state it could not reach by playing.
//
// - Levels: the ranges of LevelRanges (the tables' levels, the achievement limits).
// - Amounts (decimal text): coins 0 to the coin cap; diamonds from -1 (a burst that drains
//   the last diamond stores -1 until the next change) to the diamond cap plus the largest
//   video reward (the diamond video adds past the cap, which applies at the next load).
// - Switches and flags 0 or 1; boss levels 1 to 6; the gunship picture 0 to the gunship's
//   last level; ad levels 1 to AdLevelTable's last level.
// - Indexed keys ("bossLv3"): the index in plain decimal, below the number of bosses (or of
//   coupon codes for "cuponNum").
// - "beforeTime" + index: empty (no rest pending) or the stored form of a time (a 64-bit
//   decimal with bit 63 set and bit 62 clear).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/util/TextAsset.h"
#include "game/core/LevelRanges.h"

class SaveRules {
public:
    // What the rules need to know beyond the level ranges.
    struct Limits {
        int32_t bosses = 0;        // challenge buttons of the boss menu
        int32_t coupons = 0;       // coupon codes of the coupon panel
        int32_t adLevels = 0;      // rows of AdLevelTable
        int32_t heliLevels = 0;    // rows of HeliTable
        int64_t largestAdDia = 0;  // the largest recv_dia of AdLevelTable
    };

    SaveRules(LevelRanges levels, const Limits& limits);
    // The rules of the game's own tables (texts keyed by table class name, "TankTable"),
    // loaded by hand: no scene is needed. The tables are assumed checked (DataChecker).
    static SaveRules ForTables(const std::map<std::string, engine::TextAsset>& tables);

    // Why the entry cannot be in a save ("1..250 are the levels; 999 is out of range"), or
    // nothing when it can. The key itself is not part of the text.
    std::optional<std::string> Check(const engine::SettingsStore::Entry& entry) const;
    // The kind the save keeps a key in; nothing for a key the game does not know.
    std::optional<engine::SettingsStore::Kind> KindOf(std::string_view key) const;
    // The keys a set-up save always holds: "default_setup" and every key of the first-run reset.
    std::vector<std::string> Required() const;
    // A text of a file for a refusal message: as it is when short, else its start and its size,
    // so no message ever repeats a whole hostile value.
    static std::string Shown(std::string_view text);

private:
    struct Rule {
        enum class Form { Int, Amount, Time };
        Form form = Form::Int;
        int64_t min = 0;  // inclusive range of an int or an amount
        int64_t max = 0;
        std::string what;  // what the values are, for the refusal
    };
    // The rule of a known key; nothing for a key the game does not know.
    std::optional<Rule> Find(std::string_view key) const;
    std::optional<Rule> FindIndexed(std::string_view key) const;

    LevelRanges levels_;
    Limits limits_;
};
