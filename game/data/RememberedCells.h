// Remembered cells (RememberedCell) of several columns of one table, all read by the same
// kind of key: for helpers that take the column as an argument (the gunship's stats, the
// invader row). A column's cell is made at its first read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/RememberedCell.h"

template <class T, class Table>
class RememberedCells {
public:
    using Row = typename Table::Row;

    std::optional<T> At(std::string Row::*column, int32_t key) {
        for (RememberedCell<T, Table>& cell : cells_)
            if (cell.column() == column) return cell.At(key);
        return cells_.emplace_back(&Table::Find_level, column).At(key);
    }

private:
    std::vector<RememberedCell<T, Table>> cells_;
};
