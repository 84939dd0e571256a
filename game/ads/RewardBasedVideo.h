// The first service's rewarded-video object for one unit id, as the service hands it
// out: load it with an ad request, ask whether it is loaded, show it, destroy it. Its
// events (loaded, failed to load, user earned reward, closed) go to the subscribed
// handlers. Backed by a SimulatedAdNetwork: `fill` tells whether the network has a
// video to give; Poll() reports the load once it has completed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/SimulatedAdNetwork.h"

class RewardBasedVideo {
public:
    struct AdRequest {};  // the service's ad request; the game builds it empty
    struct AdError {
        std::string message;
    };

    RewardBasedVideo(SimulatedAdNetwork& network, std::string unitId, std::function<bool()> fill);
    RewardBasedVideo(const RewardBasedVideo&) = delete;
    RewardBasedVideo& operator=(const RewardBasedVideo&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::optional<AdError>&)> OnAdFailedToLoad;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

    const std::string& unitId() const { return unitId_; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Plays the loaded video; ignored when none is loaded or this object's video is
    // already on screen. Another service's video on screen ends as failed first.
    void Show();
    // Stops any event from reaching the handlers; a video on screen is taken down.
    void Destroy();
    // Raises the loaded event once the requested video has arrived.
    void Poll();

private:
    void Ended(VideoEnding ending);
    // The network keeps the ending callback of a shown video for as long as the video
    // plays, which may be longer than this object lives (the manager replaces it while
    // the video is on screen). The callback reaches this object only through a weak
    // hold on alive_, which dies with it: no callback can outlive its object.
    std::shared_ptr<RewardBasedVideo*> alive_ = std::make_shared<RewardBasedVideo*>(this);
    SimulatedAdNetwork& network_;
    std::string unitId_;
    std::function<bool()> fill_;
    bool requested_ = false;
    bool announced_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};
