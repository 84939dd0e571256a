// A boss battle through the game scene: the challenge button switches the screen into
// battle and starts the 60-second clock; running out of time loses, the boss target's
// fall wins (the reward panel 1.5 s later); the defeat panel's button returns to normal
// play; the rest that follows every fight ends on the wall clock five minutes later.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossTime.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/core/TankCommon.h"
#include "game/heli/HeliControll.h"
#include "game/ui/BGscroll.h"
#include "platform/null/NullAudio.h"
#include "tests/game/boss/BossScene.h"

namespace {

class BossBattleTest : public bosstest::BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        ReachFirstBoss();
        tank = TankControll::Instance();
        bossTarget = Object("BossTarget")->GetComponent<TargetContorller>();
        ASSERT_TRUE(tank && bossTarget);
    }
    void Challenge(int index) {
        ASSERT_TRUE(Press("BossButton"));
        ASSERT_TRUE(Press("BossEntry" + std::to_string(index) + "ChallengeButton"));
    }
    // A gunship bought (level 3) or not, in the save as in the game.
    void SetGunship(int level) {
        world.store().SetInt("lv_heli", level);
        world.gm()._lvHeli = level;
        if (level > 0) HeliControll::Instance()->SetWeapon();
    }
    bool GunArmed() { return HeliControll::Instance()->_gun->activeSelf(); }
    std::string AmmoPosition() {
        const engine::Vec2 p = Object("Magazine")->GetComponent<engine::RectTransform>()->anchoredPosition;
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    const std::string& LastSound() { return world.audio().playLog().back(); }

    TankControll* tank = nullptr;
    TargetContorller* bossTarget = nullptr;
};

TEST_F(BossBattleTest, TheChallengeButtonSwitchesTheScreenIntoBattle) {
    NewObjectPoolerScript* boxes = Object("CoinBoxPool")->GetComponent<NewObjectPoolerScript>();
    engine::GameObject* box = boxes->GetPooledObject();
    box->SetActive(true);

    Challenge(0);
    EXPECT_TRUE(boss->_inBattle);
    EXPECT_EQ(boss->_time, 60);
    EXPECT_FALSE(Shown("BossPopup"));
    EXPECT_FALSE(Shown("Target"));
    EXPECT_TRUE(Shown("BossTarget"));
    EXPECT_TRUE(Shown("BossHpBar"));
    EXPECT_FALSE(Shown("LowerButtons"));
    EXPECT_TRUE(Shown("BlindCover"));
    EXPECT_EQ(AmmoPosition(), "0,170");
    EXPECT_TRUE(Object("Ground")->GetComponent<BGscroll>()->_doScroll);
    EXPECT_EQ(LastSound(), "music_boss");
    EXPECT_FALSE(box->activeSelf()) << "the pools are cleared";
    EXPECT_FALSE(world.gm()._isShopPopUp);
    EXPECT_EQ(bossTarget->bossIndex, 0);
    EXPECT_EQ(bossTarget->_hp, 153000);  // boss 1, level 1

    world.Frames(1);
    EXPECT_EQ(Text("BossTimeText"), "60");
    world.RunSeconds(10.6);
    EXPECT_EQ(Text("BossTimeText"), "49");  // 49.38 rounds to 49
}

// With and without a gunship: the defeat holds fire and, only with one, switches its
// weapons off; leaving the defeat panel re-arms them only then.
TEST_F(BossBattleTest, RunningOutOfTimeLosesAndTheDefeatPanelLeadsBackToNormalPlay) {
    for (int heli : {0, 3}) {
        SCOPED_TRACE("lv_heli " + std::to_string(heli));
        world.store().SetString("beforeTime0", "");  // the last round's rest
        SetUp();
        SetGunship(heli);
        Challenge(0);
        world.RunSeconds(59.9);
        ASSERT_TRUE(boss->_inBattle);
        EXPECT_EQ(Text("BossTimeText"), "00");
        EXPECT_EQ(GunArmed(), heli > 0);
        world.Frames(10);

        EXPECT_FALSE(boss->_inBattle);
        EXPECT_EQ(Text("BossTimeText"), "");
        EXPECT_EQ(LastSound(), "boss_lost");
        EXPECT_TRUE(Shown("FailedPanel"));
        EXPECT_TRUE(tank->_holdFire);
        EXPECT_FALSE(GunArmed());
        EXPECT_FALSE(boss->canChallenge[0]);
        EXPECT_EQ(BossTime::Decode(world.engine(), world.store().GetString("beforeTime0")),
                  world.system().NowLocalTicks() + BossTime::kRestTicks);
        EXPECT_EQ(boss->bossState[1], 0) << "a defeat opens nothing";

        // Card 0 won meanwhile: its extra shells count from the return on.
        boss->cardState[0] = 1;
        boss->bossLv[0] = 2;
        ASSERT_TRUE(Press("FailedOkButton"));
        EXPECT_FALSE(Shown("FailedPanel"));
        EXPECT_TRUE(Shown("Target"));
        EXPECT_FALSE(Shown("BossTarget"));
        EXPECT_FALSE(Shown("BossHpBar"));
        EXPECT_TRUE(Shown("LowerButtons"));
        EXPECT_EQ(AmmoPosition(), "0,266");
        EXPECT_FALSE(Object("Ground")->GetComponent<BGscroll>()->_doScroll);
        EXPECT_EQ(LastSound(), "music_normal");
        EXPECT_FALSE(tank->_holdFire);
        EXPECT_EQ(tank->_bulletBoost, TankCommon::CardPairInt(CardPair::TankMagazine()));
        EXPECT_GT(tank->_bulletBoost, 0);
        EXPECT_EQ(GunArmed(), heli > 0);
    }
}

TEST_F(BossBattleTest, TheBossTargetsFallWinsAndOpensTheRewardPanelAfterOneAndAHalfSeconds) {
    SetGunship(3);
    Challenge(0);
    world.RunSeconds(5);
    bossTarget->_hp = 10;
    bossTarget->GetDamage(50);

    EXPECT_FALSE(boss->_inBattle);
    EXPECT_TRUE(world.gm()._isShopPopUp);
    EXPECT_TRUE(tank->_holdFire);
    EXPECT_FALSE(GunArmed());
    EXPECT_EQ(boss->_cardIndex, 0);
    EXPECT_EQ(boss->_cardLv, 1);
    EXPECT_EQ(boss->bossState[1], 1) << "the next boss opens";
    EXPECT_FALSE(boss->canChallenge[0]);
    world.RunSeconds(1.4);
    EXPECT_FALSE(Shown("RewardPanel"));
    world.RunSeconds(0.2);
    EXPECT_TRUE(Shown("RewardPanel"));
    world.RunSeconds(70);
    EXPECT_FALSE(Shown("FailedPanel")) << "the stopped clock loses nothing";

    boss->EndBossBattle();
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_FALSE(tank->_holdFire);
    EXPECT_TRUE(GunArmed());
}

// Tank level 132 against boss 3 is a close race: the boss falls near the end of the clock,
// so with some seeds a shell is still in flight when time is up. Over many seeded battles
// lost on time, nothing after the defeat touches the boss, wins the battle or stores a
// second ending.
TEST_F(BossBattleTest, BattlesLostOnTimeAreNeverWonByShellsStillInFlight) {
    int lost = 0, shellsInFlight = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        world.store().SetInt("lv_tank", 132);
        world.store().SetString("beforeTime2", "");
        SetUp();
        boss->ChangeState(2);
        world.engine().random().Seed(seed);
        Challenge(2);
        while (boss->_inBattle) world.Frames(1);
        if (!Shown("FailedPanel")) continue;  // won in time
        ++lost;
        for (const char* shells : {"ShellPool", "ShellPool2"})
            if (engine::GameObject* pool = Object(shells))
                for (auto* copy : pool->GetComponent<NewObjectPoolerScript>()->pooledObjects)
                    shellsInFlight += copy->activeSelf();
        const int64_t hp = bossTarget->_hp;
        const std::string restEnd = world.store().GetString("beforeTime2");
        world.RunSeconds(3);
        EXPECT_EQ(bossTarget->_hp, hp);
        EXPECT_NE(bossTarget->_animation->currentStateName(), "Target_Destroy");
        EXPECT_FALSE(Shown("RewardPanel"));
        EXPECT_TRUE(Shown("FailedPanel"));
        EXPECT_EQ(boss->bossState[3], 0);
        EXPECT_EQ(world.store().GetInt("bossState3"), 0);
        EXPECT_EQ(world.store().GetString("beforeTime2"), restEnd);
    }
    EXPECT_GE(lost, 10);
    EXPECT_GT(shellsInFlight, 0) << "no battle had a shell in flight at its end";
}

// The rest runs on the wall clock (the null clock does not follow game time).
TEST_F(BossBattleTest, ARestCountsDownAndEndsFiveMinutesLaterOnTheMovedWallClock) {
    boss->SaveTime(0);
    boss->ChallengeStateChange(0);
    ASSERT_TRUE(Press("BossButton"));
    struct Step {
        double move;
        const char* shown;
    };
    const Step steps[] = {
        {0, "05:00 Left"},
        {0.3, "04:59 Left"},    // 4:59.7 left
        {-120, "05:00 Left"},   // the clock moved back: the rest still ends within five minutes
        {299.9, "00:00 Left"},  // 0.1 s left
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        world.system().MoveClock(s.move);
        world.Frames(1);
        EXPECT_EQ(Text("BossEntry0State"), s.shown);
        EXPECT_FALSE(boss->canChallenge[0]);
        EXPECT_FALSE(Shown("BossEntry0ChallengeButton"));
        EXPECT_TRUE(Shown("BossEntry0AdButton"));
    }
    world.system().MoveClock(0.1);  // exactly the stored end
    world.Frames(1);
    EXPECT_TRUE(boss->canChallenge[0]);
    EXPECT_EQ(Text("BossEntry0State"), "Can challenge");
    EXPECT_TRUE(Shown("BossEntry0ChallengeButton"));
    EXPECT_FALSE(Shown("BossEntry0AdButton"));
}

// The countdown reads the store as it is at each frame: a script's or an import's write
// of the stored end, a change of time zone or a stored text that is not a time all show at
// the next frame.
TEST_F(BossBattleTest, ARestFollowsTheStoreAndTheTimeZoneAtEveryFrame) {
    boss->SaveTime(0);
    boss->ChallengeStateChange(0);
    ASSERT_TRUE(Press("BossButton"));
    world.Frames(1);
    EXPECT_EQ(Text("BossEntry0State"), "05:00 Left");
    const int64_t now = world.system().NowLocalTicks();
    world.store().SetString("beforeTime0", BossTime::Encode(world.engine(), now + 120 * BossTime::kTicksPerSecond));
    world.Frames(1);
    EXPECT_EQ(Text("BossEntry0State"), "02:00 Left");
    world.system().SetUtcOffsetTicks(-60 * BossTime::kTicksPerSecond);  // stored in UTC: ends a minute earlier here
    world.Frames(1);
    EXPECT_EQ(Text("BossEntry0State"), "01:00 Left");
    world.store().SetString("beforeTime0", "tomorrow");
    world.Frames(1);
    EXPECT_TRUE(boss->canChallenge[0]);
    EXPECT_EQ(Text("BossEntry0State"), "Can challenge");
}

// A stored end of rest more than five minutes ahead, found in play or at load, counts as
// five minutes from now and is written back in the stored form; one within five minutes
// is kept as stored.
TEST_F(BossBattleTest, ARestNeverEndsLaterThanFiveMinutesFromNow) {
    struct Case {
        int64_t aheadSeconds;
        const char* shown;
        int64_t storedAhead;  // seconds from now in the store afterwards
    };
    const Case cases[] = {
        {3 * 86400, "05:00 Left", 300}, {3600 + 2 * 60 + 3, "05:00 Left", 300},
        {301, "05:00 Left", 300},       {300, "05:00 Left", 300},
        {299, "04:59 Left", 299},
    };
    for (bool atLoad : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(atLoad ? "at load, " : "in play, ") + std::to_string(c.aheadSeconds) + " s ahead");
            const int64_t now = world.system().NowLocalTicks();
            world.store().SetString("beforeTime0",
                                    BossTime::Encode(world.engine(), now + c.aheadSeconds * BossTime::kTicksPerSecond));
            if (atLoad) {
                world.LoadRealGameScene();
                Press("TitleTapButton");
                boss = BossButtonControll::Instance();
                ReachFirstBoss();
            } else {
                boss->ChallengeStateChange(0);
            }
            EXPECT_FALSE(boss->canChallenge[0]);
            ASSERT_TRUE(Press("BossButton"));
            world.Frames(1);
            EXPECT_EQ(Text("BossEntry0State"), c.shown);
            EXPECT_EQ(BossTime::Decode(world.engine(), world.store().GetString("beforeTime0")),
                      now + c.storedAhead * BossTime::kTicksPerSecond);
            ASSERT_TRUE(Press("BossCloseButton"));
        }
    }
}

}  // namespace
