// A remembered cell answers as a direct read of the table would, whatever changed since
// the last read: the key, the rows (a new load) or the table itself (a restart).
#include "game/data/RememberedCell.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/TankTable.h"
#include "tests/game/GameTestScene.h"

namespace {

std::optional<int32_t> DirectPower(int32_t level) {
    return TableCell::Int32(&TankTable::Find_level, std::to_string(level), &TankTableRow::power);
}

TEST(RememberedCell, FollowsTheKeyTheRowsAndTheTable) {
    gametest::GameTestScene world;
    world.Load();
    RememberedCell<int32_t, TankTable> power{&TankTable::Find_level, &TankTableRow::power};
    ASSERT_TRUE(DirectPower(1) && DirectPower(2));
    ASSERT_NE(*DirectPower(1), *DirectPower(2));
    EXPECT_EQ(power.At(1), DirectPower(1));
    EXPECT_EQ(power.At(2), DirectPower(2));
    EXPECT_EQ(power.At(1), DirectPower(1));

    // New rows under the same table object, then a restart with new table objects.
    const std::string header = "level,name,info,power,bullet,rof,reloadspeed,autofire,shotgunfire,price,name_en,name_jp\n";
    ASSERT_TRUE(TankTable::Instance()->Load({"TankTable.csv", header + "1,T,i,77,6,1.5,4.0,1,0,10,T,T\n"}));
    EXPECT_EQ(power.At(1), 77);
    world.Load();
    EXPECT_EQ(power.At(1), DirectPower(1));
    EXPECT_NE(power.At(1), 77);
}

// Nothing failed is kept: each read of a missing row logs as a direct read does.
TEST(RememberedCell, AFailedReadIsLoggedEveryTimeAndNotKept) {
    gametest::GameTestScene world;
    world.Load();
    RememberedCell<int32_t, TankTable> power{&TankTable::Find_level, &TankTableRow::power};
    const std::string fault = "E TankTable row 999 column power: no such row";
    for (int i = 0; i < 2; ++i) EXPECT_EQ(power.At(999), std::nullopt);
    int logged = 0;
    for (const std::string& line : world.log()) logged += line == fault;
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(power.At(1), DirectPower(1));
}

}  // namespace
