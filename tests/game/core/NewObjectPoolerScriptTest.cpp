// Object pools: fill, hand-out order, growth, the registry's DeleteBox and GotoGame, and
// a fresh fill on reactivation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// The game scene, whose own pools register too, with two pools of the test's own after
// them ("PoolA" grows, "PoolB" does not; 3 copies for B).
class PoolTest : public testing::Test {
protected:
    // The hook adds the test's pools after the scene's own, which is why they are the last two in
    // scene order and in the manager's list.
    void SetUp() override {
        world.options.addObjects = [this](engine::Scene& scene) {
            a = &AddPool(scene, "PoolA", 20, true);
            b = &AddPool(scene, "PoolB", 3, false);
        };
        world.Load();
        world.Frames(1);  // Start: the pools register
    }
    static NewObjectPoolerScript& AddPool(engine::Scene& scene, const char* name, int amount, bool grow) {
        auto& pool = scene.CreateObject(name).AddComponent<NewObjectPoolerScript>();
        // The template is a function that dresses a new object, here by naming it. It captures the
        // name as a pointer, not as a copy of the text, so callers must pass a string that
        // outlives the pool, such as a literal.
        pool.pooledObject = [name](engine::GameObject& o) { o.SetName(std::string(name) + "Copy"); };
        pool.pooledAmount = amount;
        pool.willGrow = grow;
        return pool;
    }
    static void ActivateAll(NewObjectPoolerScript& pool) {
        // Active copies count as in use, so this leaves the pool with nothing free to hand out.
        for (auto* copy : pool.pooledObjects) copy->SetActive(true);
    }
    // Every pool on an active object, in scene order: the scene's, then the test's two.
    std::vector<NewObjectPoolerScript*> ActivePools() {
        std::vector<NewObjectPoolerScript*> pools;
        world.engine().ForEachActiveObject([&](engine::GameObject& o) {
            // Pools on inactive objects are passed over, and GetComponent gives one pool per
            // object.
            if (auto* pool = o.GetComponent<NewObjectPoolerScript>()) pools.push_back(pool);
        });
        return pools;
    }
    GameTestScene world;
    NewObjectPoolerScript* a = nullptr;
    NewObjectPoolerScript* b = nullptr;
};

TEST_F(PoolTest, FillsInactiveChildrenAndRegistersBeforeTheFirstFrame) {
    ASSERT_EQ(a->pooledObjects.size(), 20u);
    for (auto* copy : a->pooledObjects) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &a->gameObject());
    }
    const std::vector<NewObjectPoolerScript*> pools = ActivePools();
    // Besides proving that the scene brings pools of its own, this stops the test before
    // pools.end() - 2 could point ahead of the start of a shorter list.
    ASSERT_GT(pools.size(), 2u);  // the scene's shells, explosions, numbers, boxes...
    ASSERT_EQ(std::vector<NewObjectPoolerScript*>(pools.end() - 2, pools.end()),
              (std::vector<NewObjectPoolerScript*>{a, b}));
    EXPECT_EQ(world.gm().poolList(), pools);  // each once, in the order they started
    // Comparing addresses shows that callers get the pool's own list, not a copy of it.
    EXPECT_EQ(&a->GetPooledList(), &a->pooledObjects);
}

TEST_F(PoolTest, HandsOutTheFirstFreeCopy) {
    ActivateAll(*a);
    // Copy 5 is freed before copy 0, yet 0 is handed out: the position in the list decides, not
    // the order of release.
    a->pooledObjects[5]->SetActive(false);
    a->pooledObjects[0]->SetActive(false);
    EXPECT_EQ(a->GetPooledObject(), a->pooledObjects[0]);
    EXPECT_EQ(a->pooledObjects.size(), 20u);
}

TEST_F(PoolTest, AnExhaustedPoolGrowsByOneCopyInTheTemplatesStateOrYieldsNone) {
    ActivateAll(*a);
    // With the 20 copies in use, the growing pool makes a 21st and appends it to the list.
    engine::GameObject* extra = a->GetPooledObject();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(a->pooledObjects.size(), 21u);
    EXPECT_EQ(a->pooledObjects.back(), extra);
    EXPECT_TRUE(extra->activeSelf());  // not deactivated: as the template made it
    EXPECT_EQ(extra->parent(), &a->gameObject());

    ActivateAll(*b);
    // A pool that may not grow returns null when exhausted, so callers have to check the result.
    EXPECT_EQ(b->GetPooledObject(), nullptr);
    EXPECT_EQ(b->pooledObjects.size(), 3u);
}

TEST_F(PoolTest, DeleteBoxClearsEveryPoolAndGotoGameShowsEveryCopy) {
    ActivateAll(*a);
    // Some copies are switched on first, so that DeleteBox has something to clear in both pools.
    b->pooledObjects[1]->SetActive(true);
    world.gm().DeleteBox();
    for (auto* pool : ActivePools())
        for (auto* copy : pool->pooledObjects) EXPECT_FALSE(copy->activeSelf()) << copy->name();
    world.gm().GotoGame();
    for (auto* pool : ActivePools())
        for (auto* copy : pool->pooledObjects) EXPECT_TRUE(copy->activeSelf()) << copy->name();
}

TEST_F(PoolTest, ReactivationFillsAFreshListAndLeavesTheOldCopiesAlone) {
    // This has to be a copy of the list: reactivation refills pooledObjects, and a reference would
    // show the new entries.
    const std::vector<engine::GameObject*> old = b->pooledObjects;
    // One old copy is active and the others are not, so a notification that still reached them
    // would show up in either direction.
    old[0]->SetActive(true);
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    ASSERT_EQ(b->pooledObjects.size(), 3u);
    for (auto* copy : b->pooledObjects) EXPECT_EQ(std::count(old.begin(), old.end(), copy), 0);
    // 3 old copies plus 3 new ones. Each reactivation adds children to the pool's object, although
    // the list stays at 3.
    EXPECT_EQ(b->gameObject().children().size(), 6u);  // the old copies stay children
    b->NotifyCationGoGame();
    EXPECT_FALSE(old[1]->activeSelf());
    EXPECT_TRUE(old[0]->activeSelf());
    b->NotifyCationGoTitle();
    EXPECT_TRUE(old[0]->activeSelf());
}

TEST(Pool, APoolWithoutATemplateMakesNothingAndSaysSo) {
    GameTestScene world;
    NewObjectPoolerScript* pool = nullptr;
    world.options.addObjects = [&](engine::Scene& scene) {
        // No template is assigned, so the fill during Load leaves the list empty and logs an
        // error, and a request yields null instead of failing.
        pool = &scene.CreateObject("EmptyPool").AddComponent<NewObjectPoolerScript>();
    };
    world.Load();
    EXPECT_TRUE(pool->pooledObjects.empty());
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_TRUE(world.Logged("E Pool EmptyPool has no template to copy"));
}

}  // namespace
