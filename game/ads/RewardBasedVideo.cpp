#include "game/ads/RewardBasedVideo.h"

#include <utility>

RewardBasedVideo::RewardBasedVideo(SimulatedAdNetwork& network, std::string unitId, std::function<bool()> fill)
    : network_(network), unitId_(std::move(unitId)), fill_(std::move(fill)) {}

void RewardBasedVideo::LoadAd(const AdRequest&) {
    requested_ = true;
    announced_ = false;
    network_.StartLoad();
}

bool RewardBasedVideo::IsLoaded() const {
    // A shown video counts as loaded again at once when the network has no load delay:
    // headless, readiness is only what the driver says.
    return requested_ && !destroyed_ && network_.Loaded(fill_ && fill_());
}

// A second Show while the video plays would make the network end it as failed inside
// Play, whose handlers may replace this object before Play returns: it is ignored.
void RewardBasedVideo::Show() {
    if (!IsLoaded() || shown_) return;
    shown_ = true;
    network_.Play("first", [alive = std::weak_ptr<RewardBasedVideo*>(alive_)](VideoEnding ending) {
        if (std::shared_ptr<RewardBasedVideo*> self = alive.lock()) (*self)->Ended(ending);
    });
}

void RewardBasedVideo::Destroy() {
    destroyed_ = true;
    OnAdLoaded = nullptr;
    OnAdFailedToLoad = nullptr;
    OnUserEarnedReward = nullptr;
    OnAdClosed = nullptr;
    if (shown_) network_.End(VideoEnding::Failed);  // a video on screen is taken down
}

void RewardBasedVideo::Poll() {
    if (announced_ || !IsLoaded()) return;
    announced_ = true;
    if (OnAdLoaded) OnAdLoaded();
}

void RewardBasedVideo::Ended(VideoEnding ending) {
    shown_ = false;
    if (destroyed_) return;
    switch (ending) {
        case VideoEnding::Finished:
            if (OnUserEarnedReward) OnUserEarnedReward();
            if (OnAdClosed) OnAdClosed();
            return;
        case VideoEnding::Failed:
            if (OnAdFailedToLoad) OnAdFailedToLoad(AdError{"The video could not be played."});
            return;
        case VideoEnding::Skipped:
        case VideoEnding::Closed:
            if (OnAdClosed) OnAdClosed();
            return;
    }
}
