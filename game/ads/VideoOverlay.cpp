/*
 * Runs the countdown of one rewarded video at a time. Open stores the network and the length,
 * Update drains the time and reports a finished video through End, and Release clears the network,
 * which turns Update and CloseVideo into no-ops.
 */
#include "game/ads/VideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/TankCommon.h"
#include "game/ads/SimulatedAdNetwork.h"

void VideoOverlay::Open(SimulatedAdNetwork* network, const std::string& service, float seconds) {
    network_ = network;
    left_ = seconds;
    length_ = seconds;
    if (caption) TankCommon::TextChange(caption, "광고 · " + service, 0, "広告 · " + service, 0, "Ad break · " + service, 0);
    ShowSecondsLeft();
    if (panel) panel->SetActive(true);
}

void VideoOverlay::Release(const SimulatedAdNetwork* network) {
    if (network != network_) return;
    network_ = nullptr;
    if (panel) panel->SetActive(false);
}

void VideoOverlay::CloseVideo() {
    if (network_) network_->End(VideoEnding::Closed);
}

void VideoOverlay::Update() {
    if (!network_) return;
    left_ -= engine().time().deltaTime;
    if (left_ <= 0) {
        network_->End(VideoEnding::Finished);
        return;
    }
    ShowSecondsLeft();
}

void VideoOverlay::ShowSecondsLeft() {
    // Rounding up keeps a number above 0 on screen until the time is gone: 4.2 s left shows 5 and
    // 0.2 s shows 1.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.f))));
    if (progress) progress->fillAmount = length_ > 0 ? std::clamp(left_ / length_, 0.f, 1.f) : 0.f;
}
