/*
 * Turns text into a float only when all of it is one finite decimal number.
 */
#include "game/data/TableCell.h"

#include <charconv>
#include <cmath>

std::optional<float> TableCell::ToFloat(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // "1e3" stops at the e and "12 " at the space, so both fail; "inf" parses but is not finite.
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}
