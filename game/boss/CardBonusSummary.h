// The line under the card list that sums what the cards held give: for each quantity
// that a pair of cards raises (tank magazine, reload, fire rate, the gunship's magazine,
// reload and gun damage, coin and diamond payouts), the pair's boost by the same rule
// the game applies (TankCommon::CardPairInt / CardPairFloat), named after the pair's
// first card in the player's language. Refreshed each time the list shows.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class CardBonusSummary : public engine::Component {
public:
    engine::Text* text = nullptr;

    void OnEnable() override { Refresh(); }
    void Refresh();
    // The summary as it would show now (empty when no card is held).
    static std::string Describe();
};
