#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace engine;
using namespace enginetest;

TEST(Lifecycle, SceneLoadAwakensAndEnablesInSceneOrderThenStartsBeforeFirstUpdate) {
    Journal j;
    Spy* a = nullptr;
    World w([&](Scene& s) {
        a = &s.CreateObject("A").AddComponent<Spy>(j, "A");
        s.CreateObject("B").AddComponent<Spy>(j, "B");
        s.CreateObject("C").SetActive(false);
        s.objects().back()->AddComponent<Spy>(j, "C");
    });
    a->logUpdates = true;
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    j.clear();
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"A.Start", "B.Start", "A.Update"}));
}

TEST(Lifecycle, SetActiveRunsCallbacksBeforeReturningAndStartWaitsForNextFrame) {
    Journal j;
    GameObject* parent = nullptr;
    World w([&](Scene& s) {
        parent = &s.CreateObject("P");
        parent->SetActive(false);
        auto& child = s.CreateObject("Child", parent);
        child.AddComponent<Spy>(j, "Child").logUpdates = true;
        auto& off = s.CreateObject("Off", parent);
        off.AddComponent<Spy>(j, "Off");
        off.SetActive(false);
    });
    w.Frames(1);
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"Child.Awake", "Child.OnEnable"}));  // Off stays asleep
    j.clear();
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"Child.Start", "Child.FixedUpdate", "Child.Update"}));
    j.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"Child.OnDisable", "Child.OnEnable"}));  // Awake and Start once only
}

TEST(Lifecycle, FixedStepsFollowGameTimeAndLongFramesAreClamped) {
    Journal j;
    Spy* spy = nullptr;
    World w([&](Scene& s) { spy = &s.CreateObject("A").AddComponent<Spy>(j, "A"); });
    w.Frames(1, 0.0);  // Start
    spy->logUpdates = true;
    j.clear();
    w.Frames(1, 0.05f);  // two fixed steps, 0.01 carried over
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.FixedUpdate"), 2);
    w.Frames(1, 5.f);  // clamped to 1/3 s
    EXPECT_NEAR(w.engine.time().time, 0.05 + 1.0 / 3.0, 1e-6);
}

TEST(Lifecycle, SceneSwitchDestroysOldSceneBeforeTheNewOneWakes) {
    Journal j;
    engine::Engine e(Services{});
    e.RegisterScene(0, [&](Scene& s) { s.CreateObject("Old").AddComponent<Spy>(j, "Old"); });
    e.RegisterScene(1, [&](Scene& s) { s.CreateObject("New").AddComponent<Spy>(j, "New"); });
    e.LoadSceneNow(0);
    auto op = e.LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    j.clear();
    e.Step(1.f / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(j, (Journal{"Old.Start", "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_EQ(e.Find("Old"), nullptr);
    EXPECT_NE(e.Find("New"), nullptr);
}

TEST(Lifecycle, FindSeesActiveObjectsOnlyFirstInSceneOrder) {
    World w([&](Scene& s) {
        s.CreateObject("X").tag = "first";
        auto& hidden = s.CreateObject("Y");
        hidden.tag = "t";
        hidden.SetActive(false);
        s.CreateObject("Y").tag = "t2";
    });
    ASSERT_NE(w.engine.Find("Y"), nullptr);
    EXPECT_EQ(w.engine.Find("Y")->tag, "t2");
    EXPECT_EQ(w.engine.FindWithTag("t"), nullptr);
    EXPECT_NE(w.engine.FindIncludingInactive("Y"), nullptr);
}
