/*
 * Turns local tick counts into the 64-bit form the save keeps, and back. ToBinary and FromBinary
 * are plain arithmetic on an offset they are given; the members that take an engine fetch the
 * clock or the offset from its system services and pass the numbers on. Saved text goes through
 * DecimalText first, and a text it rejects ends as an empty optional.
 */
#include "game/boss/BossTime.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/system/SystemServices.h"
#include "engine/util/Saturating.h"
#include "game/core/DecimalText.h"

namespace {

constexpr uint64_t kLocalMask = uint64_t(1) << 63;
constexpr int64_t kTicksCeiling = int64_t(1) << 62;
constexpr uint64_t kTicksMask = uint64_t(kTicksCeiling) - 1;
// The UTC ticks the 62 bits can give back: decoding reads the top day as the day before
// 0001-01-01, so a moment outside this range is held at its nearer end when stored.
constexpr int64_t kLowestUtc = 1 - BossTime::kTicksPerDay;
constexpr int64_t kHighestUtc = kTicksCeiling - BossTime::kTicksPerDay;

}  // namespace

int64_t BossTime::ToBinary(int64_t localTicks, int64_t utcOffsetTicks) {
    int64_t utc = std::clamp(engine::Saturating::Sub(localTicks, utcOffsetTicks), kLowestUtc, kHighestUtc);
    // A UTC count of -1 is stored as 2^62 - 1; FromBinary finds that above 2^62 minus a day and
    // gives back -1.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>((static_cast<uint64_t>(utc) & kTicksMask) | kLocalMask);
}

int64_t BossTime::FromBinary(int64_t binary, int64_t utcOffsetTicks) {
    int64_t utc = static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
    // Strictly greater, because 2^62 minus a day is kHighestUtc itself, which ToBinary stores as a
    // positive count.
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    return engine::Saturating::Add(utc, utcOffsetTicks);
}

int64_t BossTime::NowLocal(engine::Engine& engine) { return engine.system().NowLocalTicks(); }

std::string BossTime::Encode(engine::Engine& engine, int64_t localTicks) {
    return std::to_string(ToBinary(localTicks, engine.system().UtcOffsetTicks()));
}

std::optional<int64_t> BossTime::Decode(engine::Engine& engine, const std::string& text) {
    std::optional<int64_t> binary = Binary(text);
    if (!binary) return std::nullopt;
    return Local(engine, *binary);
}

std::optional<int64_t> BossTime::Binary(std::string_view text) { return DecimalText::ToInt64(text); }

int64_t BossTime::Local(engine::Engine& engine, int64_t binary) {
    return FromBinary(binary, engine.system().UtcOffsetTicks());
}
