// Plain decimal numbers as the save and the tables hold them. Integers: an optional
// leading "-" (signed types only) and digits. Reals: the same with at most one "." and
// no exponent. Never a "+", spaces or separators; the whole text must be the number and
// it must fit the type (a real must be finite); anything else yields nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class DecimalText {
public:
    static std::optional<int64_t> ToInt64(std::string_view text);
    // Like ToInt64, but a well-formed integer beyond 64 bits is held at the nearest end of
    // the range instead of yielding nothing; `beyond` says whether it was.
    static std::optional<int64_t> ToInt64Saturating(std::string_view text, bool& beyond);
    static std::optional<int32_t> ToInt32(std::string_view text);
    static std::optional<uint64_t> ToUint64(std::string_view text);
    // A 32-bit real: "1.50", "-3", "4.".
    static std::optional<float> ToFloat(std::string_view text);
};
