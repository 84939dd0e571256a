// The gunship table's row of the current gunship level (GameManager._lvHeli), one cell
// at a time, converted when the table loaded. A missing row or a cell that does not
// convert is logged (naming table, row and column) and yields nothing; the delivered
// tables rule that out.
#pragma once

#include <cstdint>
#include <optional>

#include "game/data/HeliTable.h"

class HeliStats {
public:
    static std::optional<int32_t> Int(IntCell HeliTableRow::*column);
    static std::optional<float> Float(RealCell HeliTableRow::*column);
};
