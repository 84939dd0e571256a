// When the window's next frame may begin: at the display's refresh rate, never above it,
// and at most 60 frames a second unless the player asked for more (--max-fps).
//
// Times are seconds on one steady clock. Without vsync the frames keep to a grid of
// whole intervals from the first, so sleeping a little long one frame is made up the
// next, and a loop that fell a whole interval behind starts the grid again from now
// rather than racing to catch up. With vsync a present already waited for the display:
// the next frame starts at once when the display's rate is the goal, and otherwise (a
// cap below a fast display's rate) a little before its time, so that the present that
// follows meets the display's next refresh instead of missing it by a hair. A frame that
// presented nothing (the picture had not changed) waits its interval either way.
//
// Game time is the real time between frames, as before; pacing changes how often a
// frame is taken, never what a frame does with its time.
#pragma once

namespace platform {

class FramePacer {
public:
    static constexpr int kDefaultMaxFps = 60;
    static constexpr double kUnknownRefreshHz = 60;

    // refreshHz: the display mode's rate, 0 or below when unknown. maxFps: the player's
    // cap, 0 or below for the default.
    FramePacer(double refreshHz, int maxFps, bool vsync);

    double interval() const { return interval_; }
    double framesPerSecond() const { return 1 / interval_; }
    bool vsync() const { return vsync_; }

    // Where the next frame begins, for a frame that ended at `now`.
    double NextFrameAt(double now, bool presented);

private:
    double interval_;
    double refreshInterval_;
    bool vsync_;
    double next_ = -1;  // the grid's last point; below 0 before the first frame
};

}  // namespace platform
