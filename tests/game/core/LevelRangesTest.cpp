// The saved levels' ranges from tables loaded by hand, as code without a scene (save
// import) builds them; a table that is not there clamps nothing from above.
#include "game/core/LevelRanges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// Writes one line per range in the order All() yields them, so a single string comparison covers
// keys, bounds and order at once, and a mismatch prints the whole list.
std::string Ranges(const LevelRanges& ranges) {
    std::string out;
    for (const LevelRanges::Range& r : ranges.All())
        out += std::string(r.key) + " " + std::to_string(r.min) + ".." + std::to_string(r.max) + "\n";
    return out;
}

TEST(LevelRanges, ComeFromTheShippedTablesWithoutAScene) {
    TankTable tank;
    DummyTable dummy;
    SkillTable skill;
    HeliTable heli;
    AchievementTable achievement;
    ASSERT_TRUE(tank.Load(GameTestScene::TableText("TankTable")));
    ASSERT_TRUE(dummy.Load(GameTestScene::TableText("DummyTable")));
    ASSERT_TRUE(skill.Load(GameTestScene::TableText("SkillTable")));
    ASSERT_TRUE(heli.Load(GameTestScene::TableText("HeliTable")));
    ASSERT_TRUE(achievement.Load(GameTestScene::TableText("AchievementTable")));
    const LevelRanges ranges({&tank, &dummy, &skill, &heli, &achievement});
    // The six achievement keys carry the same bounds as their level keys, such as 1..250 for both
    // lv_tank and lv_tank_achievement.
    EXPECT_EQ(Ranges(ranges),
              "lv_tank 1..250\nlv_critical 1..50\nlv_dummy 1..200\nlv_rapid 0..50\nlv_dual 0..50\nlv_heli 0..15\n"
              "lv_tank_achievement 1..250\nlv_cri_achievement 1..50\nlv_dummy_achievement 1..200\n"
              "lv_rapid_achievement 0..50\nlv_dual_achievement 0..50\nlv_heli_achievement 0..15\n");
    // The top is inclusive: lv_heli ends at 15, so 16 is pulled down to 15. Zero is a valid level
    // for lv_rapid, whose range starts at 0, but not for lv_tank, which starts at 1.
    EXPECT_EQ(ranges.Find("lv_heli")->Clamp(16), 15);
    EXPECT_TRUE(ranges.Find("lv_rapid")->Holds(0));
    EXPECT_FALSE(ranges.Find("lv_tank")->Holds(0));
    // A key that is not a level yields null, so callers have to check Find before using its
    // result.
    EXPECT_EQ(ranges.Find("count_coin"), nullptr);
}

TEST(LevelRanges, AMissingTableLeavesTheTopOpen) {
    TankTable tank;
    ASSERT_TRUE(tank.Load(GameTestScene::TableText("TankTable")));
    const LevelRanges ranges({&tank, nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(ranges.Find("lv_tank")->max, 250);
    // The lower bound does not depend on the table: lv_dummy still starts at 1, and only its top
    // falls back to the largest 32-bit value.
    EXPECT_EQ(ranges.Find("lv_dummy")->min, 1);
    EXPECT_EQ(ranges.Find("lv_dummy")->max, INT32_MAX);
    EXPECT_EQ(ranges.Find("lv_heli_achievement")->max, INT32_MAX);
}

}  // namespace
