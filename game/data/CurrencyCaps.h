// The most coins and diamonds a player holds. The stored amounts are capped to these when
// the game loads; table cells that pay or price an amount are checked against them.
#pragma once

#include <cstdint>

struct CurrencyCaps {
    static constexpr int64_t kCoin = 999999999;
    static constexpr int64_t kDia = 9999;
};
