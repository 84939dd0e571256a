// The frame timers of GameManager (diamond floor, burst drain, coin doubling), the
// diamond ad reward, and loading a scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/combat/TankControll.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/AdLevelTable.h"
#include "game/scenes/GameScene.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// Steps a loaded game scene frame by frame and checks what GameManager's timers do to the diamond
// count, its label and the saved value. SetUp loads the scene and runs a frame, and then a test
// sets up state through Burst or by writing fields directly. Simulated time moves only through
// RunSeconds or Frames, so the results depend on the total time stepped. The store outlives
// world.Load(), which is how a restart is played out. Fetch the manager again after a load,
// because the earlier one belongs to the replaced scene.
class TimerTest : public testing::Test {
protected:
    void SetUp() override {
        world.Load();
        world.Frames(1);
    }
    GameManager& gm() { return world.gm(); }
    void Burst(int64_t dia) {
        // The call takes a difference, not a target: with 1 diamond held, Burst(3) passes 2 and
        // ends at 3.
        gm().ChangeResourceVolue(GameManager::ResourceType::Dia, dia - gm()._dia);
        gm()._isBurstMode = true;
    }
    GameTestScene world;
};

TEST_F(TimerTest, BurstDrainsOneStoredDiamondPerSecondUntilNoneIsLeft) {
    Burst(3);
    // At 0.95 s the first second is not full; the next 0.1 s brings it to 1.05 s and takes one
    // diamond. Two more seconds take the other two, and the mode ends with the count at 0.
    world.RunSeconds(0.95);
    EXPECT_EQ(gm()._dia, 3);
    world.RunSeconds(0.1);
    EXPECT_EQ(gm()._dia, 2);
    EXPECT_EQ(gm()._diaText->text, "2");
    EXPECT_EQ(world.store().GetString("count_dia"), "2");  // a restart does not give it back
    EXPECT_TRUE(gm()._isBurstMode);
    world.RunSeconds(2);
    EXPECT_EQ(gm()._dia, 0);
    EXPECT_EQ(world.store().GetString("count_dia"), "0");
    EXPECT_FALSE(gm()._isBurstMode);
}

TEST_F(TimerTest, BurstDrainsNothingWhileTheTankHoldsFire) {
    ASSERT_NE(world.tank(), nullptr);
    Burst(3);
    world.tank()->_holdFire = true;
    world.RunSeconds(2.5);
    EXPECT_EQ(gm()._dia, 3);
    world.tank()->_holdFire = false;
    // Had the 2.5 s of held fire counted, more than one diamond would be gone here.
    world.RunSeconds(1.05);
    EXPECT_EQ(gm()._dia, 2);
}

TEST_F(TimerTest, BurstSwitchedOffKeepsTheRestOfItsSecond) {
    Burst(3);
    world.RunSeconds(0.5);
    gm()._isBurstMode = false;
    world.RunSeconds(3);
    // The partial second survives the pause: 0.5 s before it plus 0.55 s after it makes 1.05 s,
    // enough for one diamond.
    EXPECT_NEAR(gm().burstTimer(), 0.5f, 0.02f);
    gm()._isBurstMode = true;
    world.RunSeconds(0.55);
    EXPECT_EQ(gm()._dia, 2);
}

TEST_F(TimerTest, ANegativeDiamondAmountShowsAsZeroFromTheNextFrame) {
    gm().DecreaseResourceVolue(GameManager::ResourceType::Dia, 5);
    EXPECT_EQ(gm()._diaText->text, "-5");
    world.Frames(1);
    EXPECT_EQ(gm()._dia, 0);
    EXPECT_EQ(gm()._diaText->text, "0");
    // The clamp on the next frame corrects the count and the label but does not write to the
    // store, which keeps -5.
    EXPECT_EQ(world.store().GetString("count_dia"), "-5");
}

TEST_F(TimerTest, CoinDoublingEndsAtTheFirstFramePast180Seconds) {
    gm()._isDoubleCoin = true;
    gm()._doubleCoinTimer = 0;
    gm()._doubleCoinIcon->SetActive(true);
    world.ClearLog();
    // 0.25 has an exact binary form, so 720 steps add up to 180 without rounding. The limit is a
    // strict "greater than", so it takes the step to 180.25 to end the doubling and reset the
    // timer.
    world.Frames(720, 0.25f);  // exactly 180 s: not past it yet
    EXPECT_TRUE(gm()._isDoubleCoin);
    EXPECT_FLOAT_EQ(gm()._doubleCoinTimer, 180);
    EXPECT_TRUE(gm()._doubleCoinIcon->activeSelf());
    ASSERT_FALSE(world.log().empty());
    EXPECT_EQ(world.log().back().rfind("D ", 0), 0u);
    EXPECT_NEAR(std::stof(world.log().back().substr(2)), 180, 1e-3);  // the timer's value alone
    world.Frames(1, 0.25f);
    EXPECT_FALSE(gm()._isDoubleCoin);
    EXPECT_EQ(gm()._doubleCoinTimer, 0);
    EXPECT_FALSE(gm()._doubleCoinIcon->activeSelf());
}

int64_t AdReward(int level) {
    // Reading the reward from the game's own table keeps the expected sums right when the table's
    // amounts change.
    return DecimalText::ToInt64(AdLevelTable::Instance()->Find_level(std::to_string(level))->recv_dia.text()).value();
}

TEST_F(TimerTest, TheDiamondAdRewardIsUncappedAndCappedOnlyAtTheNextLoad) {
    const int64_t reward = AdReward(1);
    // With 10 or more the sum reaches at least 10000, above the 9999 cap; a smaller reward could
    // not show that the cap is skipped.
    ASSERT_GE(reward, 10);
    gm()._dia = 9990;
    gm().AdDiaUpgraed();
    EXPECT_EQ(gm()._dia, 9990 + reward);
    EXPECT_EQ(gm()._diaText->text, std::to_string(9990 + reward));
    EXPECT_EQ(world.store().GetString("count_dia"), std::to_string(9990 + reward));
    EXPECT_EQ(gm()._adsLevel2, 2);
    EXPECT_EQ(world.store().GetInt("adslevel2"), 2);
    world.Load();  // a restart
    EXPECT_EQ(world.gm()._dia, 9999);
    EXPECT_EQ(world.gm()._adsLevel2, 2);
}

TEST_F(TimerTest, TheDiamondAdRewardAtTheLastLevelPaysThatLevelAgain) {
    const int last = AdLevelTable::Instance()->NumRows();
    // The level is read while the scene loads, so it has to be in the store before Load.
    world.store().SetInt("adslevel2", last);
    world.Load();
    GameManager& gm = world.gm();
    gm.AdDiaUpgraed();
    gm.AdDiaUpgraed();
    EXPECT_EQ(gm._dia, 2 * AdReward(last));
    EXPECT_EQ(gm._adsLevel2, last);
    EXPECT_EQ(world.store().GetInt("adslevel2"), last);
}

TEST(GameManagerScene, LoadSceneReplacesTheSceneAndManagersAreFoundAfresh) {
    GameTestScene world;
    int builds = 0;
    // The hook runs once per build of the scene, so a count of 2 proves that the scene was really
    // built again.
    world.options.addObjects = [&builds](engine::Scene&) { ++builds; };
    world.Load();
    world.Frames(1);
    world.gm().LoadScene(GameScene::kIndex);  // the game scene loads itself again, as a restart does
    world.Frames(2);
    EXPECT_EQ(builds, 2);
    ASSERT_EQ(world.engine().activeScene()->buildIndex(), GameScene::kIndex);
    EXPECT_EQ(&world.gm().gameObject().scene(), world.engine().activeScene());
}

}  // namespace
