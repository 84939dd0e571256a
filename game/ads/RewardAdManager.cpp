/*
 * Runs the life of one video object after another: request, show, pay, replace. The object's
 * events leave their mark in _reward and _close, and the next Update acts on them, paying first
 * and then reloading. Each reload also has AdsHelper choose the offer again, as the readiness of
 * this service has just changed.
 */
#include "game/ads/RewardAdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardPayout.h"

namespace {

void SetActiveIf(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// This platform is neither phone system; the Android unit id serves it.
const std::string& PlatformUnitId(const RewardAdManager& ads) { return ads.android_rewardBasedVideo_id; }

}  // namespace

RewardAdManager::RewardAdManager() : network_({"LocalMediationA", "LocalMediationB"}) {}

void RewardAdManager::Start() {
    network_.Initialize([](const std::vector<SimulatedAdNetwork::Adapter>& adapters) {
        for (const auto& adapter : adapters) {
            if (adapter.state == SimulatedAdNetwork::AdapterState::NotReady)
                engine::Log::Info("Adapter: " + adapter.name + " not ready.");
            else
                engine::Log::Info("Adapter: " + adapter.name + " is initialized.");
        }
    });
    for (const auto& partner : network_.partners()) network_.GrantConsent(partner);
    RequestRewardBasedVideoAd();
}

void RewardAdManager::Update() {
    if (rewardBasedVideo) rewardBasedVideo->Poll();
    // A finished video raises both flags, and both are served in this one pass: the payout, then
    // the reload. _close is set here too, so a reward alone is enough to bring the reload.
    if (_reward) {
        RewardPayout::Pay(_rewardNo);
        _reward = false;
        _close = true;
    }
    if (_close) {
        SetActiveIf(loading, false);
        RequestRewardBasedVideoAd();
        if (AdsHelper* ads = AdsHelper::Instance()) ads->CheckAd();
        _close = false;
    }
}

bool RewardAdManager::CheckRewardAd() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void RewardAdManager::ShowRewardBasedVideoAd(int32_t num) {
    if (CheckRewardAd()) {
        // Kept before the video starts, since the earned event carries no number and Update pays
        // by this one.
        _rewardNo = num;
        SetActiveIf(loading, true);
        rewardBasedVideo->Show();
        return;
    }
    RequestRewardBasedVideoAd();
    // No video will play, so no ending would come to hide the indicator.
    SetActiveIf(loading, false);
}

void RewardAdManager::RequestRewardBasedVideoAd() {
    // Destroy drops the old handlers before it takes down a video on screen, so that forced ending
    // sets no flag and can't cause another reload.
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    // The fill is a callback that reads videoReady at each check, so switching it takes effect on
    // the object already loading.
    rewardBasedVideo =
        std::make_unique<RewardBasedVideo>(network_, PlatformUnitId(*this), [this] { return videoReady; });
    rewardBasedVideo->OnAdLoaded = [this] { HandleRewardBasedVideoLoaded(); };
    rewardBasedVideo->OnAdFailedToLoad = [this](const auto& error) { HandleRewardBasedVideoFailedToLoad(error); };
    rewardBasedVideo->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardBasedVideo->OnAdClosed = [this] { HandleRewardBasedVideoClosed(); };
    rewardBasedVideo->LoadAd(RewardBasedVideo::AdRequest{});
}

void RewardAdManager::HandleRewardBasedVideoLoaded() {
    engine::Log::Info("HandleRewardBasedVideoLoaded event received");
}

void RewardAdManager::HandleRewardBasedVideoFailedToLoad(const std::optional<RewardBasedVideo::AdError>& error) {
    engine::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " +
                      (error ? error->message : std::string()));
    // Raised when a shown video ends as failed: the indicator goes and a new video is requested,
    // with no reward.
    _close = true;
}

// Only a flag, because reloading here would delete the video object while its Ended is still
// running.
void RewardAdManager::HandleUserEarnedReward() { _reward = true; }

void RewardAdManager::HandleRewardBasedVideoClosed() { _close = true; }
