#include <cstdlib>
#include <cstring>
#include <string>

#include "game/boss/BossTime.h"
#include "game/core/DecimalText.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

constexpr int64_t kCeiling = int64_t(1) << 62;

int64_t Read64(const uint8_t* data) {
    int64_t v = 0;
    std::memcpy(&v, data, sizeof v);
    return v;
}

void Require(bool property) {
    if (!property) std::abort();
}

}  // namespace

namespace fuzz {

// Input: 16 bytes (a local moment and an offset, raw) followed by text (a stored time as the
// save may hold it). The text must decode without trouble; the moment must go through the
// stored form and come back as itself when the form can hold it, or at the nearer end when not.
int StoredTime(const uint8_t* data, size_t size) {
    if (size < 16) return 0;
    const int64_t local = Read64(data);
    // Offsets of real time zones lie within a day; the property below holds for those.
    const int64_t offset = Read64(data + 8) % BossTime::kTicksPerDay;
    const std::string text(reinterpret_cast<const char*>(data) + 16, size - 16);
    if (const std::optional<int64_t> stored = DecimalText::ToInt64(text)) {
        const int64_t decoded = BossTime::FromBinary(*stored, offset);
        // Only bits 0..61 carry the moment: encoding it again gives them back, marked local.
        const uint64_t bits = uint64_t(*stored) & (uint64_t(kCeiling) - 1);
        Require(BossTime::ToBinary(decoded, offset) == int64_t(bits | (uint64_t(1) << 63)));
    }
    const int64_t binary = BossTime::ToBinary(local, offset);
    Require((uint64_t(binary) >> 62) == 2u);  // bit 63 set, bit 62 clear: negative
    const int64_t back = BossTime::FromBinary(binary, offset);
    __int128 utc = __int128(local) - offset;
    const __int128 lowest = 1 - BossTime::kTicksPerDay, highest = kCeiling - BossTime::kTicksPerDay;
    utc = utc < lowest ? lowest : utc > highest ? highest : utc;
    Require(__int128(back) == utc + offset);
    return 0;
}

}  // namespace fuzz
