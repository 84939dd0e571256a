#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

namespace {
// How early a capped frame with vsync presents: a quarter of the display's own interval.
constexpr double kVsyncLead = 0.25;
}  // namespace

FramePacer::FramePacer(double refreshHz, int maxFps, bool vsync) : vsync_(vsync) {
    const double refresh = refreshHz > 0 ? refreshHz : kUnknownRefreshHz;
    const double cap = maxFps > 0 ? maxFps : kDefaultMaxFps;
    refreshInterval_ = 1 / refresh;
    interval_ = 1 / std::min(refresh, cap);
}

double FramePacer::NextFrameAt(double now, bool presented) {
    const bool displayPaced = vsync_ && presented;
    if (displayPaced && interval_ <= refreshInterval_ * 1.001) {
        next_ = now;
        return now;
    }
    double at = (next_ < 0 ? now : next_) + interval_;
    if (at < now - interval_) at = now;  // fell behind: a new grid from here
    next_ = at;
    return displayPaced ? at - refreshInterval_ * kVsyncLead : at;
}

}  // namespace platform
