// Shells: the damage rule, the size and burst factor fixed at activation, and the road of
// one shot from the muzzle to the target's hit points, coins and floating number.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/combat/BulletMove.h"
#include "game/combat/DamageControll.h"
#include "game/core/GameManager.h"
#include "tests/game/combat/CombatRig.h"

namespace {

using combattest::ActiveCopies;
using combattest::CombatRig;

TEST(BulletDamage, RoundsTheScaledProductToTheNearestWithHalvesToEven) {
    struct Case {
        int power, burst;
        bool critical;
        int damage;
    };
    // The factor 1.5, the burst and the doubling for a critical hit are multiplied first and
    // rounded once at the end. Power 7 with burst 2 gives 21, where rounding 10.5 before doubling
    // would give 20. Rounding halves upwards would turn 10.5 into 11 and 4.5 into 5.
    const Case cases[] = {
        {7, 1, false, 10},                                                        // R(10.5)
        {7, 2, false, 21}, {7, 1, true, 21}, {7, 2, true, 42}, {1, 1, false, 2},  // R(1.5)
        {1, 2, false, 3},  {1, 1, true, 3},  {1, 2, true, 6},  {3, 1, false, 4},  // R(4.5): down to even
        {5, 1, false, 8},                                                         // R(7.5): up to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("power " + std::to_string(c.power) + " burst " + std::to_string(c.burst) + " critical " +
                     std::to_string(c.critical));
        EXPECT_EQ(BulletMove::Damage(c.power, c.burst, c.critical, 1.5f), c.damage);
    }
}

// value_critical: 0 % at critical level 1, 100 % at level 2, so a hit is decided by the level.
const char* const kSkills =
    "level,price_critial,value_critical,price_rapid,reqdia_rapid,maxtime_rapid,price_dual,reqdia_dual,"
    "maxtime_dual,price_heli,reqdia_heli,maxtime_heli\n"
    "1,0,0,11,5,15,17,5,15,50,10,20\n"
    "2,40,100,23,5,16,35,5,16,383,12,25\n"
    "3,78,100,44,5,17,65,5,17,1920,14,30\n";

class ShotTest : public testing::Test {
protected:
    void SetUp() override {
        r.world.options.tableTexts["SkillTable"] = kSkills;
        r.Load();
        r.Frames(1);
        // Only the taps of a test may fire, since an extra shell would change the hit points and
        // coins being compared.
        r.tank->_autoFire = false;
    }
    // Runs after each test, so an error in the log fails even a test whose own checks passed.
    void TearDown() override { EXPECT_EQ(r.Errors(), std::vector<std::string>{}); }
    // Frames until the shells in flight are back in their pool.
    void Land() {
        // Returns at once when no shell is active, so the shot must already be in the air. After
        // 120 frames it gives up, and a stuck shell shows in the caller's checks.
        for (int i = 0; i < 120 && ActiveCopies(r.shells1) > 0; ++i) r.Frames(1);
    }
    // The first active number of a pool, or nullptr.
    static const DamageControll* Number(const NewObjectPoolerScript* pool) {
        for (const engine::GameObject* copy : pool->pooledObjects)
            if (copy->activeSelf()) return copy->GetComponent<DamageControll>();
        return nullptr;
    }
    CombatRig r;
};

TEST_F(ShotTest, AShellFliesToTheTargetHitsItPaysAndShowsTheNumberInThePoolOfItsKind) {
    struct Case {
        int criticalLevel;
        bool burst;
        // A pointer to member names the pool a case expects without needing the enemy object;
        // enemy.*c.pool then reads it.
        NewObjectPoolerScript* TargetContorller::*pool;
        int damage;  // tank level 1: power 4
    };
    // Power 4 x 1.5 = 6 is the plain hit. Burst or critical alone doubles it to 12, both together
    // make 24. The two cases of 12 differ only in the pool that shows the number.
    const Case cases[] = {
        {1, false, &TargetContorller::_damageFX1, 6},
        {1, true, &TargetContorller::_damageFX3, 12},
        {2, false, &TargetContorller::_damageFX2, 12},
        {2, true, &TargetContorller::_damageFX4, 24},
    };
    TargetContorller& enemy = *r.enemy;
    for (const Case& c : cases) {
        SCOPED_TRACE("critical level " + std::to_string(c.criticalLevel) + " burst " + std::to_string(c.burst));
        r.store().SetInt("lv_critical", c.criticalLevel);
        r.gm()._lvCri = c.criticalLevel;
        r.gm()._isBurstMode = c.burst;
        // Refilled for every case, high enough for the target to survive the largest hit of 24.
        enemy._hp = 1000;
        const int64_t coins = r.gm()._coin;
        // The previous shot may have left the tank waiting, and the tap would then fire nothing.
        r.tank->_isCanFire = true;
        r.Tap(CombatRig::kEmptySpot);
        Land();
        EXPECT_EQ(ActiveCopies(r.shells1), 0);  // back in its pool
        EXPECT_EQ(enemy._hp, 1000 - c.damage);
        EXPECT_EQ(r.gm()._coin, coins + c.damage);
        const DamageControll* number = Number(enemy.*c.pool);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->_coin, c.damage);
        EXPECT_EQ(number->_coinText->text, std::to_string(c.damage));
        EXPECT_EQ(ActiveCopies(r.expPool), 1);
        // Number returns the first active copy and the explosion count expects exactly one, so
        // leftovers of this case would falsify the next.
        for (auto* pool : {enemy.*c.pool, r.expPool})
            for (auto* copy : pool->pooledObjects) copy->SetActive(false);
    }
}

TEST_F(ShotTest, SizeAndBurstFactorAreFixedWhenTheShellBecomesActive) {
    struct Case {
        int tankLevel;
        bool burst;
        float size;
    };
    // The size steps from 2 to 4 at level 84, and burst adds 2 rather than doubling: 4 becomes 6,
    // not 8.
    const Case cases[] = {{83, false, 2}, {83, true, 4}, {84, false, 4}, {84, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.tankLevel) + " burst " + std::to_string(c.burst));
        r.gm()._lvTank = c.tankLevel;
        r.gm()._isBurstMode = c.burst;
        engine::GameObject* shell = r.shells1->GetPooledObject();
        // Level and burst mode must be set before this call, because activation is the moment at
        // which the shell reads them.
        shell->SetActive(true);
        EXPECT_EQ(shell->transform().localScale.x, c.size);
        EXPECT_EQ(shell->transform().localScale.y, c.size);
        EXPECT_EQ(shell->GetComponent<BulletMove>()->_burstDmg, c.burst ? 2 : 1);
        EXPECT_EQ(shell->GetComponent<BulletMove>()->_target, r.enemy);
        shell->SetActive(false);
    }
}

TEST_F(ShotTest, BurstSwitchedOnDuringTheFlightLeavesThatShellNormal) {
    r.enemy->_hp = 1000;
    r.Tap(CombatRig::kEmptySpot);
    // Set only after the tap, when the shell is already active. Had the shell picked it up in
    // flight, the hit would cost 12 and its number would come from _damageFX3.
    r.gm()._isBurstMode = true;
    Land();
    EXPECT_EQ(r.enemy->_hp, 1000 - 6);
    EXPECT_NE(Number(r.enemy->_damageFX1), nullptr);
    EXPECT_EQ(Number(r.enemy->_damageFX3), nullptr);
}

}  // namespace
