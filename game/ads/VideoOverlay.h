// The full-screen panel a rewarded video plays on: a neutral ad card of its own (no
// service is named on screen; the log says which one plays), "Reward in N s" counting
// down, a draining bar and a close button. The countdown reaching 0 finishes the video.
// The close button first asks, saying the reward is lost; while it asks, the video stands
// still, and only the answer "close" ends it (no reward). Sits on an always-active holder
// so the services can find it; only `panel` is switched on and off.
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
    engine::Text* countdown = nullptr;            // the seconds left, in the ring
    engine::Text* caption = nullptr;              // "Reward in N s"
    engine::UIImage* progress = nullptr;          // drains from full to empty over the video
    engine::GameObject* closeQuestion = nullptr;  // "... the reward is lost", over the card

    // Shows the panel for `network`'s video of `seconds`.
    void Open(SimulatedAdNetwork* network, const std::string& service, float seconds);
    // Hides the panel if it shows `network`'s video.
    void Release(const SimulatedAdNetwork* network);
    // The close button: asks whether to give the reward up (the video waits meanwhile).
    void CloseVideo();
    // The question's answers: end the video as closed, or watch on.
    void ConfirmClose();
    void KeepWatching();
    const SimulatedAdNetwork* showing() const { return network_; }
    bool asking() const;

    void Update() override;

private:
    void ShowSecondsLeft();
    void Ask(bool on);
    SimulatedAdNetwork* network_ = nullptr;
    float left_ = 0;
    float length_ = 0;
};
