// The boss fight's beginning, last seconds and endings, as the game scene shows them:
// presentation only, inside the fight's own timings (the reward panel still opens 1.5 s
// after the victory, the defeat panel at once).
#include <algorithm>
#include <string>

#include "game/boss/BossBattleShow.h"
#include "game/combat/TargetContorller.h"
#include "game/core/SoundPlayer.h"
#include "platform/null/NullAudio.h"
#include "tests/game/boss/BossScene.h"

namespace {

class BossBattleShowTest : public bosstest::BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        ReachFirstBoss();
        show = Object("BossBattleShow")->GetComponent<BossBattleShow>();
        bossTarget = Object("BossTarget")->GetComponent<TargetContorller>();
        ASSERT_TRUE(show && bossTarget);
        ASSERT_TRUE(Press("BossButton"));
        ASSERT_TRUE(Press("BossEntry0ChallengeButton"));
        world.Frames(1);
    }
    long Ticks() {
        const auto& log = world.audio().playLog();
        return std::count(log.begin(), log.end(), "reload_tap");
    }

    BossBattleShow* show = nullptr;
    TargetContorller* bossTarget = nullptr;
};

TEST_F(BossBattleShowTest, TheFightOpensWithTheBossNameAndTheFullClockThenClearsTheField) {
    EXPECT_EQ(show->moment(), BossBattleShow::Moment::Begin);
    EXPECT_TRUE(Shown("BossBanner"));
    EXPECT_EQ(Text("BossBannerTitle"), Text("BossHpBarText"));
    EXPECT_EQ(Text("BossBannerTitle"), "Blob King");
    EXPECT_EQ(Text("BossBannerTime"), "60");
    EXPECT_TRUE(Shown("BossTimeIcon"));
    world.RunSeconds(BossBattleShow::kBannerSeconds + 0.05);
    EXPECT_FALSE(Shown("BossBanner"));
    EXPECT_TRUE(boss->_inBattle) << "the announcement does not hold the clock";
}

// Calm to eleven, red and ticking once a second from ten; the tick keeps to the effects switch.
TEST_F(BossBattleShowTest, TheLastTenSecondsTurnTheClockRedAndTickEachSecond) {
    world.RunSeconds(48.4);  // 11.58 s left shows 12
    EXPECT_FALSE(show->urgentClock());
    EXPECT_EQ(Label("BossTimeText").color, show->calm);
    world.audio().ClearLog();
    world.RunSeconds(1.2);  // 10.38 s left shows 10
    EXPECT_TRUE(show->urgentClock());
    EXPECT_EQ(Label("BossTimeText").color, show->urgent);
    EXPECT_EQ(Ticks(), 1);
    SoundPlayer::Instance()->_isSoundMute = true;
    world.RunSeconds(2);
    EXPECT_EQ(Ticks(), 1) << "no tick with the effects off";
    SoundPlayer::Instance()->_isSoundMute = false;
    world.RunSeconds(20);  // to the end of the clock: 8 ... 1 tick, 0 does not
    EXPECT_EQ(Ticks(), 8);
    EXPECT_TRUE(Shown("FailedPanel"));
    EXPECT_EQ(show->moment(), BossBattleShow::Moment::TimeUp);
    EXPECT_TRUE(Shown("FailedPanelStamp"));
    EXPECT_EQ(Text("FailedPanelStampText"), "TIME UP!");
    EXPECT_FALSE(Shown("BossTimeIcon")) << "the clock is emptied, its icon goes with it";
}

// The burst and the banner play out while the reward panel waits its 1.5 s.
TEST_F(BossBattleShowTest, AVictoryBurstsAtTheBossAndBannersBeforeTheRewardPanelOpens) {
    world.RunSeconds(3);
    bossTarget->_hp = 10;
    bossTarget->GetDamage(50);
    world.Frames(1);
    EXPECT_EQ(show->moment(), BossBattleShow::Moment::Victory);
    EXPECT_EQ(Text("BossBannerTitle"), "VICTORY!");
    EXPECT_EQ(Text("BossBannerTime"), "");
    EXPECT_TRUE(Shown("BossBurst"));
    EXPECT_FALSE(Shown("FailedPanelStamp"));
    world.RunSeconds(1.42);
    EXPECT_FALSE(Shown("BossBanner"));
    EXPECT_FALSE(Shown("RewardPanel"));
    world.RunSeconds(0.2);
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("BossBurst"));
}

}  // namespace
