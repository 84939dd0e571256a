// Turns press / move / release events of fingers into each frame's touch list with
// phases, the way a phone reports them: Began once, then Moved or Stationary every
// frame while held, then Ended once.
//
// Trap it handles: a quick click can press and release within one frame. The release
// is then held back one frame, so the frame sees the touch begin and the next sees it
// end; otherwise a tap would never be seen as held and UI buttons would miss it. A
// press that arrives while such a release is pending continues the same touch.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Touch.h"

namespace platform {

class TouchTracker {
public:
    void Down(int finger, engine::Vec2 position);
    void Move(int finger, engine::Vec2 position);  // ignored for a finger that is not down
    void Up(int finger, engine::Vec2 position);    // ignored for a finger that is not down
    // Every finger down ends as Canceled (the window lost focus).
    void CancelAll();
    // The finger is down, or its end has not been reported yet.
    bool Has(int finger) const { return fingers_.count(finger) != 0; }

    // The touches of the frame, by finger id; call once per frame.
    std::vector<engine::Touch> Frame();

private:
    struct Finger {
        engine::Vec2 downAt;
        engine::Vec2 at;
        bool began = true;
        bool moved = false;
        bool ended = false;    // report the end this frame
        bool endNext = false;  // released in the frame it began: report the end next frame
        bool canceled = false;
    };

    void End(Finger& f, bool canceled);
    static engine::TouchPhase PhaseOf(const Finger& f);

    std::map<int, Finger> fingers_;
};

}  // namespace platform
