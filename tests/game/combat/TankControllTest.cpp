// The gun: automatic fire on the cool time, touches, the magazine and the reload, the
// shotgun, the dual shot, the clock rates, box collection and the two upgrades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/store/SettingsStore.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxController.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenSize.h"
#include "game/data/AchievementTable.h"
#include "game/data/DummyTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"
#include "tests/game/combat/CombatRig.h"

namespace {

using combattest::ActiveCopies;
using combattest::CombatRig;
using combattest::ShownIcons;

// One frame's length. Expected clock values are built as frames times kDt times rate, so two
// frames at rate 2 give 0.0667.
constexpr float kDt = 1.f / 60;
constexpr engine::Vec2 kEmptySpot = CombatRig::kEmptySpot;

// The table is keyed by the level as text. The result is dereferenced unchecked, so the level must
// have a row.
const TankTableRow& TankRow(int level) { return *TankTable::Instance()->Find_level(std::to_string(level)); }

int64_t Int(const std::string& cell) { return DecimalText::ToInt64(cell).value(); }

int Count(const std::vector<std::string>& sounds, const std::string& name) {
    return int(std::count(sounds.begin(), sounds.end(), name));
}

// A loaded first-run scene after its first frame (the tank has set itself up).
class TankTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    // Makes every test here also fail on an error line in the log, even where its own checks pass.
    void TearDown() override { EXPECT_EQ(r.Errors(), std::vector<std::string>{}); }
    void Start() {
        r.Load();
        // Comes after the load, which finds the animators anew, and before the first frame, so
        // that no "Fire" goes uncounted.
        r.CountFireTriggers();
        r.Frames(1);
    }
    // A restart on a save whose tank level is `level`.
    void StartAtLevel(int level) {
        // Written before Start(), because the load reads it. SetUp() has already loaded once, so
        // this is a second load on the same store and the rest of the save carries over.
        r.store().SetInt("lv_tank", level);
        Start();
    }
    TankControll& tank() { return *r.tank; }
    GameManager& gm() { return r.gm(); }
    CombatRig r;
};

TEST_F(TankTest, AFreshSaveFiresItsFirstShotWhenTheCoolTimeCompletes) {
    ASSERT_FLOAT_EQ(tank()._baseCoolTime, 1.5f);  // level 1: one shot a second at rate 1.5
    EXPECT_EQ(tank()._bullet, 6);
    EXPECT_EQ(ShownIcons(r.magazine), 6);
    // Runs up to game time 0.95, not for 0.95 s. A cool time of 1.5 at 1.5 per second completes at
    // 1.0, which the 0.1 s below then crosses.
    r.RunSeconds(0.95 - r.Now());  // the clock has run since the scene loaded
    EXPECT_EQ(ActiveCopies(r.shells1), 0);
    EXPECT_EQ(r.store().GetInt("tuto1"), 0);

    r.RunSeconds(0.1);
    EXPECT_EQ(ActiveCopies(r.shells1), 1);
    EXPECT_EQ(ActiveCopies(r.smoke), 1);
    EXPECT_EQ(r.store().GetInt("tuto1"), 1);
    EXPECT_TRUE(gm().tuto1->activeSelf());
    EXPECT_EQ(tank()._bullet, 5);
    EXPECT_EQ(ShownIcons(r.magazine), 5);
    EXPECT_EQ(r.tank1->currentStateName(), "1");  // one "Fire"
    EXPECT_EQ(Count(r.sounds(), "shot_0"), 2);    // the shell and the smoke each restart it
    EXPECT_FALSE(tank()._isCanFire);
}

TEST_F(TankTest, AShellLeavesTheMuzzleWithinFiveDegreesAndSmokeStraight) {
    r.Press(kEmptySpot);  // the shot's frame: the shell has not moved yet
    ASSERT_EQ(ActiveCopies(r.shells1), 1);
    // The first copy in the pool's list is the first one given out, so index 0 is the shell of
    // this shot.
    const engine::GameObject* shell = r.shells1->pooledObjects[0];
    const engine::GameObject* puff = r.smoke->pooledObjects[0];
    EXPECT_LE(std::abs(shell->transform().rotation()), 5.f);
    EXPECT_FLOAT_EQ(puff->transform().rotation(), 0.f);
    const engine::Transform& muzzle = tank().shootPos1->transform();
    // The muzzle gets a new random height, 0.065 give or take 0.01, for each object it sends out.
    // It now stands where the smoke left it, so the smoke can be compared in y, but the shell,
    // placed with an earlier draw, only in x.
    EXPECT_NEAR(muzzle.localPosition.y, 0.065f, 0.0101f);  // the smoke's draw came last
    EXPECT_NEAR(puff->transform().position().y, muzzle.position().y, 1e-5f);
    EXPECT_NEAR(shell->transform().position().x, muzzle.position().x, 1e-5f);
}

TEST_F(TankTest, ATouchFiresAtOnceOnlyWhenTheGunIsReady) {
    r.Tap(kEmptySpot);
    EXPECT_EQ(ActiveCopies(r.shells1), 1);
    EXPECT_TRUE(r.world.Logged("D 0:いまタッチした"));
    EXPECT_EQ(r.store().GetInt("tuto1"), 1);

    // Kept to show that a tap outside a reload adds nothing to the reload clock.
    const float reloadBefore = tank()._reloadTime;
    r.Tap(kEmptySpot);  // cool time still running: nothing happens to the gun
    EXPECT_EQ(ActiveCopies(r.shells1), 1);
    EXPECT_EQ(tank()._bullet, 5);
    EXPECT_EQ(tank()._reloadTime, reloadBefore);
    EXPECT_EQ(Count(r.sounds(), "reload_tap"), 0);
}

TEST_F(TankTest, WhileAPopUpIsOpenTouchesAreIgnoredButTheClockStillFires) {
    gm()._isShopPopUp = true;
    r.Tap(kEmptySpot);
    EXPECT_EQ(ActiveCopies(r.shells1), 0);
    EXPECT_FALSE(r.world.LoggedContaining("いまタッチした"));
    // Enough for a whole cool time of 1.0 s, so the automatic shot comes although the pop-up is
    // still open.
    r.RunSeconds(1.05);
    EXPECT_EQ(ActiveCopies(r.shells1), 1);
}

TEST_F(TankTest, AnEmptyMagazineReloadsTapsHurryItAndTheEndRefillsTheDisplay) {
    // With automatic fire off only the taps shoot, so the magazine count and the moment the reload
    // begins are exact.
    tank()._autoFire = false;
    tank()._bullet = 1;
    r.Tap(kEmptySpot);
    EXPECT_EQ(tank()._conditionCheck, TankControll::ConditionCheck::Reload);
    EXPECT_EQ(tank()._bullet, 6);          // counted full at once ...
    EXPECT_EQ(ShownIcons(r.magazine), 0);  // ... shown full only at the end
    EXPECT_TRUE(r.reloadUI->activeSelf());
    EXPECT_TRUE(r.reloadImage->activeSelf());
    EXPECT_EQ(r.store().GetInt("tuto2"), 1);
    EXPECT_TRUE(gm().tuto2->activeSelf());
    // A tap runs two frames and both already count towards the reload: 2 x 1/60 x 2 = 0.067.
    EXPECT_NEAR(tank()._reloadTime, 2 * kDt * 2, 1e-5f);

    const float before = tank()._reloadTime;
    r.Tap(kEmptySpot);  // reload rate 2, two frames, plus the tap
    // The second tap brings 0.3 for itself and 0.067 for its two frames, so the clock stands at
    // about 0.43.
    EXPECT_NEAR(tank()._reloadTime, before + 0.3f + 2 * kDt * 2, 1e-5f);
    EXPECT_EQ(r.sounds().back(), "reload_tap");
    EXPECT_EQ(ActiveCopies(r.shells1), 1);  // no shot during a reload
    EXPECT_NEAR(r.gauge->fillAmount, tank()._reloadTime / 4.f, 1e-6f);

    // 4.0 of progress at 2 per second, 0.3 of it tapped: ends about 1.85 s after it began.
    r.RunSeconds(1.6);
    // From 0.43, 1.6 s at rate 2 adds 3.2 and reaches 3.63, short of 4.0. The next 0.25 s adds 0.5
    // and passes it.
    EXPECT_EQ(tank()._conditionCheck, TankControll::ConditionCheck::Reload);
    EXPECT_EQ(Count(r.sounds(), "reload_done"), 0);
    r.RunSeconds(0.25);
    EXPECT_EQ(tank()._conditionCheck, TankControll::ConditionCheck::Shoot);
    EXPECT_EQ(Count(r.sounds(), "reload_done"), 1);
    EXPECT_EQ(ShownIcons(r.magazine), 6);
    EXPECT_FALSE(r.reloadUI->activeSelf());
    EXPECT_FALSE(r.reloadImage->activeSelf());

    tank()._reloadTime = 0.5f;  // in Shoot a tap leaves the reload clock alone
    tank().Reload();
    EXPECT_EQ(tank()._reloadTime, 0.5f);
}

TEST_F(TankTest, AShotgunShotWithOneShellLeftFiresTwoShellsAndReloads) {
    StartAtLevel(181);
    // Guards the premise: if the table no longer gave this level the shotgun, the test would stop
    // here instead of failing further down for no clear reason.
    ASSERT_EQ(TankRow(181).shotgunfire.text(), "1");
    // The shot costs two shells however few are left, so the count goes 1 - 2 = -1. The display
    // gets that value and shows nothing, while the magazine itself is counted full as the reload
    // starts.
    tank()._bullet = 1;
    r.Tap(kEmptySpot);
    EXPECT_EQ(ActiveCopies(r.shells2), 2);
    EXPECT_EQ(ActiveCopies(r.smoke), 2);
    EXPECT_EQ(r.tank1->currentStateName(), "1");  // one "Fire" for both shells
    EXPECT_EQ(ShownIcons(r.magazine), 0);         // told -1
    EXPECT_EQ(tank()._bullet, tank()._baseBullet);
    EXPECT_EQ(tank()._conditionCheck, TankControll::ConditionCheck::Reload);
}

TEST_F(TankTest, TheDualShotFiresTheSecondTankATenthLaterUnlessSwitchedOff) {
    tank()._autoFire = false;
    tank().DualShotControll(true);
    EXPECT_TRUE(r.tank2->gameObject().activeSelf());
    r.Tap(kEmptySpot);  // two frames
    // The tap's two frames and 0.05 s make about 0.08 s, still short of the tenth; the 0.03 s
    // after the check passes it.
    r.RunSeconds(0.05);
    EXPECT_EQ(ActiveCopies(r.shells1), 1);
    r.RunSeconds(0.03);
    EXPECT_EQ(ActiveCopies(r.shells1), 2);
    EXPECT_EQ(r.tank2->currentStateName(), "1");
    EXPECT_EQ(tank()._bullet, 5);  // the second tank takes no shell of the magazine
    EXPECT_NEAR(r.shells1->pooledObjects[1]->transform().position().x, tank().shootPos2->transform().position().x,
                1e-5f);

    // Forced, because the cool time of the first shot is still running and the tap would otherwise
    // do nothing.
    tank()._isCanFire = true;
    r.Tap(kEmptySpot);
    tank().DualShotControll(false);
    EXPECT_FALSE(r.tank2->gameObject().activeSelf());
    r.RunSeconds(0.2);
    // Two shells from the first round and one from this tap; a fourth would mean that the second
    // tank fired after it was switched off.
    EXPECT_EQ(ActiveCopies(r.shells1), 3);  // the pending second shot was cancelled
}

TEST_F(TankTest, TheClockRatesFollowRapidShotAndTheCoolTimeAndReloadCards) {
    struct Case {
        bool rapid;
        int card;  // owned at stored level 3 (card level 2: +10 %), or -1
        float coolRate, reloadRate;
    };
    // The rates add up: rapid shot adds 2 to both clocks, and a 10 % card adds a flat 0.1 to one
    // of them. Cards 8 and 11 act on the cool time and card 5 on the reload, so rapid with card 11
    // gives 1.5 + 2 + 0.1 = 3.6 and leaves the reload at 4.
    const Case cases[] = {
        {false, -1, 1.5f, 2.f}, {true, -1, 3.5f, 4.f},  {false, 8, 1.6f, 2.f},
        {true, 11, 3.6f, 4.f},  {false, 5, 1.5f, 2.1f},
    };
    BossButtonControll& boss = *BossButtonControll::Instance();
    tank()._autoFire = false;
    for (const Case& c : cases) {
        SCOPED_TRACE("rapid " + std::to_string(c.rapid) + " card " + std::to_string(c.card));
        gm()._isRapidshot = c.rapid;
        // Cleared for each case so that only the card named by the case is owned.
        std::fill(boss.cardState.begin(), boss.cardState.end(), 0);
        std::fill(boss.bossLv.begin(), boss.bossLv.end(), 1);
        if (c.card >= 0) {
            boss.cardState[size_t(c.card)] = 1;
            boss.bossLv[size_t(c.card)] = 3;
        }
        // The reload clock advances only in this state, and the cool time runs on during a reload,
        // so one frame measures both rates.
        tank()._conditionCheck = TankControll::ConditionCheck::Reload;
        tank()._coolTime = 0;
        tank()._reloadTime = 0;
        // Far above what a frame can add, so the reload cannot finish and disturb the reading.
        tank()._basereloadTime = 100;
        r.Frames(1);
        EXPECT_NEAR(tank()._coolTime, kDt * c.coolRate, 1e-6f);
        EXPECT_NEAR(tank()._reloadTime, kDt * c.reloadRate, 1e-6f);
    }
}

TEST_F(TankTest, ATouchCollectsEveryBoxUnderItAndNothingElse) {
    std::vector<engine::GameObject*> boxes;
    engine::GameObject* plain = nullptr;
    // The scene that SetUp() loaded lacks these objects, so Start() below loads again with them.
    // The list is cleared first because the function runs on each load and pointers from an
    // earlier scene must not stay in it.
    r.addObjects = [&](engine::Scene& scene) {
        boxes.clear();
        for (const char* name : {"BoxA", "BoxB"}) {
            engine::GameObject& box = scene.CreateObject(name);
            box.SetTag("box");
            box.transform().localPosition = {0, 2, 0};
            box.AddComponent<engine::BoxCollider2D>();
            // Speed 0 keeps the boxes on the tapped point. Both boxes and the untagged object
            // share one position, so a single touch hits all three.
            box.AddComponent<BoxController>().speed = 0;
            boxes.push_back(&box);
        }
        plain = &scene.CreateObject("NotABox");
        plain->transform().localPosition = {0, 2, 0};
        plain->AddComponent<engine::BoxCollider2D>();
    };
    Start();
    const int64_t coins = gm()._coin;
    // Set only for the first tap: the same spot is tapped again once the flag is down, which shows
    // that the pop-up alone protected the boxes.
    gm()._isShopPopUp = true;  // an open pop-up keeps the boxes
    r.TapWorld(0, 2);
    EXPECT_TRUE(boxes[0]->activeSelf());
    gm()._isShopPopUp = false;

    r.TapWorld(0, 2);
    EXPECT_FALSE(boxes[0]->activeSelf());
    EXPECT_FALSE(boxes[1]->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(tank().target, plain);  // the last hit, box or not
    EXPECT_EQ(Count(r.sounds(), "box_collect"), 2);
    // Each box pays the coin base of target level 1 (no cards) and shows it in a pickup.
    const int64_t base = Int(DummyTable::Instance()->Find_level("1")->maxcnt_coin.text());
    EXPECT_EQ(gm()._coin, coins + 2 * base);
    EXPECT_EQ(ActiveCopies(r.coinPickups), 2);
}

// ---------------------------------------------------------------- upgrades

TEST_F(TankTest, ATankUpgradeSpendsTheExactPriceAndRecomputesFromTheNextRow) {
    // A row's price is the cost of reaching its level, so at level 1 the tank shows the price of
    // row 2, and after the upgrade that of row 3.
    const int64_t price = Int(TankRow(2).price.text());
    ASSERT_EQ(tank()._costUpgrade, price);
    // One coin short must change neither level nor coins; the exact price below is enough and
    // leaves 0.
    gm()._coin = price - 1;
    tank().Upgreade("tank");
    EXPECT_EQ(gm()._lvTank, 1);
    EXPECT_EQ(gm()._coin, price - 1);

    gm()._coin = price;
    tank().Upgreade("tank");
    EXPECT_EQ(gm()._lvTank, 2);
    EXPECT_EQ(gm()._coin, 0);
    EXPECT_EQ(r.store().GetInt("lv_tank"), 2);
    // The coin count is saved as text, unlike the level, which is saved as an integer.
    EXPECT_EQ(r.store().GetString("count_coin"), "0");
    EXPECT_EQ(tank()._costUpgrade, Int(TankRow(3).price.text()));
    EXPECT_FLOAT_EQ(tank()._baseCoolTime, 1.49f);
}

TEST_F(TankTest, ACriticalUpgradeSpendsItsPriceAndStoresTheLevel) {
    const SkillTable& skills = *SkillTable::Instance();
    // The price comes from the skill table and follows the same rule as the tank's: the row of the
    // next level holds the cost.
    const int64_t price = Int(skills.Find_level("2")->price_critial.text());
    ASSERT_EQ(tank()._costUpgradeCri, price);
    gm()._coin = price;
    tank().Upgreade("critical");
    EXPECT_EQ(gm()._lvCri, 2);
    // The two upgrades keep separate levels, so the tank's must stay where it was.
    EXPECT_EQ(gm()._lvTank, 1);
    EXPECT_EQ(gm()._coin, 0);
    EXPECT_EQ(r.store().GetInt("lv_critical"), 2);
    EXPECT_EQ(tank()._costUpgradeCri, Int(skills.Find_level("3")->price_critial.text()));
}

TEST_F(TankTest, AtTheLevelCapAnUpgradeChangesNothingWhateverTheCoins) {
    // Takes the row count as the highest level, which holds as long as the levels run from 1
    // without gaps.
    const int lastTank = TankTable::Instance()->NumRows();
    const int maxCri = int(Int(AchievementTable::Instance()->Find_level("0")->max_critical.text()));
    // Has to be saved before StartAtLevel(), whose load reads both levels.
    r.store().SetInt("lv_critical", maxCri);
    StartAtLevel(lastTank);
    const int64_t costTank = tank()._costUpgrade;
    const int64_t costCri = tank()._costUpgradeCri;
    // With the largest amount of coins a refusal can come only from the cap, not from the price.
    gm()._coin = GameManager::kMaxCoin;
    for (const char* name : {"tank", "critical"}) {
        SCOPED_TRACE(name);
        tank().Upgreade(name);
        EXPECT_EQ(gm()._lvTank, lastTank);
        EXPECT_EQ(gm()._lvCri, maxCri);
        EXPECT_EQ(gm()._coin, GameManager::kMaxCoin);
        EXPECT_EQ(r.store().GetInt("lv_tank"), lastTank);
        EXPECT_EQ(r.store().GetInt("lv_critical"), maxCri);
    }
    EXPECT_EQ(tank()._costUpgrade, costTank);
    EXPECT_EQ(tank()._costUpgradeCri, costCri);
    // TearDown: no error line, so no row beyond the last was looked up
}

TEST_F(TankTest, Level121OpensTheFirstBossAndSwitchesShellPools) {
    // One level below the switch, so that the upgrade itself, not the load, has to open the boss
    // and change the pool.
    StartAtLevel(120);
    BossButtonControll& boss = *BossButtonControll::Instance();
    ASSERT_EQ(boss.bossState[0], 0);
    gm()._coin = tank()._costUpgrade;
    tank().Upgreade("tank");
    EXPECT_EQ(boss.bossState[0], 1);
    EXPECT_EQ(r.store().GetInt("bossState0"), 1);
    // Makes the gun ready whatever its cool time, so the tap surely fires and shows which pool the
    // shell comes from.
    tank()._isCanFire = true;
    r.Tap(kEmptySpot);
    EXPECT_EQ(ActiveCopies(r.shells1), 0);
    EXPECT_EQ(ActiveCopies(r.shells2), 1);
}

TEST_F(TankTest, TheCameraFollowsTheTankLevelAtSetUpAndAfterAnUpgrade) {
    StartAtLevel(54);
    EXPECT_FLOAT_EQ(r.camera->orthographicSize, ScreenSize::CamSizeFor(54));
    // Exactly the price of one level, so the tank goes from 54 to 55.
    gm()._coin = tank()._costUpgrade;
    tank().Upgreade("tank");
    EXPECT_FLOAT_EQ(r.camera->orthographicSize, ScreenSize::CamSizeFor(55));
    // Guards the test itself: if both levels had the same size, the checks above would pass
    // without the camera ever being updated.
    EXPECT_NE(ScreenSize::CamSizeFor(54), ScreenSize::CamSizeFor(55));
}

TEST_F(TankTest, Level16RevealsTheBurstButtonAndItsHintOnce) {
    StartAtLevel(15);
    EXPECT_FALSE(r.burstFire->activeSelf());
    // Enough for both upgrades of this test, to 16 and then to 17.
    gm()._coin = GameManager::kMaxCoin;
    tank().Upgreade("tank");
    EXPECT_TRUE(r.burstFire->activeSelf());
    EXPECT_TRUE(gm().tuto3->activeSelf());
    EXPECT_EQ(r.store().GetInt("tuto3"), 1);

    // Both are hidden by hand so that the next upgrade shows what it switches on again: the button
    // comes back, while the hint stays away because tuto3 is already saved as 1.
    r.burstFire->SetActive(false);
    gm().tuto3->SetActive(false);
    tank().Upgreade("tank");
    EXPECT_TRUE(r.burstFire->activeSelf());
    EXPECT_FALSE(gm().tuto3->activeSelf());
}

}  // namespace
