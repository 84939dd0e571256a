// The step function of a scene-loading routine, shared by the splash ("LoadTitle") and
// GameManager ("RunLoadScene"): its first step starts loading the scene by index
// asynchronously; every later step (one per frame) waits until the load has finished.
// The load replaces the current scene, so the routine normally ends with its owner.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

class SceneLoadRoutine {
public:
    static std::function<bool()> Make(engine::Engine& engine, int32_t sceneIndex);
};
