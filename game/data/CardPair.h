// The cards' roles: which two cards of CardTable.csv (by their place, index_card - 1) boost
// each quantity. Every boosted quantity has a card and its boost card, combined by the pair
// rule (TankCommon::CardPairInt / CardPairFloat). The table's info columns name the same
// roles; a card moved in the table must move here too.
#pragma once

#include <cstdint>

struct CardPair {
    int32_t first;
    int32_t second;

    static constexpr CardPair TankMagazine() { return {0, 3}; }
    static constexpr CardPair GunshipMagazine() { return {1, 4}; }
    static constexpr CardPair TankReload() { return {2, 5}; }
    static constexpr CardPair GunshipDamage() { return {6, 9}; }
    static constexpr CardPair GunshipReload() { return {7, 10}; }
    static constexpr CardPair TankFireRate() { return {8, 11}; }
    static constexpr CardPair CoinPayout() { return {12, 14}; }
    static constexpr CardPair DiamondPayout() { return {13, 15}; }
};
