// Checks the eight table texts against every rule the game relies on, so a broken
// table is caught before the game reads it: files present and readable, CSV well
// formed, no blank lines, no short rows, keys plain decimal and running 1..N (0..N for
// AchievementTable) in order, every cell that the game converts convertible the way its
// reader converts it, every column that has a meaning in the range play needs (magazines
// and counts from what play needs to a bound per column, times above 0, chances 0..100,
// prices and amounts within their caps, card bonuses rising with their level), and the
// row counts that other tables and the scene depend on.
//
// It reports every fault it finds, not just the first, each naming file, line, column
// (where one is at fault) and the rule. The rules per column come from each table's
// declaration of its columns (Columns(): the kinds it is read as and its ColumnRange); the
// rules across columns and tables live in DataChecker.cpp; docs/tables.md describes them
// for people.
#pragma once

#include <string>
#include <vector>

#include "engine/util/TextAsset.h"

struct DataFault {
    std::string file;    // "TankTable.csv"
    int line = 0;        // 1-based line of the text; 0 = the file as a whole
    std::string column;  // column at fault, empty when the fault is not about one cell
    std::string rule;    // what is wrong, e.g. "\"abc\" is not a 64-bit integer"
};

class DataChecker {
public:
    static constexpr int kBossCount = 16;          // challenge buttons of the boss menu
    static constexpr int kTankSpriteLevels = 241;  // the tank sprite bands run to this level

    // Checks <dir>/<Table>.csv for the eight tables.
    static std::vector<DataFault> CheckFolder(const std::string& dir);
    // Checks texts named "<Table>.csv"; a table with no text among them is reported missing.
    static std::vector<DataFault> Check(const std::vector<engine::TextAsset>& files);
    // "TankTable.csv:14: column price: \"abc\" is not a 64-bit integer"; the line and the
    // column are left out when the fault has none.
    static std::string Format(const DataFault& fault);
};
