#include "game/heli/HeliStats.h"

#include "game/core/GameManager.h"
#include "game/data/RememberedCells.h"

namespace {

// The gun and the rockets read their rates every frame: the cells answer for the current
// level until the level or the table changes.
template <class T>
std::optional<T> LevelCell(std::string HeliTableRow::*column) {
    static RememberedCells<T, HeliTable> cells;
    const GameManager* gm = GameManager::Instance();
    if (!gm) return std::nullopt;
    return cells.At(column, gm->_lvHeli);
}

}  // namespace

std::optional<int32_t> HeliStats::Int(std::string HeliTableRow::*column) { return LevelCell<int32_t>(column); }

std::optional<float> HeliStats::Float(std::string HeliTableRow::*column) { return LevelCell<float>(column); }
