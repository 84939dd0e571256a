// One rewarded-video network as it behaves on a phone, simulated on the device: there
// is no ad network on this platform. A video is loaded `loadDelay` seconds of game time
// after a load request, provided the network has one to give (its fill, switched by
// the owning service's readiness); a shown video plays on the scene's VideoOverlay
// (when the scene has one) and ends finished, skipped, closed or failed, by the
// overlay's countdown and close button or by End() (the script driver, tests).
// Its behaviour (`behaviour`) starts with no fill and no delay, so headless runs see a
// video only when told; the scene set-up gives it the game's (AdNetworkDefaults).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdNetworkDefaults.h"
#include "game/ads/VideoEnding.h"

class SimulatedAdNetwork {
public:
    AdNetworkDefaults behaviour;

    enum class AdapterState { NotReady, Ready };
    struct Adapter {
        std::string name;
        AdapterState state;
    };

    explicit SimulatedAdNetwork(std::vector<std::string> partners = {});

    // Initialises the network; `done` receives each mediation adapter's name and state
    // (every simulated adapter is ready; only a network without partners reports none).
    void Initialize(const std::function<void(const std::vector<Adapter>&)>& done);
    const std::vector<std::string>& partners() const { return partners_; }
    void GrantConsent(const std::string& partner);
    bool HasConsent(const std::string& partner) const;

    // Starts loading a video: loaded after the load delay, while there is fill.
    void StartLoad();
    bool Loaded(bool fill) const;

    // Plays a video; `ended` runs once, when it ends. A second Play while one is shown
    // ends the first as failed (the phone cannot show two).
    void Play(const std::string& service, std::function<void(VideoEnding)> ended);
    bool IsShowing() const { return static_cast<bool>(ended_); }
    // Ends the shown video; false when none is shown.
    bool End(VideoEnding ending);

private:
    std::vector<std::string> partners_;
    std::vector<std::string> consented_;
    double loadedAt_ = 0;
    std::function<void(VideoEnding)> ended_;
};
