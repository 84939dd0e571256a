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
    int64_t NowLocalTicks() override { return baseTicks_ + movedTicks_; }
    int64_t UtcOffsetTicks() override { return utcOffsetTicks_; }
    void KeepScreenOn(bool on) override { keepScreenOn_ = on; }
    void SetResolution(int width, int height, bool fullscreen) override {
        resolution_ = Resolution{width, height, fullscreen};
    }

    // "en" by default; any code, or "" for a platform that cannot name its language.
    void SetLanguage(std::string code) { language_ = std::move(code); }
    void SetBaseLocalTicks(int64_t ticks) { baseTicks_ = ticks; }
    // Moves the wall clock by seconds, forward or back (the script's `clock +S` / `clock -S`).
    void MoveClock(double seconds) { movedTicks_ += TicksFromSeconds(seconds); }
    int64_t movedTicks() const { return movedTicks_; }
    void SetUtcOffsetTicks(int64_t ticks) { utcOffsetTicks_ = ticks; }

    // What the game asked for; empty until it asked.
    std::optional<bool> keepScreenOn() const { return keepScreenOn_; }
    std::optional<Resolution> resolution() const { return resolution_; }

private:
    std::string language_ = "en";
    int64_t baseTicks_ = kDefaultBaseTicks;
    int64_t movedTicks_ = 0;
    int64_t utcOffsetTicks_ = 0;
    std::optional<bool> keepScreenOn_;
    std::optional<Resolution> resolution_;
};

}  // namespace platform
