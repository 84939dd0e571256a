// Wall-clock ticks shared by both backends: 100-nanosecond ticks since
// 0001-01-01 00:00:00 of the proleptic Gregorian calendar, the binary form the save
// keeps dates in. The calendar has no time zone: a local date gives local ticks.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/util/Saturating.h"

namespace platform {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Ticks of a calendar date and time; month 1..12, day 1..31.
constexpr int64_t TicksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    constexpr sys_days kFirstDay = sys_days{std::chrono::year{1} / January / 1};
    const sys_days date{std::chrono::year{year} / std::chrono::month(unsigned(month)) /
                        std::chrono::day(unsigned(day))};
    const int64_t days = (date - kFirstDay).count();
    return days * kTicksPerDay + (int64_t(hour) * 3600 + int64_t(minute) * 60 + second) * kTicksPerSecond;
}

// 1970-01-01 00:00:00, where Unix time counts from.
inline constexpr int64_t kUnixEpochTicks = TicksFromDate(1970, 1, 1);

// Rounded to the nearest tick, so moving by 0.1 s and back again lands where it started;
// held at the ends of the tick range (a move of 1e300 s is the end of time, not garbage).
inline int64_t TicksFromSeconds(double seconds) {
    return engine::Saturating::AddRounded(0, seconds * double(kTicksPerSecond));
}

}  // namespace platform
