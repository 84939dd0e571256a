#include "game/ads/RewardAdManager.h"

#include "engine/core/Log.h"

bool RewardAdManager::CheckRewardAd() const { return videoReady; }

void RewardAdManager::ShowRewardBasedVideoAd(int32_t num) {
    _rewardNo = num;
    engine::Log::Info("RewardAdManager: rewarded video for reward " + std::to_string(num) +
                      " requested; no ad service is connected yet");
}
