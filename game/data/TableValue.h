// One cell of a data table, converted once when the table loads. Its type names the
// kinds the game reads the column as: TableValue<int32_t> for a 32-bit integer column,
// TableValue<int32_t, int64_t, uint64_t> for one read in three widths, TextCell
// (TableValue<>) for text. The text stays beside the values: text readers use it, and a
// cell that did not convert keeps it for the fault the reader logs.
//
// Conversions are DecimalText's (the game's plain decimal forms); a kind that failed holds
// nothing, and every read of it reports the fault (CsvTable::Read).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "game/core/DecimalText.h"

// How a cell becomes a T, and what the log calls the T a bad cell is not.
template <class T>
struct TableKind;

template <>
struct TableKind<int32_t> {
    static std::optional<int32_t> Parse(std::string_view text) { return DecimalText::ToInt32(text); }
    static constexpr const char* kName = "a 32-bit integer";
};

template <>
struct TableKind<int64_t> {
    static std::optional<int64_t> Parse(std::string_view text) { return DecimalText::ToInt64(text); }
    static constexpr const char* kName = "a 64-bit integer";
};

template <>
struct TableKind<uint64_t> {
    static std::optional<uint64_t> Parse(std::string_view text) { return DecimalText::ToUint64(text); }
    static constexpr const char* kName = "an unsigned 64-bit integer";
};

template <>
struct TableKind<float> {
    static std::optional<float> Parse(std::string_view text) { return DecimalText::ToFloat(text); }
    static constexpr const char* kName = "a number";
};

template <class... Ts>
class TableValue {
public:
    // The kind a read names when it names none: the column's only one.
    using Single = std::tuple_element_t<0, std::tuple<Ts..., void>>;

    template <class T>
    static constexpr bool kHolds = (std::is_same_v<T, Ts> || ...);

    void Set(std::string text) {
        text_ = std::move(text);
        ((std::get<std::optional<Ts>>(values_) = TableKind<Ts>::Parse(text_)), ...);
    }

    const std::string& text() const { return text_; }

    // The value as T, converted at load; empty when the text is not a T.
    template <class T = Single>
    const std::optional<T>& As() const {
        static_assert(kHolds<T>, "the column is not declared with this kind");
        return std::get<std::optional<T>>(values_);
    }

private:
    std::string text_;
    std::tuple<std::optional<Ts>...> values_;
};

using TextCell = TableValue<>;
using IntCell = TableValue<int32_t>;
using LongCell = TableValue<int64_t>;
using RealCell = TableValue<float>;
