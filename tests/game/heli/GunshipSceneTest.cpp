// The gunship as the game scene builds it: the helicopter waits out of sight, flies in
// and hovers on station, leaves again, and the launcher settings of the scene deliver
// the damage per second that docs/tables.md balances the gunship table for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/data/HeliTable.h"
#include "game/heli/HeliControll.h"
#include "game/heli/HeliRocketControll.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

class GunshipScene : public testing::Test {
protected:
    void SetUp() override {
        world.LoadRealGameScene();
        heli = HeliControll::Instance();
        ASSERT_TRUE(heli);
    }

    std::string State() const { return heli->_anim->currentStateName(); }
    bool Armed(const engine::GameObject* weapon) const { return weapon->activeSelf(); }

    GameTestScene world;
    HeliControll* heli = nullptr;
};

TEST_F(GunshipScene, TheHelicopterFliesInHoversOnStationAndLeaves) {
    world.gm()._lvHeli = 8;
    EXPECT_EQ(State(), "Gunship_off");
    EXPECT_EQ(heli->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(Armed(heli->_gun) || Armed(heli->_rocket) || Armed(heli->_missile));

    heli->HeliCheck(true);
    EXPECT_EQ(State(), "Gunship_in");
    EXPECT_TRUE(Armed(heli->_gun) && Armed(heli->_rocket) && Armed(heli->_missile));
    world.RunSeconds(2);
    EXPECT_EQ(State(), "Gunship_idle");
    const engine::Vec3 station = heli->transform().position();
    world.RunSeconds(0.5);
    EXPECT_NEAR(heli->transform().position().x, station.x, 1e-4);  // bobbing up and down only
    EXPECT_NEAR(heli->transform().position().y, station.y, 0.15);

    heli->HeliCheck(false);
    EXPECT_EQ(State(), "Gunship_out");
    EXPECT_FALSE(Armed(heli->_gun) || Armed(heli->_rocket) || Armed(heli->_missile));
    world.RunSeconds(2);
    EXPECT_EQ(State(), "Gunship_off");
    EXPECT_EQ(heli->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    for (const std::string& line : world.log()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
}

// Rockets launched: copies of the pool that became active since the last frame.
class LaunchCounter {
public:
    explicit LaunchCounter(const NewObjectPoolerScript* pool) : pool_(pool) {}
    int Count() {
        std::set<const engine::GameObject*> now;
        for (const engine::GameObject* copy : pool_->pooledObjects)
            if (copy->activeSelf()) now.insert(copy);
        for (const engine::GameObject* copy : now) launches_ += active_.count(copy) == 0;
        active_ = now;
        return launches_;
    }

private:
    const NewObjectPoolerScript* pool_;
    std::set<const engine::GameObject*> active_;
    int launches_ = 0;
};

// The table's damage is made for these launchers (docs/tables.md, Gunship). Played at 60
// frames a second the gun falls a little short where its cool time is not a whole number
// of frames, and the rockets mostly gain: a launch that falls due in the frame the reload
// ends is not lost, so the big rocket leaves every ceil(reload) seconds where the table
// reckons reload + 1.
TEST_F(GunshipScene, LauncherSettingsDeliverTheBalancedDamagePerSecond) {
    TankControll::Instance()->_holdFire = true;  // only the gunship hits
    const struct {
        int level;
        double gun, small, big;  // damage per second in docs/tables.md
    } cases[] = {{1, 7, 0, 0}, {4, 51, 26, 0}, {8, 315, 158, 158}, {15, 14937, 7469, 7469}};
    const HeliTable& table = *HeliTable::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE("gunship level " + std::to_string(c.level));
        const HeliTable::Row& row = *table.Find_level(std::to_string(c.level));
        world.gm()._lvHeli = c.level;
        heli->HeliCheck(true);
        world.RunSeconds(2);
        ASSERT_EQ(State(), "Gunship_idle");
        LaunchCounter small(heli->_rocket->GetComponent<HeliRocketControll>()->_pool);
        LaunchCounter big(heli->_missile->GetComponent<HeliRocketControll>()->_pool);
        const std::vector<std::string>& sounds = world.audio().playLog();
        const size_t before = sounds.size();
        const double seconds = 140;
        for (int i = 0; i < int(seconds * 60); ++i) {
            world.Frames(1);
            small.Count();
            big.Count();
        }
        const double shots = double(std::count(sounds.begin() + long(before), sounds.end(), "heli_gun"));
        auto dps = [&](double hits, const std::string& power) { return hits * std::stod(power) / seconds; };
        EXPECT_NEAR(dps(shots, row.power_a.text()), c.gun, 0.06 * c.gun);
        EXPECT_NEAR(dps(small.Count(), row.power_b.text()), c.small * 1.07, c.small * 0.13);  // -6 .. +20 %
        EXPECT_NEAR(dps(big.Count(), row.power_c.text()), c.big * 1.07, c.big * 0.13);
        heli->HeliCheck(false);
        world.RunSeconds(2);
    }
}

}  // namespace
