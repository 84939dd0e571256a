// The callback lists step over inactive components by their live bits, which shift with
// every insertion and removal. These compare a list against a plain model under random
// changes across many 64-bit words, and check that the scene's own lists follow every
// way a component can start or stop running.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "EngineTestSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

class Quiet : public Component {};

// Every list of the scene agrees with its components' answers.
void ExpectListsInStep(Scene& s, const char* after) {
    EXPECT_EQ(s.awaitingStart().OutOfStep(), nullptr) << "Start list after " << after;
    EXPECT_EQ(s.updates().OutOfStep(), nullptr) << "Update list after " << after;
    EXPECT_EQ(s.fixedUpdates().OutOfStep(), nullptr) << "FixedUpdate list after " << after;
}

}  // namespace

TEST(CallbackList, VisitsExactlyTheLiveMembersInOrderUnderRandomChanges) {
    constexpr int kObjects = 90, kPerObject = 3;  // 270 components: five words of bits
    std::vector<Component*> all;
    World w([&](Scene& s) {
        for (int i = 0; i < kObjects; ++i) {
            GameObject& o = s.CreateObject("O" + std::to_string(i));
            for (int k = 0; k < kPerObject; ++k) all.push_back(&o.AddComponent<Quiet>());
        }
    });
    CallbackList list;
    std::vector<bool> member(all.size(), false);
    std::mt19937 rng(7);
    for (int step = 0; step < 4000; ++step) {
        const size_t i = rng() % all.size();
        Component& c = *all[i];
        switch (rng() % 3) {
            case 0:
                if (!member[i]) list.Insert(c);
                member[i] = true;
                break;
            case 1:
                list.Remove(c);
                member[i] = false;
                break;
            default: c.SetEnabled(!c.enabled()); list.SetLive(c, c.isActiveAndEnabled());
        }
        std::vector<Component*> expected, visited;
        for (size_t k = 0; k < all.size(); ++k)
            if (member[k] && all[k]->isActiveAndEnabled()) expected.push_back(all[k]);
        list.ForEach(size_t(kObjects), [&](Component& v) { visited.push_back(&v); });
        ASSERT_EQ(visited, expected) << "after step " << step;
        ASSERT_EQ(list.size(), size_t(std::count(member.begin(), member.end(), true)));
    }
}

TEST(CallbackList, RemovingTheVisitedEntryOrInsertingBehindItIsFollowedInTheSamePass) {
    std::vector<Component*> c;
    World w([&](Scene& s) {
        for (int i = 0; i < 70; ++i) c.push_back(&s.CreateObject("O").AddComponent<Quiet>());
    });
    CallbackList list;
    for (size_t i = 0; i < c.size(); ++i)
        if (i != 65) list.Insert(*c[i]);
    auto enable = [&](size_t i, bool on) {
        c[i]->SetEnabled(on);
        list.SetLive(*c[i], on);
    };
    enable(3, false);  // dead before the pass: stepped over
    enable(32, false);
    std::vector<Component*> visited;
    list.ForEach(c.size(), [&](Component& v) {
        visited.push_back(&v);
        if (&v == c[30]) {  // the next two change while this one runs
            enable(31, false);
            enable(32, true);
            return;
        }
        list.Remove(v);                        // as the Start pass does
        if (&v == c[10]) list.Insert(*c[65]);  // behind the visited one, in another word
        if (&v == c[20]) enable(3, true);      // already passed: waits for the next pass
    });
    std::vector<Component*> expected;
    for (size_t i = 0; i < c.size(); ++i)
        if (i != 3 && i != 31) expected.push_back(c[i]);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(list.size(), 3u);  // c[3], c[30] and c[31]
}

TEST(CallbackList, SceneListsFollowEveryChangeOfActivityAndEnabling) {
    Journal j;
    GameObject *menu = nullptr, *item = nullptr, *shelf = nullptr, *pooled = nullptr;
    Spy *itemSpy = nullptr, *pooledSpy = nullptr;
    World w([&](Scene& s) {
        menu = &s.CreateObject("Menu");
        item = &s.CreateObject("Item", menu);
        itemSpy = &item->AddComponent<Spy>(j, "Item");
        shelf = &s.CreateObject("Shelf");
        shelf->SetActive(false);
        pooled = &s.CreateObject("Pooled");
        pooledSpy = &pooled->AddComponent<Spy>(j, "Pooled");
    });
    Scene& s = *w.engine.activeScene();
    ExpectListsInStep(s, "building");
    pooled->SetActive(false);  // off before its first Start: stays due, not live
    w.Frames(1);
    ExpectListsInStep(s, "switching off before Start");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a parent off", [&] { menu->SetActive(false); }},
        {"a parent on", [&] { menu->SetActive(true); }},
        {"moving under an inactive parent", [&] { item->SetParent(shelf); }},
        {"that parent on", [&] { shelf->SetActive(true); }},
        {"moving back to the root", [&] { item->SetParent(nullptr); }},
        {"disabling", [&] { itemSpy->SetEnabled(false); }},
        {"enabling", [&] { itemSpy->SetEnabled(true); }},
        {"adding to an active object", [&] { item->AddComponent<Spy>(j, "Item2"); }},
        {"adding to an inactive object", [&] { pooled->AddComponent<Spy>(j, "Pooled2"); }},
        {"disabling on an inactive object", [&] { pooledSpy->SetEnabled(false); }},
        {"a pooled object on", [&] { pooled->SetActive(true); }},
    };
    for (auto& [what, change] : changes) {
        change();
        ExpectListsInStep(s, what);
        w.Frames(1);
        ExpectListsInStep(s, what);
    }
    EXPECT_EQ(std::count(j.begin(), j.end(), "Pooled.Start"), 0);  // disabled before it could start
    EXPECT_EQ(std::count(j.begin(), j.end(), "Pooled2.Start"), 1);
    EXPECT_EQ(s.awaitingStart().size(), 1u);  // Pooled's Spy, due once enabled again
    w.engine.LoadSceneNow(0);                 // the old scene's components are destroyed
    ExpectListsInStep(*w.engine.activeScene(), "a scene change");
}
