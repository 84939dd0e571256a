/*
 * Collects finger events between frames and turns them into one touch per finger and frame. Down,
 * Move, Up and CancelAll only update the finger's flags; Frame reports the phase, advances the
 * flags and drops fingers that have ended.
 */
#include "platform/sdl/TouchTracker.h"

namespace platform {

using engine::TouchPhase;

void TouchTracker::Down(int finger, engine::Vec2 position) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        fingers_[finger] = Finger{position, position};
        return;
    }
    // Down again before its end was reported (or a lost release): the touch goes on.
    Finger& f = it->second;
    f.ended = f.endNext = f.canceled = false;
    Move(finger, position);
}

void TouchTracker::Move(int finger, engine::Vec2 position) {
    auto it = fingers_.find(finger);
    // Moves of a finger that is not tracked are ignored.
    if (it == fingers_.end()) return;
    it->second.at = position;
    it->second.moved = true;
}

void TouchTracker::Up(int finger, engine::Vec2 position) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    it->second.at = position;
    End(it->second, false);
}

void TouchTracker::CancelAll() {
    for (auto& [id, f] : fingers_) End(f, true);
}

void TouchTracker::End(Finger& f, bool canceled) {
    f.canceled = canceled;
    // While the beginning is still unreported the end waits, so a quick tap yields Began in one
    // frame and Ended in the next.
    if (f.began)
        f.endNext = true;
    else
        f.ended = true;
}

TouchPhase TouchTracker::PhaseOf(const Finger& f) {
    // Began takes precedence over the other flags, so no touch ends before its start was reported.
    if (f.began) return TouchPhase::Began;
    if (f.ended) return f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

std::vector<engine::Touch> TouchTracker::Frame() {
    std::vector<engine::Touch> touches;
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        const TouchPhase phase = PhaseOf(f);
        touches.push_back(engine::Touch{it->first, phase, f.began ? f.downAt : f.at});
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            // Once erased, the same finger id starts a new touch at its next Down.
            it = fingers_.erase(it);
            continue;
        }
        // A move made in the frame the touch began is reported in the next frame.
        if (!f.began) f.moved = false;
        f.began = false;
        if (f.endNext) {
            f.ended = true;
            f.endNext = false;
        }
        ++it;
    }
    return touches;
}

}  // namespace platform
