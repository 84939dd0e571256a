/*
 * Feeds one input to the CSV parser, to the loaders of the eight tables and to the data checker.
 * The first byte picks a table name and the remaining bytes become the CSV text. The checker gets
 * the shipped tables with the picked one swapped for that text, so it works on a full set.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/CsvReader.h"
#include "engine/util/TextAsset.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DataChecker.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

const char* const kTables[] = {"AchievementTable", "AdLevelTable", "BossTable",  "CardTable",
                               "DummyTable",       "HeliTable",    "SkillTable", "TankTable"};

// Asks for the last row after loading; with zero rows the index falls outside the table.
template <class Table>
void LoadAs(const engine::TextAsset& text) {
    Table table;
    table.Load(text);
    (void)table.GetAt(table.NumRows() - 1);
}

}  // namespace

namespace fuzz {

int CsvTables(const uint8_t* data, size_t size) {
    engine::Log::SetQuiet(true);  // a broken table is logged at every load
    if (size == 0) return 0;
    // A first byte of 10 gives 10 % 8 = 2, BossTable. The 8 must match the length of kTables.
    const std::string name = kTables[data[0] % 8];
    const engine::TextAsset text{name + ".csv", std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
    (void)engine::CsvReader::Parse(text.text);
    // The loaders all get the same text whatever name was picked.
    LoadAs<AchievementTable>(text);
    LoadAs<AdLevelTable>(text);
    LoadAs<BossTable>(text);
    LoadAs<CardTable>(text);
    LoadAs<DummyTable>(text);
    LoadAs<HeliTable>(text);
    LoadAs<SkillTable>(text);
    LoadAs<TankTable>(text);
    // check-data with the input as one table and the shipped tables as the others.
    static const std::vector<engine::TextAsset> shipped = [] {
        std::vector<engine::TextAsset> files;
        for (const char* table : kTables) {
            engine::TextAsset asset;
            engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/" + table + ".csv", asset);
            files.push_back(asset);
        }
        return files;
    }();
    // A copy for this input, so the swap below never reaches the static set, which is read from
    // disk once.
    std::vector<engine::TextAsset> files = shipped;
    for (engine::TextAsset& f : files)
        if (f.name == text.name) f = text;
    for (const DataFault& fault : DataChecker::Check(files)) (void)DataChecker::Format(fault);
    return 0;
}

}  // namespace fuzz
