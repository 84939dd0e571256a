// Pays a rewarded video's reward by its number, the same for both services:
// 1 diamonds by ad level, 2 a coin-doubling period, 3 the boss fight at once, 4 one
// more card draw. No caller passes another number; one would be logged and ignored.
#pragma once

#include <cstdint>

class RewardPayout {
public:
    static constexpr int32_t kDiamonds = 1, kDoubleCoin = 2, kBossFight = 3, kCardDraw = 4;

    static void Pay(int32_t reward);
};
