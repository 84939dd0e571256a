// Static helpers shared across the game: labels in the player's language, rewarded
// videos by reward number, and the bonus of a card at its current level.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/CardPair.h"

namespace engine {
class Text;
}

class TankCommon {
public:
    enum class Language { Korean, Japanese, Other };

    // The language rule: Korean, Japanese, everything else English. Read at each use.
    static Language CurrentLanguage();
    // Index 0 Korean, 1 Japanese, 2 English, for three-version arrays.
    static int LanguageIndex();
    // Chooses among three versions by the language rule.
    static const std::string& Pick(const std::string& kr, const std::string& jp, const std::string& en);

    static void TextChange(engine::Text* textUI, const std::string& kr, int32_t krSize, const std::string& jp,
                           int32_t jpSize, const std::string& en, int32_t enSize);

    // Card bonus at the card's current level, or bonus when the card has no level.
    static int32_t CardBonusInt(int32_t index, int32_t bonus);
    static float CardBonusFloat(int32_t index, float bonus);
    // The pair rule: second owned -> first + second; else first owned -> first; else 0.
    static int32_t CardPairInt(CardPair cards);
    // Percentage pairs, divided by 100 (10 -> 0.1).
    static float CardPairFloat(CardPair cards);

    // Rewarded video by reward number (1 diamonds, 2 coin doubling, 3 boss fight, 4 draw).
    static void ShowAds(int32_t reward);
};
