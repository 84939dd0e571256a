// The first rewarded-video service, with mediation partners: keeps one video object
// loaded, shows it on request and pays its reward in the frame after the service
// reports it earned. The service's events only set flags (they may arrive from
// elsewhere); the payout, the reload and the offer refresh run in Update.
//
// There is no ad network on this platform: the service is a SimulatedAdNetwork and
// `videoReady` is its fill (the network has a video to give). Headless it starts
// false and the script driver switches it (`ad first ready|unready`); the window
// starts it true with a short load delay.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/RewardBasedVideo.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

class RewardAdManager : public Singleton<RewardAdManager> {
public:
    // Scene values and state, in declared order.
    std::string android_rewardBasedVideo_id = "local-rewarded-android";
    std::string ios_rewardBasedVideo_id = "local-rewarded-ios";
    std::unique_ptr<RewardBasedVideo> rewardBasedVideo;  // loading, loaded or shown
    bool _reward = false;                                // a reward was earned and waits for the next frame
    int32_t _rewardNo = 0;                               // reward number of the video being shown
    bool _close = false;                                 // the video closed or failed to load; reload next frame
    engine::GameObject* loading = nullptr;

    // The simulated network's fill (set up from the game's AdNetworkDefaults).
    bool videoReady = false;

    RewardAdManager();

    void Start() override;
    void Update() override;

    // True when the service's video is loaded.
    bool CheckRewardAd() const;
    // Shows the loaded video paying `num` when earned; without one, asks for a new one.
    void ShowRewardBasedVideoAd(int32_t num);
    // Replaces the video object with a new one for this platform's unit id and loads it.
    void RequestRewardBasedVideoAd();

    // The service's event handlers: they only log and set flags.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::optional<RewardBasedVideo::AdError>& error);
    void HandleUserEarnedReward();
    void HandleRewardBasedVideoClosed();

    SimulatedAdNetwork& network() { return network_; }
    // Gives the service the game's network behaviour and fill (scene set-up).
    void SetUpNetwork(const AdNetworkDefaults& ads) {
        network_.behaviour = ads;
        videoReady = ads.fill;
    }

private:
    SimulatedAdNetwork network_;
};
