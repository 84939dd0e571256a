#include "game/data/AdLevelTable.h"

// Column order of the CSV text; constinit keeps it ready before any table loads.
constinit const std::array<CsvColumn<AdLevelTableRow>, 4> AdLevelTable::kColumns{{
    {"level", &AdLevelTableRow::level},
    {"maxtime_autofire", &AdLevelTableRow::maxtime_autofire},
    {"maxexp_autofire", &AdLevelTableRow::maxexp_autofire},
    {"recv_dia", &AdLevelTableRow::recv_dia},
}};
