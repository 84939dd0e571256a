// The engine keeps what it used to recompute every frame (active-in-hierarchy answers,
// per-callback component lists, the main camera); these check that the kept answers
// are the ones a fresh walk over the scene would give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/RememberedObjects.h"
#include "engine/gfx/Camera.h"

using namespace engine;
using namespace enginetest;

namespace {

// Runs a hook in its Update, after recording it.
class Hook : public Spy {
public:
    using Spy::Spy;
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

// A component without its own Update: it never shows in the journal's updates.
class Quiet : public Component {};

}  // namespace

TEST(KeptAnswers, ActiveInHierarchyFollowsOwnFlagsAncestorsAndReparenting) {
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
    World w([&](Scene& s) {
        root = &s.CreateObject("Root");
        mid = &s.CreateObject("Mid", root);
        leaf = &s.CreateObject("Leaf", mid);
        other = &s.CreateObject("Other");
        other->SetActive(false);  // while building: no callbacks, the answer still changes
    });
    auto state = [&] {
        return std::string{root->activeInHierarchy() ? 'R' : '-', mid->activeInHierarchy() ? 'M' : '-',
                           leaf->activeInHierarchy() ? 'L' : '-', other->activeInHierarchy() ? 'O' : '-'};
    };
    EXPECT_EQ(state(), "RML-");
    root->SetActive(false);
    EXPECT_EQ(state(), "----");
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(state(), "RM--");
    leaf->SetActive(true);
    mid->SetParent(other);  // under an inactive parent
    EXPECT_EQ(state(), "R---");
    other->SetActive(true);
    EXPECT_EQ(state(), "RMLO");
    mid->SetParent(nullptr);
    other->SetActive(false);
    EXPECT_EQ(state(), "RML-");
}

TEST(KeptAnswers, UpdatesRunInSceneOrderWhenComponentsJoinOlderObjectsOrWakeMidFrame) {
    Journal j;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    Hook* first = nullptr;
    World w([&](Scene& s) {
        a = &s.CreateObject("A");
        first = &a->AddComponent<Hook>(j, "A1");
        a->AddComponent<Quiet>();
        b = &s.CreateObject("B");
        b->AddComponent<Hook>(j, "B1");
        c = &s.CreateObject("C");
        c->AddComponent<Hook>(j, "C1");
    });
    w.Frames(1);
    a->AddComponent<Hook>(j, "A2");  // joins an old object: runs before B's
    w.Frames(1);
    j.clear();
    // In the middle of a frame: C goes off before its turn, B (already past) and A go
    // off and on again, which does not bring them round a second time.
    first->onUpdate = [&] {
        c->SetActive(false);
        b->SetActive(false);
        b->SetActive(true);
    };
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"A1.Update", "C1.OnDisable", "B1.OnDisable", "B1.OnEnable", "A2.Update", "B1.Update"}));
    j.clear();
    first->onUpdate = [&] { c->SetActive(true); };  // woken before its turn, started long ago
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"A1.Update", "C1.OnEnable", "A2.Update", "B1.Update", "C1.Update"}));
}

TEST(KeptAnswers, TheMainCameraIsTheFirstActiveObjectWithACameraInSceneOrder) {
    GameObject *near = nullptr, *far = nullptr;
    Camera *nearCam = nullptr, *farCam = nullptr;
    World w([&](Scene& s) {
        s.CreateObject("Empty");
        far = &s.CreateObject("Far");
        near = &s.CreateObject("Near");
        nearCam = &near->AddComponent<Camera>();
    });
    farCam = &far->AddComponent<Camera>();  // added later to the earlier object
    EXPECT_EQ(w.engine.mainCamera(), farCam);
    far->SetActive(false);
    EXPECT_EQ(w.engine.mainCamera(), nearCam);
    near->SetActive(false);
    EXPECT_EQ(w.engine.mainCamera(), nullptr);
}

// A scene context as the game keeps one: the remembered lists die with their scene.
struct TaggedTargets {
    explicit TaggedTargets(const Scene& scene) : list(scene, RememberedObjects::By::Tag, "Target") {}
    RememberedObjects list;
};

TEST(KeptAnswers, ARememberedFindAnswersAsTheFindByTagFollowsNewObjectsAndGoesWithItsScene) {
    GameObject *first = nullptr, *second = nullptr;
    World w([&](Scene& s) {
        s.CreateObject("Plain");
        first = &s.CreateObject("First");
        first->SetTag("Target");
        second = &s.CreateObject("Second");
        second->SetTag("Target");
    });
    auto targets = [&]() -> RememberedObjects& { return w.engine.activeScene()->Context<TaggedTargets>().list; };
    auto agrees = [&] { return targets().FirstActive() == w.engine.FindWithTag("Target"); };
    RememberedObjects* kept = &targets();
    EXPECT_EQ(&targets(), kept);  // one per scene
    EXPECT_EQ(targets().FirstActive(), first);
    first->SetActive(false);
    EXPECT_EQ(targets().FirstActive(), second);
    second->SetActive(false);
    EXPECT_TRUE(agrees());
    GameObject& late = w.engine.activeScene()->Instantiate([](GameObject& o) { o.SetTag("Target"); });
    EXPECT_EQ(targets().FirstActive(), &late);
    w.engine.LoadSceneNow(0);  // the same scene rebuilt: its context is made afresh
    EXPECT_TRUE(agrees());
    EXPECT_NE(targets().FirstActive(), nullptr);
    RememberedObjects named(*w.engine.activeScene(), RememberedObjects::By::Name, "Second");
    EXPECT_EQ(named.FirstActive(), w.engine.Find("Second"));
}

// The remembered finds rest on names and tags never changing once an object is made.
TEST(KeptAnswers, NamesAndTagsAreGivenWhileAnObjectIsMadeAndRefusedAfter) {
    std::vector<std::string> log;
    Log::Capture(&log);
    GameObject* made = nullptr;
    World w([&](Scene& s) {
        made = &s.CreateObject("Made");
        made->SetTag("Target");
    });
    made->SetTag("Other");
    made->SetName("Renamed");
    EXPECT_EQ(made->tag(), "Target");
    EXPECT_EQ(made->name(), "Made");
    EXPECT_EQ(w.engine.FindWithTag("Target"), made);
    EXPECT_EQ(log.size(), 2u);
    // A template fills its object while it is made; Instantiate's own name comes last.
    GameObject& late = w.engine.activeScene()->Instantiate(
        [](GameObject& o) {
            o.SetTag("Late");
            o.SetName("FromTemplate");
        },
        nullptr, "Late");
    Log::Capture(nullptr);
    EXPECT_EQ(late.tag(), "Late");
    EXPECT_EQ(late.name(), "Late");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Other"), std::string::npos);
    EXPECT_NE(log[1].find("Renamed"), std::string::npos);
}
