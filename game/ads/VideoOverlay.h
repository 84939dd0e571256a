// The full-screen panel a rewarded video plays on: the service's name, a countdown of
// the seconds left and a close button. The countdown reaching 0 finishes the video;
// the close button ends it before that (no reward). Sits on an always-active holder so
// the services can find it; only `panel` is switched on and off.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class SimulatedAdNetwork;

class VideoOverlay : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* caption = nullptr;
    engine::UIImage* progress = nullptr;  // drains from full to empty over the video

    // Shows the panel for `network`'s video of `seconds`.
    void Open(SimulatedAdNetwork* network, const std::string& service, float seconds);
    // Hides the panel if it shows `network`'s video.
    void Release(const SimulatedAdNetwork* network);
    // The close button: ends the shown video as closed.
    void CloseVideo();
    const SimulatedAdNetwork* showing() const { return network_; }

    void Update() override;

private:
    void ShowSecondsLeft();
    SimulatedAdNetwork* network_ = nullptr;
    float left_ = 0;
    float length_ = 0;
};
