#pragma once

namespace engine {

// Progress of an asynchronous scene load.
struct AsyncOperation {
    int sceneIndex = -1;
    bool isDone = false;
};

}  // namespace engine
