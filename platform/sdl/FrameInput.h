// What the player did since the last frame: touches with phases, typed text for input
// fields, the Back key, the window asking to close, and the app leaving or regaining the
// screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/KeyEntry.h"
#include "engine/input/Touch.h"

namespace platform {

struct FrameInput {
    std::vector<engine::Touch> touches;    // logical screen pixels, by finger id
    std::vector<engine::KeyEntry> typing;  // text, Backspace and Enter, in the order typed
    bool quit = false;                     // window closed, SDL_QUIT, Ctrl-C
    bool back = false;                     // Escape, or Android's Back (SDL's AC Back)
    // Set when the app went to the background or was minimised (true) or came back
    // (false) since the last frame; the last report wins.
    std::optional<bool> suspended;
    // The window's picture must be drawn again whole, changed or not: uncovered, resized,
    // moved to another display (whose rate may differ), or the device's textures lost.
    bool repaint = false;
};

}  // namespace platform
