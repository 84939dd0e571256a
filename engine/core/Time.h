// Game time of the running engine. Game code reads time only from here.
#pragma once

namespace engine {

struct Time {
    double time = 0;                                   // seconds of game time since the engine started
    float deltaTime = 0;                               // duration of the current frame (clamped)
    long long frameCount = 0;                          // number of the current frame, from 1
    static constexpr float kFixedDeltaTime = 0.02f;    // physics step
    static constexpr float kMaxDeltaTime = 1.f / 3.f;  // a stalled window cannot jump the game
    float fixedDeltaTime = kFixedDeltaTime;
    double fixedAccumulator = 0;
};

}  // namespace engine
