#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// The touches of the current frame, and whether the player asked to go back (Escape on
// a keyboard, a phone's Back key). The frame loop sets both before each frame.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    void SetFrameTouches(std::vector<Touch> t) { touches_ = std::move(t); }

    bool backPressed() const { return back_; }
    void SetBackPressed(bool pressed) { back_ = pressed; }

private:
    std::vector<Touch> touches_;
    bool back_ = false;
};

}  // namespace engine
