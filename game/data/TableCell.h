// Reads one cell of a data table where the game uses it, converted as the game needs it
// (32-bit or 64-bit integer, unsigned 64-bit integer, 32-bit real, or the text itself).
//
// A cell is named by the table's Find_ operation of its key column, the key text and the
// column:
//     TableCell::Float(&TankTable::Find_level, "12", &TankTableRow::rof)
// A missing table, a missing row or a cell that does not convert is a data error that
// the delivered tables rule out (check-data tests them): it is logged, naming table, row
// and column, and the reader gets nothing, so the caller keeps what it had.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/core/DecimalText.h"
#include "game/core/TypeName.h"

class TableCell {
public:
    // Number of rows of the scene's table (its highest level); 0 when the table is missing.
    template <class Table>
    static int32_t Rows() {
        const Table* table = Table::Instance();
        return table ? table->NumRows() : 0;
    }

    template <class Table, class Row>
    using Finder = const Row* (Table::*)(const std::string&) const;

    template <class Table, class Row>
    static const std::string* Text(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        const Table* table = Table::Instance();
        if (!table) return nullptr;  // Singleton has logged the missing table
        const Row* row = (table->*find)(key);
        if (!row) {
            Fault<Table>(key, column, "no such row");
            return nullptr;
        }
        return &(row->*column);
    }

    // The cell converted to T: int32_t, int64_t, uint64_t or float, as DecimalText reads them.
    template <class T, class Table, class Row>
    static std::optional<T> As(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        const std::string* cell = Text(find, key, column);
        if (!cell) return std::nullopt;
        constexpr Conversion<T> to = ConversionTo<T>();
        std::optional<T> value = to.parse(*cell);
        if (!value) Fault<Table>(key, column, "\"" + *cell + "\" is not " + to.kind);
        return value;
    }

    template <class Table, class Row>
    static std::optional<int32_t> Int32(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return As<int32_t>(find, key, column);
    }

    template <class Table, class Row>
    static std::optional<int64_t> Int64(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return As<int64_t>(find, key, column);
    }

    template <class Table, class Row>
    static std::optional<float> Float(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return As<float>(find, key, column);
    }

private:
    template <class Table, class Row>
    static std::string_view ColumnName(std::string Row::*column) {
        for (const auto& c : Table::kColumns)
            if (c.field == column) return c.name;
        return "?";
    }

    template <class Table, class Row>
    static void Fault(const std::string& key, std::string Row::*column, const std::string& what) {
        engine::Log::Error(TypeName<Table>() + " row " + key + " column " +
                           std::string(ColumnName<Table>(column)) + ": " + what);
    }

    // How a cell becomes a T, and what the log calls the T a bad cell is not.
    template <class T>
    struct Conversion {
        std::optional<T> (*parse)(std::string_view);
        const char* kind;
    };

    template <class T>
    static constexpr Conversion<T> ConversionTo() {
        if constexpr (std::is_same_v<T, int32_t>) {
            return {DecimalText::ToInt32, "a 32-bit integer"};
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return {DecimalText::ToInt64, "a 64-bit integer"};
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            return {DecimalText::ToUint64, "an unsigned 64-bit integer"};
        } else {
            static_assert(std::is_same_v<T, float>, "a table cell reads as int32_t, int64_t, uint64_t or float");
            return {DecimalText::ToFloat, "a number"};
        }
    }
};
