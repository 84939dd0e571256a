// One table cell read by a number key and kept: asked again for the same key while the
// table still holds the rows of the same load, it answers from memory; another key, a new
// load of the table or another scene's table reads the cell again. Made for the reads of
// every frame and every hit (a shell's power at the tank level, the gunship's rates at its
// level, the shop's prices), which would otherwise build a text key and search the table
// each time.
//
// The key is a level or an index as the game holds it; the table is searched with its
// decimal text, exactly as TableCell reads it. A read that fails is not kept, so every
// failed read logs its fault as a direct read does and the caller keeps its old value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/TableCell.h"

template <class T, class Table>
class RememberedCell {
public:
    using Row = typename Table::Row;
    using Finder = TableCell::Finder<Table, Row>;

    RememberedCell(Finder find, std::string Row::*column) : find_(find), column_(column) {}

    std::optional<T> At(int32_t key) {
        const Table* table = Table::InstanceIfAny();
        if (table && value_ && serial_ == table->loadSerial() && key_ == key) return value_;
        std::optional<T> value = TableCell::As<T>(find_, std::to_string(key), column_);
        if (value && table) {
            serial_ = table->loadSerial();
            key_ = key;
            value_ = value;
        }
        return value;
    }

    // The same for a column chosen at each read (a card's bonus column follows its level):
    // another column is another cell.
    std::optional<T> At(int32_t key, std::string Row::*column) {
        if (column != column_) {
            column_ = column;
            value_.reset();
        }
        return At(key);
    }

    std::string Row::*column() const { return column_; }

private:
    Finder find_;
    std::string Row::*column_;
    uint64_t serial_ = 0;
    int32_t key_ = 0;
    std::optional<T> value_;  // empty until a read succeeds
};
