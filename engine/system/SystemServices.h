// System services a backend provides: language, wall clock, screen.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SystemServices {
public:
    virtual ~SystemServices() = default;
    // The device's system language as an ISO 639-1 code ("ko", "ja", "en", "fr", ...);
    // empty when the platform cannot name it.
    virtual std::string Language() = 0;
    // Local date and time now, as 100-nanosecond ticks since 0001-01-01 00:00:00 local.
    virtual int64_t NowLocalTicks() = 0;
    // Offset of local time from UTC in ticks (local = utc + offset).
    virtual int64_t UtcOffsetTicks() = 0;
    virtual void KeepScreenOn(bool on) = 0;
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
};

}  // namespace engine
