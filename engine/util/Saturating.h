// 64-bit sums and differences held at the ends of the range instead of overflowing: coin
// and diamond amounts, and wall-clock ticks (a clock moved by a century or a stored time
// near the end of the range must not wrap round to the far past).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

class Saturating {
public:
    static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    static constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

    static int64_t Add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? kMax : kMin;
    }

    static int64_t Sub(int64_t a, int64_t b) {
        int64_t diff = 0;
        if (!__builtin_sub_overflow(a, b, &diff)) return diff;
        return b < 0 ? kMax : kMin;
    }

    // a + b rounded to the nearest integer (halves away from zero), held at the ends; a NaN
    // b adds nothing. Worked in 128 bits, so a + b is right even when b alone is beyond
    // the range (a clock at the end of time moved back by 1.5 x 2^63 ticks). llround of a
    // value outside the range is unspecified, and 2^63 itself is already outside.
    static int64_t AddRounded(int64_t a, double b) {
        if (std::isnan(b)) return a;
        constexpr double kBeyond = 18446744073709551616.0;  // 2^64: a + b leaves the range for sure
        if (b >= kBeyond) return kMax;
        if (b <= -kBeyond) return kMin;
        return Clamp(__int128(a) + __int128(std::round(b)));
    }

    // A 128-bit value held to the 64-bit range.
    static int64_t Clamp(__int128 value) { return value > kMax ? kMax : value < kMin ? kMin : int64_t(value); }
};

}  // namespace engine
