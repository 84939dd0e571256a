/*
 * Checks the order in which the engine calls Awake, OnEnable, Start, the updates, OnDisable and
 * OnDestroy as scenes load, objects are switched on and off, and one scene replaces another. Spy
 * components append their callbacks to a Journal as name.callback, and most tests compare that
 * list with the exact order expected. The journal is cleared between phases so that a comparison
 * covers one phase. Meddler goes further and changes the scene from inside a callback, while the
 * engine is still walking its objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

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
    // Spy journals its updates only when logUpdates is set, so the frame below yields A.Update but
    // no B.Update.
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
    // A frame of zero length gets Start out of the way without moving game time, so the total
    // checked at the end is just 0.05 + 1/3.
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
    // The load is only queued here and finishes inside the next Step, after the old scene has had
    // its turn: Old still gets Start before it is disabled and destroyed.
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
        s.CreateObject("X").SetTag("first");
        // Two objects are called Y. This one comes first in scene order but is off, so Find passes
        // over it to the one tagged t2, and FindWithTag has no active match for t.
        auto& hidden = s.CreateObject("Y");
        hidden.SetTag("t");
        hidden.SetActive(false);
        s.CreateObject("Y").SetTag("t2");
    });
    ASSERT_NE(w.engine.Find("Y"), nullptr);
    EXPECT_EQ(w.engine.Find("Y")->tag(), "t2");
    EXPECT_EQ(w.engine.FindWithTag("t"), nullptr);
    EXPECT_NE(w.engine.FindIncludingInactive("Y"), nullptr);
}

namespace {
// A spy whose callbacks change the world while the engine walks it.
class Meddler : public Spy {
public:
    using Spy::Spy;
    std::function<void(Meddler&)> onEnable, onUpdate;
    void OnEnable() override {
        // Journals first, so entries caused by the hook follow this component's own OnEnable.
        Spy::OnEnable();
        if (onEnable) onEnable(*this);
    }
    void Update() override {
        Spy::Update();
        // The hook is taken out before it is called, so it runs in one update only and may set
        // onUpdate anew without destroying the function that is running.
        if (auto fn = std::exchange(onUpdate, nullptr)) fn(*this);
    }
};

int Count(const Journal& j, const std::string& entry) { return int(std::count(j.begin(), j.end(), entry)); }
}  // namespace

TEST(Lifecycle, WhatAnUpdateAddsWakesAtOnceAndUpdatesFromTheNextFrame) {
    Journal j;
    Meddler* m = nullptr;
    World w([&](Scene& s) { m = &s.CreateObject("A").AddComponent<Meddler>(j, "A"); });
    w.Frames(1);
    m->onUpdate = [&](Meddler& self) {
        self.gameObject().AddComponent<Spy>(j, "Added").logUpdates = true;
        self.gameObject().scene().Instantiate([&](GameObject& o) { o.AddComponent<Spy>(j, "Born").logUpdates = true; });
    };
    j.clear();
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"Added.Awake", "Added.OnEnable", "Born.Awake", "Born.OnEnable"}));
    j.clear();
    w.Frames(1);
    // Entries are counted instead of compared as a list, because a frame may also hold FixedUpdate
    // entries, depending on the time carried over.
    for (const char* e : {"Added.Start", "Added.Update", "Born.Start", "Born.Update"}) EXPECT_EQ(Count(j, e), 1) << e;
}

TEST(Lifecycle, SetActiveFalseInsideOnEnableLeavesTheObjectOffAndBalanced) {
    Journal j;
    GameObject* p = nullptr;
    World w([&](Scene& s) {
        p = &s.CreateObject("P");
        p->SetActive(false);
        // Switches P off in the middle of its own activation. The walk must then stop: Second and
        // Kid get not even Awake, while M gets the OnDisable that pairs with its OnEnable.
        p->AddComponent<Meddler>(j, "M").onEnable = [](Meddler& self) { self.gameObject().SetActive(false); };
        p->AddComponent<Spy>(j, "Second");
        s.CreateObject("Kid", p).AddComponent<Spy>(j, "Kid");
    });
    p->SetActive(true);
    EXPECT_FALSE(p->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"M.Awake", "M.OnEnable", "M.OnDisable"}));
    j.clear();
    w.Frames(2);
    EXPECT_TRUE(j.empty());  // nothing starts on an object that is off
}

TEST(Lifecycle, UnloadedSceneTakesItsPendingCallsAndRoutinesWithIt) {
    Journal j;
    Spy* old = nullptr;
    engine::Engine e(Services{});
    e.RegisterScene(0, [&](Scene& s) { old = &s.CreateObject("Old").AddComponent<Spy>(j, "Old"); });
    e.RegisterScene(1, [&](Scene& s) { s.CreateObject("New"); });
    e.LoadSceneNow(0);
    int steps = 0;
    // Due after 0.1 s, but the scene is gone after one step of about 0.017 s. The 30 steps that
    // follow cover 0.5 s, long enough for a surviving call to come due.
    old->Invoke("Ping", 0.1f);
    old->StartRoutine("Count", [&] { return ++steps > 0; });
    // The Step below destroys the object old points to, so old must not be used after it.
    e.LoadSceneAsync(1);
    e.Step(1.f / 60);  // the load finishes at the end of this frame
    j.clear();
    const int stepsAtUnload = steps;
    for (int i = 0; i < 30; ++i) e.Step(1.f / 60);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(steps, stepsAtUnload);
}

TEST(Lifecycle, ActivationVisitsTheChildrenItStartedWithThroughNestedActivations) {
    Journal j;
    GameObject *p = nullptr, *x = nullptr;
    World w([&](Scene& s) {
        p = &s.CreateObject("P");
        p->SetActive(false);
        p->AddComponent<Spy>(j, "P");
        GameObject& c1 = s.CreateObject("C1", p);
        s.CreateObject("C2", p).AddComponent<Spy>(j, "C2");
        x = &s.CreateObject("X");
        x->SetActive(false);
        x->AddComponent<Spy>(j, "X");
        s.CreateObject("Y", x).AddComponent<Spy>(j, "Y");
        c1.AddComponent<Meddler>(j, "C1").onEnable = [&](Meddler& self) {
            x->SetActive(true);  // a walk of its own, inside this one
            GameObject& late = self.gameObject().scene().CreateObject("C3", p);
            late.AddComponent<Spy>(j, "C3");  // wakes at once, and only once
        };
    });
    j.clear();
    // P starts with the children C1 and C2. C1's hook wakes X and Y in a nested walk, then adds
    // C3, which wakes there and then; the outer walk must still reach C2 afterwards and must not
    // enable C3 a second time.
    p->SetActive(true);
    std::erase_if(j, [](const std::string& e) { return e.ends_with(".Awake"); });
    EXPECT_EQ(j, (Journal{"P.OnEnable", "C1.OnEnable", "X.OnEnable", "Y.OnEnable", "C3.OnEnable", "C2.OnEnable"}));
}
