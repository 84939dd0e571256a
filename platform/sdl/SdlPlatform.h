// The SDL backend in one piece: starts SDL and its libraries in order, owns the window
// (or the offscreen frame), renderer, sound, system services and input, and shuts them
// down in reverse. One at a time per process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

class SdlPlatform {
public:
    struct Options {
        bool offscreen = false;  // no window: SDL's software renderer on a 576 x 1024 surface
        bool fullscreen = false;
        std::string title = "Barrage";
        std::string langOverride;  // reported as the system language when not empty
        bool audio = true;         // false: a silent device, the sound card is left alone
    };

    // nullptr with *error set (a sentence for the player) when SDL, the window or the
    // renderer cannot start. A missing sound device only makes the game silent.
    static std::unique_ptr<SdlPlatform> Create(const Options& options, std::string* error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    SdlAudio& audio() { return *audio_; }
    SdlSystem& system() { return *system_; }
    SdlInput& input() { return input_; }
    SdlWindow& window() { return *window_; }

    // Real seconds since the previous call (the first call: since Create).
    double SecondsSinceLastFrame();
    // Sleeps until minSeconds have passed since the last SecondsSinceLastFrame call.
    void WaitForFrameEnd(double minSeconds);

    // Seconds on a steady clock, for pacing frames.
    static double Now();
    // Returns at `when` (seconds of Now) to within some tens of microseconds: a sleep to
    // just before it, then a short spin. Whole-millisecond sleeps would make a 60 Hz frame
    // 16 or 17 ms and beat against the display.
    static void WaitUntil(double when);
    // The window's display mode rate in Hz; 0 when unknown or offscreen.
    double RefreshRate() const;
    // Whether a present waits for the display's refresh (vsync that SDL really does).
    bool PresentWaitsForDisplay() const;

    // Where the save lives: SDL's per-user folder for the game, created if missing, with a
    // trailing slash (~/.local/share/barrage/ on Linux). Empty when there is none. Works
    // without Create.
    static std::string PrefPath();

private:
    SdlPlatform() = default;
    bool Start(const Options& options, std::string* error);

    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool imgStarted_ = false;
    // Declared in start order so they are destroyed in reverse.
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlSystem> system_;
    SdlInput input_;
    uint64_t lastCounter_ = 0;
};

}  // namespace platform
