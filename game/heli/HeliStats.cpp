#include "game/heli/HeliStats.h"

#include "game/core/GameManager.h"
#include "game/data/TableCell.h"

namespace {

std::optional<std::string> LevelKey() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return std::nullopt;
    return std::to_string(gm->_lvHeli);
}

}  // namespace

std::optional<int32_t> HeliStats::Int(std::string HeliTableRow::*column) {
    const std::optional<std::string> level = LevelKey();
    if (!level) return std::nullopt;
    return TableCell::Int32(&HeliTable::Find_level, *level, column);
}

std::optional<float> HeliStats::Float(std::string HeliTableRow::*column) {
    const std::optional<std::string> level = LevelKey();
    if (!level) return std::nullopt;
    return TableCell::Float(&HeliTable::Find_level, *level, column);
}
