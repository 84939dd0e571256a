#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// The touches of the current frame. The frame loop sets them before each frame.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    void SetFrameTouches(std::vector<Touch> t) { touches_ = std::move(t); }

private:
    std::vector<Touch> touches_;
};

}  // namespace engine
