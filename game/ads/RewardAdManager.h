// The first rewarded-video service: keeps one video loaded, shows it on request and
// pays its reward in the frame after the service reports it earned.
//
// Stand-in: the ad service itself is not wired in yet, so no video is loaded or shown
// and no reward is paid from here. `videoReady` stands for "the video is loaded"; the
// test driver switches it (`ad first ready|unready`) so that what depends on readiness
// (random boxes, the video buttons) can be exercised. The real service, its event
// flags and the per-frame payout come with the rewarded-ad services.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

class RewardAdManager : public Singleton<RewardAdManager> {
public:
    // Scene values and state, in declared order (the service's video object comes
    // with the service).
    std::string android_rewardBasedVideo_id;
    std::string ios_rewardBasedVideo_id;
    bool _reward = false;   // a reward was earned and waits for the next frame
    int32_t _rewardNo = 0;  // reward number of the video being shown
    bool _close = false;    // the video closed or failed to load; reload next frame
    engine::GameObject* loading = nullptr;

    // Stand-in for the service's "video loaded".
    bool videoReady = false;

    // True when the service's video is loaded.
    bool CheckRewardAd() const;
    // Asks for a video paying `num` when earned. Only records and logs for now.
    void ShowRewardBasedVideoAd(int32_t num);
};
