// What a card gives at its current level, and the pair rule by which every boosted
// quantity combines its two cards. Each call reads the card's level again, so a card won
// or raised during play counts from the next call.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/TankCommon.h"
#include "game/data/CardTable.h"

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

// The lookup shared by both kinds: the card's cell at its level, read as T.
template <class T>
T CardBonus(int32_t index, T bonus) {
    std::optional<int32_t> level = BossEntry(&BossButtonControll::bossLv, index);
    CardValueCell CardTableRow::*column = level ? CardTable::LevelColumn(*level - 1) : nullptr;
    if (!column) return bonus;
    return CardTable::Value<T>(index + 1, column).value_or(bonus);
}

// The pair rule: the second card owned gives first + second (the first adds 0 when it has
// no level), else the first owned gives the first, else nothing.
template <class T>
T PairRule(CardPair cards, T (*value)(int32_t, T)) {
    if (Owned(cards.second)) return value(cards.first, T(0)) + value(cards.second, T(0));
    if (Owned(cards.first)) return value(cards.first, T(0));
    return T(0);
}

}  // namespace

int32_t TankCommon::CardBonusInt(int32_t index, int32_t bonus) { return CardBonus(index, bonus); }

float TankCommon::CardBonusFloat(int32_t index, float bonus) { return CardBonus(index, bonus); }

int32_t TankCommon::CardPairInt(CardPair cards) { return PairRule(cards, &CardBonusInt); }

float TankCommon::CardPairFloat(CardPair cards) { return PairRule(cards, &CardBonusFloat) / 100.f; }
