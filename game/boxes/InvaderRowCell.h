// A number from the invader table (DummyTable) at GameManager::_lvDummy, the invader
// level loaded into the table's range (the store's "lv_dummy" where no GameManager exists),
// remembered for that level (RememberedCells). Boxes, their pickups,
// the offer and its prize line read their amounts this way, each in the width it needs.
//
// The tables are checked at start-up, so a missing row or a cell that does not convert
// means the data and the save disagree: it is logged with the table, level and column
// (TableCell), and the caller gets nothing and keeps its old value or 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/DummyTable.h"

namespace engine {
class Engine;
}

class InvaderRowCell {
public:
    using Field = std::string DummyTableRow::*;

    // The cell `field` read as T (TableCell::As): int32_t, int64_t or uint64_t; plain
    // decimal digits, with a leading "-" for the signed types only. `column` is the name
    // the caller knows the cell by; the log takes the table's own name for it, which is
    // the same.
    template <class T>
    static std::optional<T> Read(engine::Engine& engine, Field field, std::string_view column);
};

extern template std::optional<int32_t> InvaderRowCell::Read<int32_t>(engine::Engine&, Field, std::string_view);
extern template std::optional<int64_t> InvaderRowCell::Read<int64_t>(engine::Engine&, Field, std::string_view);
extern template std::optional<uint64_t> InvaderRowCell::Read<uint64_t>(engine::Engine&, Field, std::string_view);
