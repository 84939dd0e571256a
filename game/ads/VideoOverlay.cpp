/*
 * Counts a playing video down on the panel and reports its ending to the network that opened it.
 * network_ is the switch: Open sets it, Release clears it, and without it Update does nothing.
 * Endings go through the network's End, which calls Release back.
 */
#include "game/ads/VideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/core/TankCommon.h"

void VideoOverlay::Open(SimulatedAdNetwork* network, const std::string& service, float seconds) {
    network_ = network;
    left_ = seconds;
    length_ = seconds;
    engine::Log::Info("Video stand-in: the " + service + " service plays a video of " +
                      std::to_string(static_cast<int>(std::ceil(seconds))) + " s");
    Ask(false);
    ShowSecondsLeft();
    if (panel) panel->SetActive(true);
}

void VideoOverlay::Release(const SimulatedAdNetwork* network) {
    // The panel belongs to the network that opened it last; another network's ending leaves it
    // alone.
    if (network != network_) return;
    network_ = nullptr;
    Ask(false);
    if (panel) panel->SetActive(false);
}

void VideoOverlay::CloseVideo() {
    if (network_) Ask(true);
}

void VideoOverlay::ConfirmClose() {
    Ask(false);
    if (network_) network_->End(VideoEnding::Closed);
}

void VideoOverlay::KeepWatching() { Ask(false); }

bool VideoOverlay::asking() const { return closeQuestion && closeQuestion->activeSelf(); }

void VideoOverlay::Ask(bool on) {
    if (closeQuestion && closeQuestion->activeSelf() != on) closeQuestion->SetActive(on);
}

void VideoOverlay::Update() {
    // The countdown stands still while the close question is up and goes on from the same point
    // after KeepWatching.
    if (!network_ || asking()) return;
    left_ -= engine().time().deltaTime;
    if (left_ <= 0) {
        network_->End(VideoEnding::Finished);
        // End has run the handlers, which may have opened another video, so nothing more is drawn
        // for this one.
        return;
    }
    ShowSecondsLeft();
}

void VideoOverlay::ShowSecondsLeft() {
    // Rounded up, so 4.2 s left shows 5 and 0 never shows while time remains.
    const std::string n = std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.f))));
    if (countdown) countdown->text = n;
    if (caption)
        TankCommon::TextChange(caption, n + "초 후 보상", 0, "あと" + n + "秒で報酬", 0, "Reward in " + n + " s", 0);
    if (progress) progress->fillAmount = length_ > 0 ? std::clamp(left_ / length_, 0.f, 1.f) : 0.f;
}
