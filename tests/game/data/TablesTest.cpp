/*
 * Tests how the generated-style table classes load CSV text and answer lookups, first with small
 * texts for TankTable and then with the shipped files. Load skips the header, fills rows by column
 * position and stops at the first bad row, keeping the rows before it and an error with file and
 * line. Find and FindAll compare cell text exactly, while GetAt goes by row position. The last
 * tests fix row counts, last keys and a few milestone values, so they must change together with
 * the shipped tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/TextAsset.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

const char* const kHeader = "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n";

// Gives a full row of 12 cells in which level and price alone vary, the two columns that the
// lookups below search.
std::string TankRow(const std::string& level, const std::string& price) {
    return level + ",Tank,info,4,6,1.5,4.0,1,0," + price + ",Tank,Tank\n";
}

// The name given here is the one that load errors begin with.
engine::TextAsset Asset(std::string text) { return {"TankTable.csv", std::move(text)}; }

// Collects the log for the length of a test, so load errors do not clutter its output.
class TableLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::Capture(&log_);
        engine::Log::SetQuiet(true);
    }
    // The log must be detached here, while log_ still exists: the capture points into the fixture,
    // which is destroyed after TearDown.
    void TearDown() override {
        engine::Log::SetQuiet(false);
        engine::Log::Capture(nullptr);
    }
    std::vector<std::string> log_;
    TankTable table_;
};

// A table without rows counts as loaded; its lookups answer null and are not errors.
TEST_F(TableLoad, HeaderOnlyLoadsNoRows) {
    EXPECT_TRUE(table_.Load(Asset(kHeader)));
    EXPECT_TRUE(table_.IsLoaded());
    EXPECT_EQ(table_.NumRows(), 0);
    EXPECT_EQ(table_.GetAt(0), nullptr);
    EXPECT_EQ(table_.Find_level("1"), nullptr);
}

TEST_F(TableLoad, HeaderIsSkippedWhateverItHoldsAndCellsLandInColumnOrder) {
    // The header has 4 names and the row 14 cells, which shows that neither the names nor their
    // number matter. The quoted comma does not split the info cell.
    ASSERT_TRUE(table_.Load(Asset("not,the,column,names\n1,Name,\"a, b\",7,8,0.9,3.5,1,1,15,En,Jp,extra,cells\n")));
    ASSERT_EQ(table_.NumRows(), 1);
    const TankTable::Row& r = table_.GetRowList()[0];
    EXPECT_EQ(r.level.text(), "1");
    EXPECT_EQ(r.info.text(), "a, b");
    EXPECT_EQ(r.power.text(), "7");
    EXPECT_EQ(r.shotgunfire.text(), "1");
    EXPECT_EQ(r.price.text(), "15");
    EXPECT_EQ(r.name_jp.text(), "Jp");  // the two extra cells are dropped
    // Compares addresses: GetAt points into the table's own row list and answers null on either
    // side of it.
    EXPECT_EQ(table_.GetAt(0), &r);
    EXPECT_EQ(table_.GetAt(1), nullptr);
    EXPECT_EQ(table_.GetAt(-1), nullptr);
}

TEST_F(TableLoad, LookupsAreExactTextComparisons) {
    ASSERT_TRUE(table_.Load(Asset(std::string(kHeader) + TankRow("01", "10") + TankRow(" 2", "20"))));
    // Neither a leading zero nor a leading space is trimmed, so a level written "01" is found as
    // "01" and not as "1".
    EXPECT_EQ(table_.Find_level("1"), nullptr);
    ASSERT_NE(table_.Find_level("01"), nullptr);
    EXPECT_EQ(table_.Find_level("2"), nullptr);
    EXPECT_EQ(table_.Find_price("20")->level.text(), " 2");
    EXPECT_EQ(table_.Find_name("tank"), nullptr);  // case-sensitive
    EXPECT_TRUE(table_.FindAll_price("30").empty());
}

TEST_F(TableLoad, DuplicatesFindTheFirstAndFindAllBothInOrder) {
    ASSERT_TRUE(
        table_.Load(Asset(std::string(kHeader) + TankRow("1", "10") + TankRow("2", "10") + TankRow("1", "30"))));
    // the key column (through the index) and another column (by scan) agree
    ASSERT_NE(table_.Find_level("1"), nullptr);
    EXPECT_EQ(table_.Find_level("1")->price.text(), "10");
    EXPECT_EQ(table_.Find_price("10")->level.text(), "1");
    // Rows 0 and 2 share the key. Find gives the first and FindAll gives both in file order, so
    // duplicates survive the load.
    std::vector<const TankTable::Row*> byKey = table_.FindAll_level("1");
    ASSERT_EQ(byKey.size(), 2u);
    EXPECT_EQ(byKey[0], table_.GetAt(0));
    EXPECT_EQ(byKey[1], table_.GetAt(2));
    std::vector<const TankTable::Row*> byPrice = table_.FindAll_price("10");
    ASSERT_EQ(byPrice.size(), 2u);
    EXPECT_EQ(byPrice[1], table_.GetAt(1));
}

TEST_F(TableLoad, ShortRowStopsTheLoadKeepingEarlierRows) {
    EXPECT_FALSE(table_.Load(Asset(std::string(kHeader) + TankRow("1", "0") + "2,Tank,info\n" + TankRow("3", "9"))));
    EXPECT_FALSE(table_.IsLoaded());
    EXPECT_EQ(table_.NumRows(), 1);
    EXPECT_NE(table_.Find_level("1"), nullptr);
    EXPECT_EQ(table_.Find_level("3"), nullptr);
    EXPECT_EQ(table_.LoadError(), "TankTable.csv line 3: row has 3 cells, 12 expected");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "E " + table_.LoadError());
}

TEST_F(TableLoad, CsvErrorStopsTheLoadAtItsLine) {
    EXPECT_FALSE(table_.Load(Asset(std::string(kHeader) + TankRow("1", "0") + "2,\"open\n")));
    EXPECT_FALSE(table_.IsLoaded());
    EXPECT_EQ(table_.NumRows(), 1);
    // rfind from position 0 tests the start of the message alone, leaving the wording of the CSV
    // error free.
    EXPECT_EQ(table_.LoadError().rfind("TankTable.csv line 3: ", 0), 0u) << table_.LoadError();
}

TEST_F(TableLoad, LoadReplacesEarlierRowsAndAwakeLoadsFile) {
    ASSERT_TRUE(table_.Load(Asset(std::string(kHeader) + TankRow("1", "0") + TankRow("2", "5"))));
    // Awake loads whatever the file member holds. Level 1 must be gone afterwards from both the
    // rows and the key lookup, since nothing of the first load may remain.
    table_.file = Asset(std::string(kHeader) + TankRow("7", "70"));
    table_.Awake();
    EXPECT_TRUE(table_.IsLoaded());
    EXPECT_TRUE(table_.LoadError().empty());
    ASSERT_EQ(table_.NumRows(), 1);
    EXPECT_EQ(table_.Find_level("1"), nullptr);
    EXPECT_EQ(table_.Find_level("7")->price.text(), "70");
}

// ---------------------------------------------------------------- the shipped tables

template <class Table>
void ExpectShippedLoads(const std::string& name, int rows, const std::string& lastKey) {
    // Reaches the last row by position and by level and expects the same row both ways. A failed
    // ASSERT leaves this helper but not the calling test, so the other tables are still checked.
    engine::TextAsset asset;
    ASSERT_TRUE(engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/" + name + ".csv", asset)) << name;
    EXPECT_EQ(asset.name, name + ".csv");
    Table table;
    EXPECT_TRUE(table.Load(asset)) << table.LoadError();
    EXPECT_EQ(table.NumRows(), rows) << name;
    ASSERT_NE(table.GetAt(rows - 1), nullptr) << name;
    EXPECT_EQ(table.GetAt(rows - 1), table.AtLevel(std::stoi(lastKey))) << name;
    EXPECT_EQ(Table::ColumnNames().size(), Table::ColumnCount());
}

TEST(ShippedTables, AllLoadWithTheirRows) {
    // The keys of this table start at 0, so 251 rows end at level 250.
    ExpectShippedLoads<AchievementTable>("AchievementTable", 251, "250");
    ExpectShippedLoads<AdLevelTable>("AdLevelTable", 10, "10");
    ExpectShippedLoads<BossTable>("BossTable", 16, "16");
    ExpectShippedLoads<CardTable>("CardTable", 16, "16");
    ExpectShippedLoads<DummyTable>("DummyTable", 200, "200");
    ExpectShippedLoads<HeliTable>("HeliTable", 15, "15");
    ExpectShippedLoads<SkillTable>("SkillTable", 50, "50");
    ExpectShippedLoads<TankTable>("TankTable", 250, "250");
}

TEST(ShippedTables, MilestonesSitWhereTheGameExpectsThem) {
    engine::TextAsset asset;
    ASSERT_TRUE(engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/TankTable.csv", asset));
    TankTable tank;
    ASSERT_TRUE(tank.Load(asset));
    // The shotgun starts exactly at level 181, so the rows on both sides of the step are checked.
    EXPECT_EQ(tank.Find_level("180")->shotgunfire.text(), "0");
    EXPECT_EQ(tank.Find_level("181")->shotgunfire.text(), "1");

    ASSERT_TRUE(engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/AchievementTable.csv", asset));
    AchievementTable achievements;
    ASSERT_TRUE(achievements.Load(asset));
    ASSERT_NE(achievements.Find_level("0"), nullptr);
    EXPECT_EQ(achievements.Find_level("0")->max_critical.text(), "50");

    ASSERT_TRUE(engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/HeliTable.csv", asset));
    HeliTable heli;
    ASSERT_TRUE(heli.Load(asset));
    // A power of 0 means that the weapon is not there yet: the second one begins at level 4 and
    // the third at level 8.
    EXPECT_NE(heli.Find_level("1")->power_a.text(), "0");
    EXPECT_EQ(heli.Find_level("3")->power_b.text(), "0");
    EXPECT_NE(heli.Find_level("4")->power_b.text(), "0");
    EXPECT_EQ(heli.Find_level("7")->power_c.text(), "0");
    EXPECT_NE(heli.Find_level("8")->power_c.text(), "0");
}

}  // namespace
