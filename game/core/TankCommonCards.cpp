// What a card gives at its current level, and the pair rule by which every boosted
// quantity combines its two cards. No cache: each call reads the level and searches the
// card table again, so a card won or raised during play counts from the next call.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/TankCommon.h"
#include "game/data/CardTable.h"
#include "game/data/TableCell.h"

namespace {

// The level column of a card whose stored boss level is bossLv (the next fight's level,
// so the card's own level is one less); none when the card has no level.
bool InRange(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < values.size();
}

// Entry index of one of the controller's per-boss arrays; none (logged) when there is no
// controller or the index is outside the array, which is a caller's fault.
std::optional<int32_t> BossEntry(std::vector<int32_t> BossButtonControll::*array, int32_t index) {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return std::nullopt;
    const std::vector<int32_t>& values = boss->*array;
    if (!InRange(values, index)) {
        engine::Log::Error("card " + std::to_string(index) + " is outside the " + std::to_string(values.size()) +
                           " bosses");
        return std::nullopt;
    }
    return values[static_cast<size_t>(index)];
}

bool Owned(int32_t card) { return BossEntry(&BossButtonControll::cardState, card) == 1; }

// The lookup shared by both kinds; parse converts the chosen cell.
template <class T, class Parse>
T CardBonus(int32_t index, T bonus, Parse parse) {
    std::optional<int32_t> level = BossEntry(&BossButtonControll::bossLv, index);
    std::string CardTableRow::*column = level ? CardTable::LevelColumn(*level - 1) : nullptr;
    if (!column) return bonus;
    return parse(std::to_string(index + 1), column).value_or(bonus);
}

// The pair rule: the second card owned gives first + second (the first adds 0 when it has
// no level), else the first owned gives the first, else nothing.
template <class T>
T CardPair(int32_t first, int32_t second, T (*value)(int32_t, T)) {
    if (Owned(second)) return value(first, T(0)) + value(second, T(0));
    if (Owned(first)) return value(first, T(0));
    return T(0);
}

}  // namespace

int32_t TankCommon::CardBonusInt(int32_t index, int32_t bonus) {
    return CardBonus(index, bonus, [](const std::string& key, std::string CardTableRow::*column) {
        return TableCell::Int32(&CardTable::Find_index_card, key, column);
    });
}

float TankCommon::CardBonusFloat(int32_t index, float bonus) {
    return CardBonus(index, bonus, [](const std::string& key, std::string CardTableRow::*column) {
        return TableCell::Float(&CardTable::Find_index_card, key, column);
    });
}

int32_t TankCommon::CardPairInt(int32_t first, int32_t second) { return CardPair(first, second, &CardBonusInt); }

float TankCommon::CardPairFloat(int32_t first, int32_t second) {
    return CardPair(first, second, &CardBonusFloat) / 100.f;
}
