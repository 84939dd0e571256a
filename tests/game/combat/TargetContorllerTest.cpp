// The target: coins per hit, the doubling period, death, refill and boxes, the boss's
// strength, victory and the hits it then ignores, the target upgrade, and the two sprite
// selectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/BossTime.h"
#include "game/combat/DamageControll.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/BossTable.h"
#include "game/data/DummyTable.h"
#include "tests/game/combat/CombatRig.h"

namespace {

using combattest::ActiveCopies;
using combattest::CombatRig;

// Table cells hold text, so expected values are parsed from the same rows the game is checked
// against; retuning a table then needs no change in these tests. The result is unwrapped without a
// check, so the cell must hold a whole number.
int64_t Int(const std::string& cell) { return DecimalText::ToInt64(cell).value(); }

// Levels count from 1, as the row keys do. The found row is dereferenced at once, so the level
// must exist and the tables must be loaded, which means calling this after Start().
const DummyTableRow& Invader(int level) { return *DummyTable::Instance()->Find_level(std::to_string(level)); }

class TargetTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    // Holds for each test of this class: an error line logged anywhere during the run fails it,
    // even when its own expectations pass.
    void TearDown() override { EXPECT_EQ(r.Errors(), std::vector<std::string>{}); }
    // SetUp calls this for an ordinary start. A test that needs another stored level writes it to
    // the store and calls this again, because levels are read while the scene loads.
    void Start() {
        r.Load();
        r.Frames(1);
        r.tank->_holdFire = true;  // no shells of the tank's own
    }
    // A box comes from the coin pool or the diamond pool, so only the sum of both is comparable
    // with the table's box count.
    int PlacedBoxes() const { return ActiveCopies(r.coinBoxes) + ActiveCopies(r.diaBoxes); }
    // Returns the number carried by the first active copy in the pool, or -1 when no copy is
    // active. With two numbers on screen the later one would be missed, so callers keep one active
    // at a time.
    static int ShownNumber(const NewObjectPoolerScript* pool) {
        for (const engine::GameObject* copy : pool->pooledObjects)
            if (copy->activeSelf()) return copy->GetComponent<DamageControll>()->_coin;
        return -1;
    }
    // Reads the rig's pointer at the time of the call, so a test that reloads the scene with
    // Start() needs no new reference of its own.
    TargetContorller& enemy() { return *r.enemy; }
    TargetContorller& boss() { return *r.boss; }
    CombatRig r;
};

TEST_F(TargetTest, EveryHitPaysItsDamageDoubledOnlyForShellsInTheDoublingPeriod) {
    struct Case {
        bool doubling, gunship;
        int64_t paid;
        int shown;
    };
    // A hit of 5 pays and shows 10 when a tank shell lands in the doubling period. The same hit
    // from the gunship stays at 5 in both columns, doubling or not.
    const Case cases[] = {{false, false, 5, 5}, {true, false, 10, 10}, {false, true, 5, 5}, {true, true, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("doubling " + std::to_string(c.doubling) + " gunship " + std::to_string(c.gunship));
        r.gm()._isDoubleCoin = c.doubling;
        // Puts the target back to full strength. The hit points expected below are the full value
        // less 5 in all four cases, which would drift by 5 a case without this.
        enemy().Auth();
        const int64_t coins = r.gm()._coin;
        if (c.gunship) {
            enemy().HeliGetDamage(5);
            enemy().HeliShowDamage(enemy()._damageFX1, 5);
        } else {
            enemy().GetDamage(5);
            enemy().ShowDamage(enemy()._damageFX1, 5);
        }
        EXPECT_EQ(r.gm()._coin, coins + c.paid);
        EXPECT_EQ(r.store().GetString("count_coin"), std::to_string(coins + c.paid));
        EXPECT_EQ(enemy()._hp, Int(Invader(1).maxhp.text()) - 5);
        // The bar is a share of the level's full hit points: with 100 of them, a hit of 5 would
        // leave 0.95. The float cast avoids an integer division that would give 0.
        EXPECT_FLOAT_EQ(enemy()._hpImage->fillAmount, 1 - 5.f / float(enemy()._maxHpByLv));
        EXPECT_EQ(ShownNumber(enemy()._damageFX1), c.shown);
        const engine::GameObject* number = enemy()._damageFX1->pooledObjects[0];
        EXPECT_EQ(number->transform().position().y, 1);
        EXPECT_EQ(number->transform().position().z, -1);
        // Height and depth are exact, but x is held only to a band 0.2 wide. The gunship's band
        // starts 0.1 further left than the tank's, so the two overlap between 1.8 and 1.9.
        EXPECT_GE(number->transform().position().x, c.gunship ? 1.7f : 1.8f);
        EXPECT_LE(number->transform().position().x, c.gunship ? 1.9f : 2.0f);
        // Puts the shown number away. The next case reads pooledObjects[0] and the first active
        // copy, and both must mean that case's own number.
        enemy()._damageFX1->NotifyCationGoTitle();
    }
}

TEST_F(TargetTest, AKillingHitPaysInFullRefillsAtOnceAndSpawnsTheLevelsBoxesATenthLater) {
    // The level has to be in the store before the reload. Level 100 is used because its row gives
    // more than one box, which the assertion below confirms; a single box could not show that the
    // count comes from the table.
    r.store().SetInt("lv_dummy", 100);
    Start();
    const int64_t full = Int(Invader(100).maxhp.text());
    const int boxes = int(Int(Invader(100).maxcnt_box.text()));
    ASSERT_GT(boxes, 1);
    ASSERT_EQ(enemy()._hp, full);
    // 30 hit points are left and the hit is 50. Payment follows the hit, not what was left to
    // take: 50 doubled is 100, where paying for the remainder would give 60.
    enemy()._hp = 30;
    const int64_t coins = r.gm()._coin;
    r.gm()._isDoubleCoin = true;
    enemy().GetDamage(50);
    EXPECT_EQ(r.gm()._coin, coins + 100);
    EXPECT_EQ(enemy()._hp, full);
    EXPECT_EQ(enemy()._hpImage->fillAmount, 1);
    EXPECT_EQ(PlacedBoxes(), 0);
    // The two runs bracket the delay: nothing is placed after 0.08 seconds, and the full count is
    // there after 0.08 + 0.04 = 0.12.
    r.RunSeconds(0.08);
    EXPECT_EQ(PlacedBoxes(), 0);
    r.RunSeconds(0.04);
    EXPECT_EQ(PlacedBoxes(), boxes);
    EXPECT_EQ(r.sounds().back(), "target_respawn");
}

TEST_F(TargetTest, TheBarNeverShowsLessThanEmpty) {
    enemy()._hp = 1000;  // survives a hit larger than its full hit points
    // Three times the full hit points would take three whole bars away, 1 - 3 = -2, and the fill
    // is held at 0. The target is still alive, so no refill sets the bar back to 1 and hides the
    // result.
    enemy().GetDamage(int(enemy()._maxHpByLv) * 3);
    EXPECT_EQ(enemy()._hpImage->fillAmount, 0);
}

TEST_F(TargetTest, ABossFightsAtItsStoredLevelWithinOneToFive) {
    BossButtonControll& progress = *BossButtonControll::Instance();
    // Boss indexes start at 0 and the table's keys at 1, so boss 2 is checked against the row with
    // index 3.
    const BossTableRow& row = *BossTable::Instance()->Find_index("3");
    struct Case {
        int stored;
        int fought;
        const std::string& hp;
    };
    // A stored 0 is fought as level 1. A stored 6 stays 6 in bossLv, while its hit points come
    // from the level 5 column, the last one used here.
    const Case cases[] = {{0, 1, row.hp_level1.text()},
                          {1, 1, row.hp_level1.text()},
                          {3, 3, row.hp_level3.text()},
                          {5, 5, row.hp_level5.text()},
                          {6, 6, row.hp_level5.text()}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        // SetBossHp takes the level from this array, so it must be set before the call.
        progress.bossLv[2] = c.stored;
        boss().SetBossHp(2);
        EXPECT_EQ(boss().bossIndex, 2);
        EXPECT_EQ(boss().bossLv, c.fought);
        EXPECT_EQ(boss()._hp, Int(c.hp));
        EXPECT_EQ(boss()._maxHpByLv, Int(c.hp));
        EXPECT_TRUE(boss()._hpUI->activeSelf());
        EXPECT_EQ(boss()._hpImage->fillAmount, 1);
    }
}

TEST_F(TargetTest, SettingUpABossClearsEveryPooledObjectAndShowsItsPicture) {
    const auto pictures = r.world.engine().resources().LoadAll("Target");
    ASSERT_GE(pictures.size(), 2u);
    // An active box stands for whatever the ordinary fight left lying about; it has to be gone
    // once the boss is set up.
    engine::GameObject* box = r.coinBoxes->GetPooledObject();
    box->SetActive(true);
    boss().SetBossHp(1);
    EXPECT_FALSE(box->activeSelf());
    // The boss index picks the picture directly, with no offset: boss 1 shows pictures[1], the
    // second one. Hence the assertion that at least two were loaded.
    EXPECT_EQ(boss()._image->sprite, pictures[1]);
}

TEST_F(TargetTest, ABossPaysNothingFallsReportsItsVictoryAndThenIgnoresHits) {
    BossButtonControll& progress = *BossButtonControll::Instance();
    // The ordinary target leaves before the boss arrives. Disabling hides both the object and its
    // separate hit point display, and leaves the picture in the normal active colour.
    enemy().Disable();
    EXPECT_FALSE(enemy().gameObject().activeSelf());
    EXPECT_FALSE(enemy()._hpUI->activeSelf());
    EXPECT_EQ(enemy()._image->color, r.gm()._activeIcon);
    boss().SetBossHp(0);
    boss().gameObject().SetActive(true);
    progress._inBattle = true;  // the battle's clock runs
    const int64_t coins = r.gm()._coin;
    boss().GetDamage(100);
    boss().ShowDamage(boss()._damageFX1, 100);
    EXPECT_EQ(r.gm()._coin, coins);
    EXPECT_EQ(ShownNumber(boss()._damageFX1), 100);  // the number still shows the damage

    // Released on purpose. Start() had set the flag, so without this line the check that victory
    // makes the tank hold its fire would pass whatever the victory did.
    r.tank->_holdFire = false;
    // A hit equal to the remaining hit points leaves exactly 0, and that already counts as a
    // defeat.
    boss().GetDamage(int(boss()._hp));  // exactly to 0
    EXPECT_EQ(boss()._animation->currentStateName(), "Target_Destroy");
    EXPECT_FALSE(progress.canChallenge[0]);
    // The end of the rest is stored as encoded text. Comparing it with the present time plus the
    // rest length is exact because no frame runs between the victory and this check.
    const auto restEnd = BossTime::Decode(r.world.engine(), r.store().GetString("beforeTime0"));
    ASSERT_TRUE(restEnd.has_value());
    EXPECT_EQ(*restEnd, r.world.system().NowLocalTicks() + BossTime::kRestTicks);
    EXPECT_TRUE(r.tank->_holdFire);
    EXPECT_EQ(progress._cardIndex, 0);
    EXPECT_EQ(progress._cardLv, 1);
    // Beating boss 0 opens boss 1, in memory and in the store together.
    EXPECT_EQ(progress.bossState[1], 1);
    EXPECT_EQ(r.store().GetInt("bossState1"), 1);

    // One hit from each source after the victory. Hit points stay at 0 instead of going to -50 or
    // -100, and neither hit pays coins.
    boss().GetDamage(50);
    boss().HeliGetDamage(50);
    EXPECT_EQ(boss()._hp, 0);
    EXPECT_EQ(boss()._hpImage->fillAmount, 0);
    EXPECT_EQ(r.gm()._coin, coins);
}

TEST_F(TargetTest, TheLastBossOpensNoFurtherBoss) {
    BossButtonControll& progress = *BossButtonControll::Instance();
    const int last = progress.NumBosses() - 1;
    boss().SetBossHp(last);
    boss().gameObject().SetActive(true);
    progress._inBattle = true;
    // Five more than the boss has left, so a hit that overshoots 0 wins as an exact one does.
    boss().GetDamage(int(boss()._hp) + 5);
    EXPECT_EQ(progress._cardIndex, last);
    EXPECT_FALSE(progress.canChallenge[size_t(last)]);
    // The boss after the last would have index last + 1. The list still has last + 1 entries, so
    // none was added for it.
    EXPECT_EQ(progress.bossState.size(), size_t(last + 1));
    // TearDown: no error line, so no boss beyond the last was asked for
}

TEST_F(TargetTest, AnUpgradeSpendsTheExactPriceAndRestartsAtFullStrengthOfTheNewLevel) {
    // The price of an upgrade stands in the row of the level being bought, so going from 1 to 2
    // costs what row 2 says.
    const int64_t price = Int(Invader(2).price.text());
    ASSERT_EQ(enemy()._price, price);
    // One coin short must leave the level alone; the second half repeats the attempt with exactly
    // the price and ends with 0 coins.
    r.gm()._coin = price - 1;
    enemy().Upgreade();
    EXPECT_EQ(r.gm()._lvDummy, 1);

    // Low hit points make the restart visible: they must jump to the full value of level 2, not
    // stay at 3 or grow by the difference.
    enemy()._hp = 3;
    r.gm()._coin = price;
    enemy().Upgreade();
    EXPECT_EQ(r.gm()._lvDummy, 2);
    EXPECT_EQ(r.gm()._coin, 0);
    EXPECT_EQ(r.store().GetInt("lv_dummy"), 2);
    EXPECT_EQ(enemy()._hp, Int(Invader(2).maxhp.text()));
    EXPECT_EQ(enemy()._maxCntBox, Int(Invader(2).maxcnt_box.text()));
    EXPECT_EQ(enemy()._price, Int(Invader(3).price.text()));
}

TEST_F(TargetTest, AtTheLastLevelAnUpgradeChangesNothing) {
    const int last = DummyTable::Instance()->NumRows();
    r.store().SetInt("lv_dummy", last);
    Start();
    const int64_t price = enemy()._price;  // never set: no next level
    // With the most coins a player can hold, a refused upgrade can't be put down to the price. The
    // odd hit point value 7 would be lost if the target restarted.
    r.gm()._coin = GameManager::kMaxCoin;
    enemy()._hp = 7;
    enemy().Upgreade();
    EXPECT_EQ(r.gm()._lvDummy, last);
    EXPECT_EQ(r.gm()._coin, GameManager::kMaxCoin);
    EXPECT_EQ(enemy()._hp, 7);
    EXPECT_EQ(enemy()._price, price);
}

// The tank bodies, the shop's tank and invader pictures and the invader itself, as the
// scene hands them to the two selectors.
TEST_F(TargetTest, TheSpriteSelectorsFollowTheLevels) {
    // Level 2 picks sprite index 1 in all three lists, one less than the level. Level 1 would pick
    // the first sprite, which could be mistaken for an unset default.
    r.store().SetInt("lv_tank", 2);
    r.store().SetInt("lv_dummy", 2);
    Start();
    const engine::Resources& res = r.world.engine().resources();
    const std::vector<engine::SpritePtr>& tanks = res.LoadAll("Tank");
    const std::vector<engine::SpritePtr>& panels = res.LoadAll("TargetUI");
    const std::vector<engine::SpritePtr>& invaders = res.LoadAll("Target");
    ASSERT_GE(tanks.size(), 2u);
    ASSERT_GE(panels.size(), 2u);
    ASSERT_GE(invaders.size(), 2u);
    const std::vector<engine::SpriteRenderer*> bodies = r.thankChanger->_tanks;
    engine::UIImage* panel = r.thankChanger->_upgrade;
    engine::UIImage* invaderLine = r.targetChanger->_upgrade;
    ASSERT_EQ(bodies.size(), 2u);
    ASSERT_TRUE(panel && invaderLine);
    for (const engine::SpriteRenderer* body : bodies) EXPECT_EQ(body->sprite, tanks[1]);
    EXPECT_EQ(panel->sprite, panels[1]);
    EXPECT_EQ(enemy()._image->sprite, invaders[1]);
    EXPECT_EQ(invaderLine->sprite, invaders[1]);

    r.gm()._lvTank = int(tanks.size()) + 1;  // beyond the tank sprites: the last one stays
    ThankChanger::Instance()->ImageChanger();
    for (const engine::SpriteRenderer* body : bodies) EXPECT_EQ(body->sprite, tanks.back());
    // Back to level 1 first, so the target shows invaders[0]. In the step after it, an unchanged
    // target can then be told apart from the shop line, which goes to the last sprite.
    r.gm()._lvDummy = 1;
    TargetChanger::Instance()->ImageChanger();
    EXPECT_EQ(enemy()._image->sprite, invaders[0]);
    EXPECT_EQ(invaderLine->sprite, invaders[0]);
    r.gm()._lvDummy = int(invaders.size()) + 1;  // beyond the target sprites: unchanged, the shop's line the last
    TargetChanger::Instance()->ImageChanger();
    EXPECT_EQ(enemy()._image->sprite, invaders[0]);
    EXPECT_EQ(invaderLine->sprite, invaders.back());
}

}  // namespace
