/*
 * Looks up one gunship table cell at the level GameManager holds when called; with no manager the
 * caller gets nothing and picks its own fallback.
 */
#include "game/heli/HeliStats.h"

#include "game/core/GameManager.h"

namespace {

template <class Cell>
auto LevelCell(Cell HeliTableRow::*column) -> decltype(HeliTable::Value(0, column)) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return std::nullopt;
    return HeliTable::Value(gm->_lvHeli, column);
}

}  // namespace

std::optional<int32_t> HeliStats::Int(IntCell HeliTableRow::*column) { return LevelCell(column); }

std::optional<float> HeliStats::Float(RealCell HeliTableRow::*column) { return LevelCell(column); }
