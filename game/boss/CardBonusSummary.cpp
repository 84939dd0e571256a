/*
 * Builds one line of text from the card boosts in force. Describe walks a fixed table of card
 * pairs, asks TankCommon for each boost and joins those above zero in table order; Refresh puts
 * the result in the label, or a message when it is empty. Nothing is kept between calls.
 */
#include "game/boss/CardBonusSummary.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/TankCommon.h"
#include "game/data/CardTable.h"

namespace {

// The card pairs the game combines, and whether the boost is a count (extra shells) or a
// percentage.
struct Pair {
    CardPair cards;
    bool count;
};
constexpr Pair kPairs[] = {{CardPair::TankMagazine(), true},   {CardPair::TankReload(), false},
                           {CardPair::TankFireRate(), false},  {CardPair::GunshipMagazine(), true},
                           {CardPair::GunshipReload(), false}, {CardPair::GunshipDamage(), false},
                           {CardPair::CoinPayout(), false},    {CardPair::DiamondPayout(), false}};

// Card indexes start at 0 and table keys at 1. One missing language cell gives null, and Describe
// then leaves the pair out.
const std::string* Name(int32_t card) {
    const std::string* kr = CardTable::Text(card + 1, &CardTableRow::info);
    const std::string* jp = CardTable::Text(card + 1, &CardTableRow::info_jp);
    const std::string* en = CardTable::Text(card + 1, &CardTableRow::info_en);
    return kr && jp && en ? &TankCommon::Pick(*kr, *jp, *en) : nullptr;
}

}  // namespace

std::string CardBonusSummary::Describe() {
    std::string out;
    for (const Pair& p : kPairs) {
        // A boost of 0.1 becomes 10. Rounding keeps a float just below a whole percentage from
        // losing a point.
        const long value = p.count ? long(TankCommon::CardPairInt(p.cards))
                                   : std::lround(double(TankCommon::CardPairFloat(p.cards)) * 100);
        const std::string* name = value > 0 ? Name(p.cards.first) : nullptr;
        if (!name) continue;
        if (!out.empty()) out += "   ";
        out += *name + " +" + std::to_string(value) + (p.count ? "" : "%");
    }
    return out;
}

void CardBonusSummary::Refresh() {
    if (!text) return;
    // The names inside are already in the player's language, so the same string can go into all
    // three variants.
    const std::string held = Describe();
    if (held.empty())
        TankCommon::TextChange(text, "보유한 카드 보너스가 없습니다.", 0, "カードのボーナスはまだありません", 0,
                               "No card bonuses held yet.", 0);
    else
        TankCommon::TextChange(text, "보유 보너스: " + held, 0, "所持ボーナス: " + held, 0, "Bonuses held: " + held, 0);
}
