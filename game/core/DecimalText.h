// Plain decimal numbers as the save and the tables hold them: an optional leading "-"
// and digits, nothing else (no "+", no spaces, no separators). The whole text must be
// the number and it must fit the type; anything else yields nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class DecimalText {
public:
    static std::optional<int64_t> ToInt64(std::string_view text);
    static std::optional<int32_t> ToInt32(std::string_view text);
};
