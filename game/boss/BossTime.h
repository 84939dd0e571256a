// Boss rests run on the wall clock and are saved as the binary date-time form of a local
// time: the moment converted to UTC, in 100-nanosecond ticks since 0001-01-01 00:00:00,
// in bits 0 to 61 (a negative UTC count wraps by adding 2^62), with bit 63 set and bit 62
// clear to mark a local time. As a signed number every stored value is therefore
// negative. Decoding keeps the low 62 bits (taking 2^62 off again when they lie within a
// day of 2^62) and adds the current local offset from UTC, so a rest stored before a
// change of time zone ends at the same UTC moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

class BossTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kRestTicks = 5 * 60 * kTicksPerSecond;  // a boss rests five minutes

    // localTicks: ticks since 0001-01-01 local; utcOffsetTicks: local minus UTC.
    static int64_t ToBinary(int64_t localTicks, int64_t utcOffsetTicks);
    // The local ticks of a binary form, with the offset in force now.
    static int64_t FromBinary(int64_t binary, int64_t utcOffsetTicks);

    // The local time now, from the engine's wall clock.
    static int64_t NowLocal(engine::Engine& engine);
    // The decimal text of a local moment's binary form, as the save keeps it.
    static std::string Encode(engine::Engine& engine, int64_t localTicks);
    // The local moment of a saved text; none when the text is not a 64-bit number.
    static std::optional<int64_t> Decode(engine::Engine& engine, const std::string& text);
    // Decode in two steps, for a reader that keeps the binary form of a text it has read:
    // the binary form the text holds (none when it is not a 64-bit number), and the local
    // moment of a binary form with the offset from UTC in force now.
    static std::optional<int64_t> Binary(std::string_view text);
    static int64_t Local(engine::Engine& engine, int64_t binary);
};
