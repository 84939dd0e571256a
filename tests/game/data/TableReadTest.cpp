// Reads by level answer from the scene's table as it is now, whatever changed since the
// last read (the rows, by a new load, or the table itself, by a restart), and a read that
// fails logs every time: nothing of a failure is kept.
#include <gtest/gtest.h>

#include <string>

#include "game/data/TankTable.h"
#include "tests/game/GameTestScene.h"

namespace {

const std::string kHeader = "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n";

int Count(const gametest::GameTestScene& world, const std::string& line) {
    int n = 0;
    for (const std::string& logged : world.log()) n += logged == line;
    return n;
}

TEST(TableRead, FollowsTheLevelTheRowsAndTheTable) {
    gametest::GameTestScene world;
    world.Load();
    const std::optional<int32_t> shipped = TankTable::Value(1, &TankTableRow::power);
    ASSERT_TRUE(shipped && TankTable::Value(2, &TankTableRow::power));
    EXPECT_NE(*shipped, *TankTable::Value(2, &TankTableRow::power));

    // New rows under the same table object, then a restart with new table objects.
    ASSERT_TRUE(TankTable::Instance()->Load({"TankTable.csv", kHeader + "1,T,i,77,6,1.5,4.0,1,0,10,T,T\n"}));
    EXPECT_EQ(TankTable::Value(1, &TankTableRow::power), 77);
    EXPECT_EQ(TankTable::Value(2, &TankTableRow::power), std::nullopt);
    world.Load();
    EXPECT_EQ(TankTable::Value(1, &TankTableRow::power), shipped);
}

TEST(TableRead, AFailedReadIsLoggedEveryTime) {
    gametest::GameTestScene world;
    world.Load();
    ASSERT_TRUE(TankTable::Instance()->Load(
        {"TankTable.csv", kHeader + "1,T,i,x7,6,1.5,4.0,1,0,10,T,T\n01,T,i,7,6,1.5,4.0,1,0,10,T,T\n"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TankTable::Value(1, &TankTableRow::power), std::nullopt);
        EXPECT_EQ(TankTable::Value(999, &TankTableRow::power), std::nullopt);
        EXPECT_EQ(*TankTable::Text(1, &TankTableRow::power), "x7");  // the text of a bad cell stays
    }
    EXPECT_EQ(Count(world, "E TankTable row 1 column power: \"x7\" is not a 32-bit integer"), 2);
    EXPECT_EQ(Count(world, "E TankTable row 999 column power: no such row"), 2);
    // A key the game would never write ("01") names no level; the row is still there.
    EXPECT_EQ(TankTable::Instance()->NumRows(), 2);
    EXPECT_EQ(TankTable::Instance()->AtLevel(1), TankTable::Instance()->GetAt(0));
    EXPECT_NE(TankTable::Instance()->Find_level("01"), nullptr);
}

}  // namespace
