/*
 * Stands in for a network with a load time and one stored callback. A non-empty ended_ is what
 * makes a video count as showing; Play stores it and End takes it out, so each ending is reported
 * once. Without an overlay in the scene the video has no countdown and lasts until End is called.
 */
#include "game/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "game/ads/VideoOverlay.h"

namespace {

double Now() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->time().time : 0;
}

VideoOverlay* Overlay() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->FindObjectOfType<VideoOverlay>() : nullptr;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(std::vector<std::string> partners) : partners_(std::move(partners)) {}

void SimulatedAdNetwork::Initialize(const std::function<void(const std::vector<Adapter>&)>& done) {
    std::vector<Adapter> adapters;
    for (const auto& name : partners_) adapters.push_back({name, AdapterState::Ready});
    if (done) done(adapters);
}

void SimulatedAdNetwork::GrantConsent(const std::string& partner) {
    if (!HasConsent(partner)) consented_.push_back(partner);
}

bool SimulatedAdNetwork::HasConsent(const std::string& partner) const {
    return std::find(consented_.begin(), consented_.end(), partner) != consented_.end();
}

void SimulatedAdNetwork::StartLoad() { loadedAt_ = Now() + behaviour.loadDelay; }

// With a delay of 1.5 s, a load started at 12 s counts from 13.5 s on. With no delay, >= makes it
// count at once.
bool SimulatedAdNetwork::Loaded(bool fill) const { return fill && Now() >= loadedAt_; }

void SimulatedAdNetwork::Play(const std::string& service, std::function<void(VideoEnding)> ended) {
    End(VideoEnding::Failed);
    ended_ = std::move(ended);
    if (VideoOverlay* overlay = Overlay()) overlay->Open(this, service, behaviour.videoSeconds);
}

bool SimulatedAdNetwork::End(VideoEnding ending) {
    if (!ended_) return false;
    // Cleared before the call: the handler may show the next video at once.
    std::function<void(VideoEnding)> ended = std::move(ended_);
    ended_ = nullptr;
    // Released before the handler runs: a video the handler opens would otherwise be taken down
    // here.
    if (VideoOverlay* overlay = Overlay()) overlay->Release(this);
    ended(ending);
    return true;
}
