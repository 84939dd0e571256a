#pragma once

#include <utility>
#include <vector>

#include "engine/input/KeyEntry.h"
#include "engine/input/Touch.h"

namespace engine {

// The touches of the current frame, whether the player asked to go back (Escape on a
// keyboard, a phone's Back key) and what was typed, in the order typed. The frame loop
// sets them before each frame; the engine hands the typing to the focused input field at
// the start of the frame and then forgets it.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    void SetFrameTouches(std::vector<Touch> t) { touches_ = std::move(t); }

    bool backPressed() const { return back_; }
    void SetBackPressed(bool pressed) { back_ = pressed; }

    const std::vector<KeyEntry>& typing() const { return typing_; }
    void SetFrameTyping(std::vector<KeyEntry> keys) { typing_ = std::move(keys); }
    void AddTyping(KeyEntry key) { typing_.push_back(std::move(key)); }
    std::vector<KeyEntry> TakeTyping() { return std::exchange(typing_, {}); }

private:
    std::vector<Touch> touches_;
    bool back_ = false;
    std::vector<KeyEntry> typing_;
};

}  // namespace engine
