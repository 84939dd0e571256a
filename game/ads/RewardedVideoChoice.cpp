/*
 * Asks both services whether they have a video and hands the request to one of them.
 */
#include "game/ads/RewardedVideoChoice.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"

namespace {

bool SecondReady() {
    AdsHelper* ads = AdsHelper::Instance();
    return ads && ads->CheckAd2();
}

bool FirstReady() {
    RewardAdManager* ads = RewardAdManager::Instance();
    return ads && ads->CheckRewardAd();
}

}  // namespace

bool RewardedVideoChoice::AnyReady() { return SecondReady() || FirstReady(); }

bool RewardedVideoChoice::Show(int32_t reward) {
    // Both are asked before choosing, because the random draw is made only when both are ready.
    // The Instance() results used below need no null check: a ready service has just been found
    // through the same call.
    const bool second = SecondReady();
    const bool first = FirstReady();
    if (second && first) {
        if (engine::Engine::Current()->random().Range(0, 2) == 0)
            AdsHelper::Instance()->ShowRewardedAd(reward);
        else
            RewardAdManager::Instance()->ShowRewardBasedVideoAd(reward);
        return true;
    }
    if (second) {
        AdsHelper::Instance()->ShowRewardedAd(reward);
        return true;
    }
    if (first) {
        RewardAdManager::Instance()->ShowRewardBasedVideoAd(reward);
        return true;
    }
    return false;
}
