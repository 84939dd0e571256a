#include "game/ads/AdsHelper.h"

#include "engine/core/Log.h"

void AdsHelper::CheckAd() {}

bool AdsHelper::CheckAd2() const { return videoReady; }

void AdsHelper::ShowRewardedAd(int32_t type) {
    _AdType = type;
    engine::Log::Info("AdsHelper: rewarded video for reward " + std::to_string(type) +
                      " requested; no ad service is connected yet");
}
