// What the player did since the last frame: touches with phases, typed text for input
// fields, and the window asking to close.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace platform {

struct FrameInput {
    std::vector<engine::Touch> touches;  // logical screen pixels, by finger id
    std::string typed;                   // UTF-8 text typed this frame
    bool backspace = false;
    bool enter = false;                  // Return or keypad Enter
    bool quit = false;                   // window closed, SDL_QUIT, Ctrl-C
};

}  // namespace platform
