// System services with nothing behind them, for headless runs and tests. Everything is
// fixed until a test changes it, so two runs of the same script see the same clock:
// the wall clock stands at a settable base time plus whatever MoveClock added; it does
// not follow game time (a driver that wants that moves it each frame).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/system/SystemServices.h"
#include "platform/ClockTicks.h"

namespace platform {

class NullSystem : public engine::SystemServices {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };

    // 2026-01-01 12:00:00 local.
    static constexpr int64_t kDefaultBaseTicks = TicksFromDate(2026, 1, 1, 12, 0, 0);

    std::string Language() override { return language_; }
    int64_t NowLocalTicks() override { return engine::Saturating::Clamp(baseTicks_ + movedTicks_); }
    int64_t UtcOffsetTicks() override { return utcOffsetTicks_; }
    void KeepScreenOn(bool on) override { keepScreenOn_ = on; }
    void SetResolution(int width, int height, bool fullscreen) override {
        resolution_ = Resolution{width, height, fullscreen};
    }

    // "en" by default; any code, or "" for a platform that cannot name its language.
    void SetLanguage(std::string code) { language_ = std::move(code); }
    void SetBaseLocalTicks(int64_t ticks) { baseTicks_ = ticks; }
    // Moves the wall clock by seconds, forward or back (the script's `clock +S` / `clock -S`).
    // The clock stops at the ends of the tick range rather than wrapping round, and a move
    // back from an end starts from that end.
    void MoveClock(double seconds) {
        movedTicks_ =
            engine::Saturating::AddRounded(NowLocalTicks(), seconds * double(kTicksPerSecond)) - __int128(baseTicks_);
    }
    int64_t movedTicks() const { return engine::Saturating::Clamp(movedTicks_); }
    void SetUtcOffsetTicks(int64_t ticks) { utcOffsetTicks_ = ticks; }

    // What the game asked for; empty until it asked.
    std::optional<bool> keepScreenOn() const { return keepScreenOn_; }
    std::optional<Resolution> resolution() const { return resolution_; }

private:
    std::string language_ = "en";
    int64_t baseTicks_ = kDefaultBaseTicks;
    __int128 movedTicks_ = 0;  // wide enough that base + moved never wraps; the clock reads it held to its range
    int64_t utcOffsetTicks_ = 0;
    std::optional<bool> keepScreenOn_;
    std::optional<Resolution> resolution_;
};

}  // namespace platform
