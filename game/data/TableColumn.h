// What DataChecker knows of one table column: its name, the kinds the game reads it as
// (from the type of its cell, TableValue) and the range play needs (ColumnRange).
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "game/data/ColumnRange.h"
#include "game/data/TableValue.h"

struct TableColumn {
    // How the game reads a column; a column read several ways must convert every way.
    enum Kind : unsigned {
        kText = 0,
        kInt = 1u << 1,
        kLong = 1u << 2,
        kULong = 1u << 3,
        kReal = 1u << 4,
        kCardValue = 1u << 5,  // int for the extra-shell cards, real for the percentage cards
    };

    std::string_view name;
    unsigned kinds = kText;
    ColumnRange range;

    template <class... Ts>
    static constexpr TableColumn Of(std::string_view name, std::type_identity<TableValue<Ts...>>,
                                    const ColumnRange& range) {
        const unsigned kinds = range.byCard ? kCardValue : (KindOf<Ts>() | ... | kText);
        return {name, kinds, range};
    }

private:
    template <class T>
    static constexpr unsigned KindOf() {
        if constexpr (std::is_same_v<T, int32_t>) return kInt;
        if constexpr (std::is_same_v<T, int64_t>) return kLong;
        if constexpr (std::is_same_v<T, uint64_t>) return kULong;
        if constexpr (std::is_same_v<T, float>) return kReal;
        return kText;
    }
};
