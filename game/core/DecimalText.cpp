/*
 * Parses a whole text into a number, or yields nothing when characters are left over or the value
 * does not fit.
 */
#include "game/core/DecimalText.h"
#include "engine/util/RealChars.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // "12a" converts to 12 but stops before the "a", so the end check is what refuses it.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> DecimalText::ToInt64(std::string_view text) { return Parse<int64_t>(text); }

std::optional<int64_t> DecimalText::ToInt64Saturating(std::string_view text, bool& beyond) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // On overflow from_chars still steps over all the digits, so reaching the end tells an
    // overlong integer from one with other characters after it.
    beyond = ec == std::errc::result_out_of_range && stop == end;
    // Reading the first character is valid here, since an out-of-range result needs at least one
    // digit.
    if (beyond) return text.front() == '-' ? INT64_MIN : INT64_MAX;
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int32_t> DecimalText::ToInt32(std::string_view text) { return Parse<int32_t>(text); }

std::optional<uint64_t> DecimalText::ToUint64(std::string_view text) { return Parse<uint64_t>(text); }

std::optional<float> DecimalText::ToFloat(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = engine::RealChars::FromChars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}
