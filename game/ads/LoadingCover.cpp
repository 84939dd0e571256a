/*
 * Counts game time while neither service has a video on screen and switches its own object off at
 * the limit.
 */
#include "game/ads/LoadingCover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"

// Each showing gets the full time, whatever the last one used up.
void LoadingCover::OnEnable() { waited_ = 0; }

void LoadingCover::Update() {
    if (VideoOnScreen()) {
        // Reset, not paused: 8 s waited before a video do not count after it.
        waited_ = 0;
        return;
    }
    waited_ += engine().time().deltaTime;
    if (waited_ >= kTimeoutSeconds) gameObject().SetActive(false);
}

void LoadingCover::NoVideo() {
    gameObject().SetActive(false);
    if (noVideoNotice) {
        noVideoNotice->SetActive(false);  // a notice already up shows its full time again
        noVideoNotice->SetActive(true);
    }
}

bool LoadingCover::VideoOnScreen() {
    RewardAdManager* first = RewardAdManager::InstanceIfAny();
    AdsHelper* second = AdsHelper::InstanceIfAny();
    return (first && first->network().IsShowing()) || (second && second->network().IsShowing());
}
