// The gunship: which weapons a level arms, the gun's reload, rate and magazine, its card
// boosts, the launchers' salvos, the rockets' explosions and damage, the frozen weapons
// while the helicopter is not on station, and the helicopter's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/boss/BossButtonControll.h"
#include "game/combat/DamageControll.h"
#include "game/core/GameManager.h"
#include "game/core/SoundPlayer.h"
#include "game/heli/HeliBulletMove.h"
#include "tests/game/heli/HeliRig.h"

namespace {

using helitest::HeliRig;
using helitest::HeliRowValues;
using helitest::HeliTableText;

constexpr float kFrame = 1.f / 60;

bool Active(const engine::GameObject& o) { return o.activeSelf(); }

int ActiveCopies(const NewObjectPoolerScript* pool) { return combattest::ActiveCopies(pool); }

// The number shown by the (single) active copy of a pool, or -1.
int32_t ShownNumber(const NewObjectPoolerScript* pool) {
    for (const engine::GameObject* copy : pool->pooledObjects)
        if (copy->activeSelf()) return copy->GetComponent<DamageControll>()->_coin;
    return -1;
}

std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

// ---------------------------------------------------------------- arming

TEST(HeliWeapons, ALevelArmsExactlyTheWeaponsWhoseDamageIsAboveZero) {
    HeliRig rig;
    rig.heliTable = HeliTableText({{4, 0, 0}, {0, 47, 0}, {20, 47, 0}, {87, 269, 1108}, {0, 0, 1108}});
    rig.Load(1);
    const struct {
        int level;
        bool gun, rocket, missile;
    } cases[] = {{1, true, false, false}, {2, false, true, false},  // no gun, but small rockets
                 {3, true, true, false},  {4, true, true, true},
                 {5, false, false, true}, {1, true, false, false}};  // a lower level switches the others off again
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        rig.gm()._lvHeli = c.level;
        rig.heli->HeliCheck(true);
        EXPECT_EQ(Active(rig.gun->gameObject()), c.gun);
        EXPECT_EQ(Active(rig.rocket->gameObject()), c.rocket);
        EXPECT_EQ(Active(rig.missile->gameObject()), c.missile);
    }
    EXPECT_TRUE(rig.anim->GetBool(HeliControll::kActivate));
    rig.heli->HeliCheck(false);
    EXPECT_FALSE(rig.anim->GetBool(HeliControll::kActivate));
    EXPECT_FALSE(Active(rig.gun->gameObject()));
    EXPECT_FALSE(Active(rig.rocket->gameObject()));
    EXPECT_FALSE(Active(rig.missile->gameObject()));
    EXPECT_EQ(rig.combat.Errors(), std::vector<std::string>{});
}

TEST(HeliWeapons, TheArrivalSoundPlaysUnlessEffectsAreOff) {
    HeliRig rig;
    rig.Load(1);
    auto arrivals = [&] { return std::count(rig.combat.sounds().begin(), rig.combat.sounds().end(), "heli_arrive"); };
    rig.heli->HeliCheck(true);
    EXPECT_EQ(arrivals(), 1);
    rig.heli->HeliCheck(false);
    EXPECT_EQ(arrivals(), 1);  // leaving is silent
    SoundPlayer::Instance()->_isSoundMute = true;
    rig.heli->HeliCheck(true);
    EXPECT_EQ(arrivals(), 1);
    EXPECT_TRUE(Active(rig.gun->gameObject()));  // armed all the same
}

// Weapons armed while the helicopter is away (an upgrade between two skill uses), flying
// in or leaving count neither reload nor cool time, and fire nothing.
TEST(HeliWeapons, NothingAdvancesUnlessTheHelicopterIsOnStation) {
    for (const char* name : {"Gunship_off", "Gunship_in", "Gunship_out"}) {
        const std::string state = name;
        SCOPED_TRACE(state);
        HeliRig rig;
        rig.heliTable = HeliTableText({{87, 269, 1108, 10, "0.2", "0.5", "0.5", "0.5"}});
        rig.Load(1);
        if (state == "Gunship_in") rig.heli->HeliCheck(true);
        if (state == "Gunship_out") {
            rig.Arrive();
            rig.Frames(120);  // everything busy
            rig.heli->HeliCheck(false);
        }
        rig.heli->SetWeapon();
        const std::vector<std::string>& sounds = rig.combat.sounds();
        const size_t soundsBefore = sounds.size();
        rig.Frames(state == "Gunship_off" ? 300 : 60);
        ASSERT_EQ(rig.State(), state);
        EXPECT_EQ(rig.gun->_reloadTime, 0);
        EXPECT_FLOAT_EQ(rig.gun->_coolTime, 0.2f);
        for (HeliRocketControll* launcher : {rig.rocket, rig.missile}) {
            EXPECT_EQ(launcher->_reloadTime, 0);
            EXPECT_EQ(launcher->_coolTime, launcher->_baseCoolTime);
            EXPECT_EQ(launcher->_condition, HeliRocketControll::GunCondition::Reload);
        }
        for (const char* weapon : {"heli_gun", "rocket", "missile"})
            EXPECT_EQ(std::count(sounds.begin() + long(soundsBefore), sounds.end(), weapon), 0) << weapon;
        EXPECT_EQ(ActiveCopies(rig.rockets) + ActiveCopies(rig.missiles), 0);
    }
}

// ---------------------------------------------------------------- the gun

TEST(HeliGun, ReloadsThenFiresTenShotsAtItsRateThenReloadsAgain) {
    HeliRig rig;
    rig.heliTable = HeliTableText({{4, 0, 0, 10, "0.2", "1.0"}});
    rig.Load(1);
    rig.Arrive();
    const HeliRig::Timeline line = rig.Record(5, kFrame);
    ASSERT_GE(line.gun.size(), 12u);
    const double tolerance = 1.5 * kFrame;
    EXPECT_NEAR(line.gun[0], 1.0, tolerance);  // the first shot the moment the reload ends
    const std::vector<double> gaps = Gaps(line.gun);
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(gaps[i], 0.2, tolerance) << "gap " << i;
    // The eleventh shot waits for the reload and then a whole cool time.
    EXPECT_NEAR(gaps[9], 1.0 + 0.2, tolerance);
    EXPECT_NEAR(gaps[10], 0.2, tolerance);
    EXPECT_EQ(rig.combat.enemy->damageDealt, 4 * int64_t(line.gun.size()));
}

TEST(HeliGun, EveryShotHitsFlashesTheMuzzleAndJittersTheBarrel) {
    HeliRig rig;
    rig.heliTable = HeliTableText({{4, 0, 0, 10, "0.25", "0.5"}});
    rig.Load(1);
    rig.Arrive();
    const std::vector<std::string>& sounds = rig.combat.sounds();
    float lastAngle = -1;
    int distinctAngles = 0;
    for (int shot = 0; shot < 5; ++shot) {
        const size_t before = std::count(sounds.begin(), sounds.end(), "heli_gun");
        for (int i = 0; i < 120 && size_t(std::count(sounds.begin(), sounds.end(), "heli_gun")) == before; ++i)
            rig.Frames(1);
        ASSERT_EQ(size_t(std::count(sounds.begin(), sounds.end(), "heli_gun")), before + 1);
        EXPECT_TRUE(Active(*rig.flash));
        const float angle = rig.gun->transform().rotation();
        EXPECT_GE(angle, HeliGunControll::kJitterMin);
        EXPECT_LE(angle, HeliGunControll::kJitterMax);
        distinctAngles += angle != lastAngle;
        lastAngle = angle;
        rig.Frames(6);  // 0.1 s: the flash is gone before the next shot
        EXPECT_FALSE(Active(*rig.flash));
    }
    EXPECT_GT(distinctAngles, 1);
    EXPECT_EQ(rig.combat.enemy->damageDealt, 5 * 4);
}

// Level rows: power_a 15 and 25, bullet_a 10. Damage in floats truncated toward zero (not
// rounded: 27.5 gives 27); the shot pays and shows the damage undoubled even in the
// coin-doubling period.
TEST(HeliGun, CardsBoostDamageMagazineAndReloadByThePairRule) {
    struct Card {
        int index, storedLevel;
    };
    const struct Case {
        int level;
        std::vector<Card> cards;
        int32_t damage, magazine;
        float reloadBoost;
    } cases[] = {
        {1, {}, 15, 10, 0},       {1, {{6, 2}}, 16, 10, 0},                                    // +10 %: 16.5
        {2, {{6, 2}}, 27, 10, 0},                                                              // 27.5
        {1, {{9, 2}}, 16, 10, 0}, {1, {{6, 2}, {9, 2}}, 18, 10, 0}, {1, {{6, 6}}, 22, 10, 0},  // +50 %: 22.5
        {1, {{1, 2}}, 15, 12, 0}, {1, {{1, 2}, {4, 3}}, 15, 16, 0}, {1, {{7, 2}, {10, 6}}, 15, 10, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        HeliRig rig;
        rig.heliTable = HeliTableText({{15, 0, 0, 10, "0.25", "0.5"}, {25, 0, 0, 10, "0.25", "0.5"}});
        rig.Load(c.level);
        BossButtonControll* boss = BossButtonControll::Instance();
        for (const Card& card : c.cards) {
            boss->cardState[size_t(card.index)] = 1;
            boss->bossLv[size_t(card.index)] = card.storedLevel;
        }
        rig.gm()._isDoubleCoin = true;
        rig.Arrive();
        rig.Frames(1);
        EXPECT_FLOAT_EQ(rig.gun->_reloadBoost, c.reloadBoost);
        const int64_t coins = rig.gm()._coin;
        for (int i = 0; i < 120 && rig.combat.enemy->damageDealt == 0; ++i) rig.Frames(1);
        EXPECT_EQ(rig.gun->_dmg, c.damage);
        EXPECT_EQ(rig.combat.enemy->damageDealt, c.damage);
        EXPECT_EQ(rig.gm()._coin - coins, c.damage);
        EXPECT_EQ(ShownNumber(rig.combat.enemy->_damageFX1), c.damage);
        EXPECT_EQ(rig.gun->_bullet, c.magazine - 1);
    }
}

// ---------------------------------------------------------------- launchers and rockets

// Frames of 1/64 s add up exactly, so every step falls on its frame.
TEST(HeliRockets, ASalvoOfThreeHalfASecondApartFollowsEachReload) {
    HeliRig rig;
    rig.heliTable = HeliTableText({{0, 47, 0, 10, "0.25", "3.0", "2.0", "0.0"}});
    rig.Load(1);
    rig.Arrive();
    const float dt = 1.f / 64;
    const HeliRig::Timeline line = rig.Record(8, dt);
    ASSERT_GE(line.rocket.size(), 7u);
    // The attempt of the first frame is lost to the reload; the first rocket leaves at
    // the first attempt after the reload.
    EXPECT_NEAR(line.rocket[0], 2.0, 1.5 * dt);
    const std::vector<double> gaps = Gaps(line.rocket);
    const double expected[] = {0.5, 0.5, 2.0, 0.5, 0.5, 2.0};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.5 * dt) << "gap " << i;
}

TEST(HeliRockets, AnEmptyPoolSoundsButDoesNotCountTheSalvoDown) {
    HeliRig rig;
    rig.heliTable = HeliTableText({{0, 47, 0, 10, "0.25", "3.0", "0.5", "0.0"}});
    rig.Load(1);
    rig.rockets->willGrow = false;
    rig.rockets->pooledObjects.clear();  // its copies are never handed out again
    rig.Arrive();
    const HeliRig::Timeline line = rig.Record(3, kFrame);
    EXPECT_GE(line.rocket.size(), 4u);
    EXPECT_EQ(rig.rocket->_bullet, 3);
    EXPECT_EQ(rig.rocket->_condition, HeliRocketControll::GunCondition::Shoot);
    EXPECT_EQ(rig.combat.enemy->damageDealt, 0);
}

// A rocket flies along its own x axis to the target's line, then explodes from its own
// pool and deals its own column's damage, undoubled, with the number shown.
TEST(HeliRockets, BigRocketsUseExpPool2AndPowerCSmallOnesExpPool3AndPowerB) {
    const struct {
        bool big;
        const char* pool;
        int32_t damage;
    } cases[] = {{true, "ExpPool2", 1108}, {false, "ExpPool3", 269}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool);
        HeliRig rig;
        rig.heliTable = HeliTableText({{87, 269, 1108, 10, "0.25", "3.0", "3.6", "6.0"}});
        rig.Load(1);
        rig.gm()._isDoubleCoin = true;
        engine::GameObject* rocket = (c.big ? rig.missiles : rig.rockets)->GetPooledObject();
        rocket->transform().SetPosition({1.0f, 0.5f, 0});
        rocket->transform().SetRotation(-17);
        rocket->SetActive(true);
        const int64_t coins = rig.gm()._coin;
        float lastX = 0;
        for (int i = 0; i < 60 && rocket->activeSelf(); ++i) {
            lastX = rocket->transform().position().x;
            rig.Frames(1);
        }
        ASSERT_FALSE(rocket->activeSelf());
        EXPECT_LE(lastX, HeliBulletMove::kImpactX);  // it went up to the line, not further
        NewObjectPoolerScript* own = c.big ? rig.exp2 : rig.exp3;
        NewObjectPoolerScript* other = c.big ? rig.exp3 : rig.exp2;
        ASSERT_EQ(ActiveCopies(own), 1);
        EXPECT_EQ(ActiveCopies(other), 0);
        const engine::GameObject* boom = own->pooledObjects[0];
        EXPECT_EQ(boom->transform().position().z, -0.5f);
        EXPECT_NEAR(boom->transform().rotation(), -17, 1e-3);
        EXPECT_EQ(rig.combat.enemy->damageDealt, c.damage);
        EXPECT_EQ(rig.gm()._coin - coins, c.damage);
        EXPECT_EQ(ShownNumber(rig.combat.enemy->_damageFX1), c.damage);
    }
}

// ---------------------------------------------------------------- the picture

TEST(HeliPicture, TheNextPictureIsSavedAndShownAgainAfterARestart) {
    HeliRig rig;
    rig.Load(3);
    auto shown = [&] { return rig.look->sprite ? rig.look->sprite->name : std::string("none"); };
    EXPECT_EQ(shown(), "heli_1");  // applied before the first frame
    // The upgrade to gunship level 4.
    rig.changer->ImageNumChange();
    rig.changer->ImageChanger();
    EXPECT_EQ(shown(), "heli_2");
    EXPECT_EQ(rig.combat.store().GetInt("image_heli"), 1);
    rig.Restart();
    rig.Frames(1);
    EXPECT_EQ(shown(), "heli_2");
}

TEST(HeliPicture, AnIndexOutsideThePicturesLeavesThemAsTheyAre) {
    for (int index : {5, 9, -1}) {
        SCOPED_TRACE(index);
        HeliRig rig;
        rig.Load(1);
        rig.combat.store().SetInt("image_heli", 4);
        rig.Load(1);  // a restart with the last picture saved
        EXPECT_EQ(rig.look->sprite->name, "heli_5");
        rig.changer->_imageNo = index;
        rig.changer->ImageChanger();
        EXPECT_EQ(rig.look->sprite->name, "heli_5");
    }
}

}  // namespace
