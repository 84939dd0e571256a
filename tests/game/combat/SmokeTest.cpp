// Muzzle smoke in the game scene: a puff placed on the target's line, or drifting past
// it, deals no damage and pays nothing; it puts itself away after its life.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/BulletMove.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "tests/game/GameTestScene.h"

namespace {

TEST(Smoke, APuffOnTheTargetsLineDealsNoDamageAndPaysNothing) {
    gametest::GameTestScene world;
    world.LoadRealGameScene();
    TankControll::Instance()->_holdFire = true;  // no shells of the tank's own
    TargetContorller* target = world.engine().Find("Target")->GetComponent<TargetContorller>();
    NewObjectPoolerScript* smoke =
        world.engine().FindIncludingInactive("SmokePool")->GetComponent<NewObjectPoolerScript>();
    const int64_t hp = target->_hp, coins = world.gm()._coin;
    engine::GameObject* puff = smoke->GetPooledObject();
    ASSERT_TRUE(puff);
    puff->transform().SetPosition({BulletMove::kImpactX + 0.05f, 0, 0});
    puff->SetActive(true);
    world.Frames(3);
    EXPECT_EQ(target->_hp, hp);
    EXPECT_EQ(target->damageDealt, 0);
    EXPECT_EQ(world.gm()._coin, coins);
    EXPECT_TRUE(puff->activeSelf());
    world.RunSeconds(0.5);
    EXPECT_FALSE(puff->activeSelf()) << "back in its pool";
}

}  // namespace
