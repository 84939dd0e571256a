// Pumps SDL's events once per frame into a FrameInput. The left mouse button is finger
// 0; touch-screen fingers get ids 1, 2, ... (the lowest free one at each press), so the
// game sees a phone's touches either way.
//
// Positions: the window's renderer has the 576 x 1024 logical size set, and SDL maps
// mouse events into it itself (letterbox included) and finger events to 0..1 of the
// letterboxed screen, so mouse coordinates are used as they come and finger ones are
// scaled by the screen size. Mouse events SDL makes up from touches (and touches made
// up from the mouse) are dropped, or one press would count twice.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/sdl/FrameInput.h"
#include "platform/sdl/TouchTracker.h"

union SDL_Event;

namespace platform {

class SdlInput {
public:
    // Needs SDL's event subsystem.
    FrameInput Poll();
    // One event into the frame being gathered (Poll uses it; tests feed events directly).
    void Handle(const SDL_Event& event, FrameInput& frame);

private:
    using FingerKey = std::pair<int64_t, int64_t>;  // (touch device, SDL finger)

    void HandleMouse(const SDL_Event& e);
    void HandleFinger(const SDL_Event& e);
    int FingerId(FingerKey key, bool pressed);

    TouchTracker tracker_;
    std::map<FingerKey, int> fingerIds_;
};

}  // namespace platform
