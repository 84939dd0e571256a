// The full-screen "Loading..." cover that goes up while a rewarded video is asked for.
// Every path takes it down: the service that shows the video lifts it when the video
// ends; a request that finds no video at either service lifts it at once with the
// no-video notice (NoVideo); and a cover up for 10 s of game time without a video on
// screen lifts itself, so no request can leave the game without working buttons. While
// a video plays the cover stays, however long the video runs.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class LoadingCover : public engine::Component {
public:
    static constexpr float kTimeoutSeconds = 10;

    engine::GameObject* noVideoNotice = nullptr;  // scene: shows "No prepared ADS." and goes by itself

    void OnEnable() override;
    void Update() override;

    // No video at either service: the cover comes down and the notice shows.
    void NoVideo();

private:
    static bool VideoOnScreen();
    float waited_ = 0;
};
