#pragma once

#include <string>

namespace engine {
class Engine;
}

// The test driver's `dump`: the state of the running game as one JSON object on one line.
class StateDump {
public:
    static std::string Json(engine::Engine& engine);
};
