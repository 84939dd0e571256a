// The two choices of the random-box offer: take three times the coin base of the
// current invader level at once, or watch a rewarded video for the coin-doubling
// period. While the offer is open the battlefield ignores touches (_isShopPopUp); the
// coin choice and an earned video clear it again. Closing the offer otherwise is the
// scene's to handle.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class AdsCoinBoostControll : public engine::Component {
public:
    static constexpr int64_t kPrizeFactor = 3;
    static constexpr int32_t kDoubleCoinReward = 2;  // reward number of the coin-doubling video

    int64_t _cost = 0;  // coins of the offer

    void OnEnable() override;

    // The coin choice: pays _cost and frees the battlefield.
    void EurnCoinForRanbox();
    // The video choice: asks a ready service for the coin-doubling video, without the
    // loading indicator; nothing happens when neither has one.
    void ShowAds();
};
