/*
 * Wraps an asynchronous scene load as a step function that returns true while it needs another
 * frame.
 */
#include "game/core/SceneLoadRoutine.h"

#include <memory>

#include "engine/core/Engine.h"

std::function<bool()> SceneLoadRoutine::Make(engine::Engine& engine, int32_t sceneIndex) {
    // Held through a shared pointer so that copies of the returned std::function share one load.
    auto operation = std::make_shared<std::shared_ptr<engine::AsyncOperation>>();
    return [&engine, sceneIndex, operation] {
        if (!*operation) {
            *operation = engine.LoadSceneAsync(sceneIndex);
            return true;  // wait one frame
        }
        return !(*operation)->isDone;
    };
}
