// Reads one cell of a data table where the game uses it, converted as the game needs it
// (32-bit or 64-bit integer, 32-bit real, or the text itself).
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

#include "engine/core/Log.h"
#include "game/core/DecimalText.h"
#include "game/core/TypeName.h"

class TableCell {
public:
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

    template <class Table, class Row>
    static std::optional<int32_t> Int32(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return Convert<Table>(Text(find, key, column), key, column, DecimalText::ToInt32, "a 32-bit integer");
    }

    template <class Table, class Row>
    static std::optional<int64_t> Int64(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return Convert<Table>(Text(find, key, column), key, column, DecimalText::ToInt64, "a 64-bit integer");
    }

    template <class Table, class Row>
    static std::optional<float> Float(Finder<Table, Row> find, const std::string& key, std::string Row::*column) {
        return Convert<Table>(Text(find, key, column), key, column, ToFloat, "a number");
    }

    // A finite 32-bit real in plain decimal ("1.50", "-3", "4."); nothing for anything else.
    static std::optional<float> ToFloat(std::string_view text);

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

    template <class Table, class Row, class Parse>
    static auto Convert(const std::string* cell, const std::string& key, std::string Row::*column, Parse parse,
                        const char* kind) -> decltype(parse(std::string_view())) {
        if (!cell) return std::nullopt;
        auto value = parse(*cell);
        if (!value) Fault<Table>(key, column, "\"" + *cell + "\" is not " + kind);
        return value;
    }
};
