/*
 * Checks delayed calls and per-frame routines by stepping an engine 1/60 second at a time. A table
 * of cases schedules or cancels calls on a Spy and compares its journal some frames later. Relay
 * serves the finer questions of order: it notes the frame number of each call and can run a hook
 * that schedules or cancels during the run. Journals and logs are declared before the World
 * because the components hold references to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "EngineTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

struct InvokeCase {
    const char* name;
    std::function<void(Spy&, GameObject&)> act;  // right after the scene's first frame
    int frames;
    Journal expected;
};

class InvokeCases : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeCases, Run) {
    const InvokeCase& c = GetParam();
    Journal j;
    Spy* spy = nullptr;
    GameObject* obj = nullptr;
    World w([&](Scene& s) {
        obj = &s.CreateObject("A");
        spy = &obj->AddComponent<Spy>(j, "A");
    });
    // This frame and the clear get the start-up callbacks out of the way; the filter below drops
    // what act itself causes, such as OnDisable.
    w.Frames(1);
    j.clear();
    c.act(*spy, *obj);
    w.Frames(c.frames);
    std::erase_if(j, [](const std::string& s) { return s != "A.Ping" && s != "A.Pong"; });
    EXPECT_EQ(j, c.expected);
}

// At 1/60 second a frame, a delay of 0.1 takes six: after five the journal is still empty, and the
// sixth fires.
INSTANTIATE_TEST_SUITE_P(
    DelayedCalls, InvokeCases,
    ::testing::Values(
        InvokeCase{"ZeroDelayRunsInTheNextFrame", [](Spy& s, GameObject&) { s.Invoke("Ping", 0); }, 1, {"A.Ping"}},
        InvokeCase{"TenthOfASecondIsSixFrames", [](Spy& s, GameObject&) { s.Invoke("Ping", 0.1f); }, 5, {}},
        InvokeCase{"TenthOfASecondFires", [](Spy& s, GameObject&) { s.Invoke("Ping", 0.1f); }, 6, {"A.Ping"}},
        InvokeCase{"OrderedByDueTime",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Pong", 0.05f);
                       s.Invoke("Ping", 0.01f);
                   },
                   4,
                   {"A.Ping", "A.Pong"}},
        InvokeCase{"CancelByNameKeepsOthers",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Ping", 0.05f);
                       s.Invoke("Pong", 0.05f);
                       s.CancelInvoke("Ping");
                   },
                   10,
                   {"A.Pong"}},
        InvokeCase{"CancelAll",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Ping", 0.05f);
                       s.Invoke("Pong", 0.0f);
                       s.CancelInvoke();
                   },
                   10,
                   {}},
        InvokeCase{"PendingAcrossDeactivation",
                   [](Spy& s, GameObject& o) {
                       // The object is never switched back on, so the Ping shows that a pending
                       // call runs on an inactive object.
                       s.Invoke("Ping", 0.05f);
                       o.SetActive(false);
                   },
                   10,
                   {"A.Ping"}},
        InvokeCase{"SameNameTwiceRunsTwice",
                   [](Spy& s, GameObject&) {
                       // Due in the second and third frames; if a new call replaced the earlier
                       // one of its name, only one Ping would appear.
                       s.Invoke("Ping", 0.02f);
                       s.Invoke("Ping", 0.04f);
                   },
                   5,
                   {"A.Ping", "A.Ping"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(Invoke, UnknownNameIsLoggedAndIgnored) {
    std::vector<std::string> log;
    Log::Capture(&log);
    Journal j;
    Spy* spy = nullptr;
    World w([&](Scene& s) { spy = &s.CreateObject("A").AddComponent<Spy>(j, "A"); });
    spy->Invoke("Nope", 0);
    w.Frames(2);
    // Capture ends before the ASSERT, which on failure leaves the test at once, with the log still
    // pointing at a local vector.
    Log::Capture(nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Nope"), std::string::npos);
    EXPECT_FALSE(spy->IsInvoking("Nope"));
}

TEST(Routine, RunsOnceAtStartThenEveryFrameUntilDoneAndStopsOnDeactivation) {
    Journal j;
    Spy* spy = nullptr;
    GameObject* obj = nullptr;
    World w([&](Scene& s) {
        obj = &s.CreateObject("A");
        spy = &obj->AddComponent<Spy>(j, "A");
    });
    int steps = 0;
    // The first step runs inside StartRoutine; two frames bring steps to 3, where false ends the
    // routine, and the other three frames add nothing.
    spy->StartRoutine("Count", [&] { return ++steps < 3; });
    EXPECT_EQ(steps, 1);
    w.Frames(5);
    EXPECT_EQ(steps, 3);

    int other = 0;
    spy->StartRoutine("Forever", [&] { return ++other > 0; });
    w.Frames(2);
    obj->SetActive(false);
    // Switched on again so that a routine merely paused would go on and reach 6.
    obj->SetActive(true);
    w.Frames(3);
    EXPECT_EQ(other, 3);  // the first step plus two frames; deactivation ended it
}

namespace {

// Three delayed methods that note the frame they ran in and may run a hook.
class Relay : public Component {
public:
    explicit Relay(std::vector<std::string>& log) : log_(log) {
        // Capturing the pointer is enough, as the names are string literals. Hooks are looked up
        // when the call runs, so a test can set them after the component is built.
        for (const char* name : {"A", "B", "C"})
            RegisterInvocable(name, [this, name] {
                log_.push_back(std::string(name) + std::to_string(engine().time().frameCount));
                if (auto it = hooks.find(name); it != hooks.end()) it->second();
            });
    }
    std::map<std::string, std::function<void()>> hooks;

private:
    std::vector<std::string>& log_;
};

}  // namespace

TEST(Invoke, EqualDueTimesRunInSchedulingOrderAfterEarlierOnes) {
    std::vector<std::string> log;
    Relay* relay = nullptr;
    World w([&](Scene& s) { relay = &s.CreateObject("R").AddComponent<Relay>(log); });
    std::vector<std::pair<float, std::string>> expected;
    for (int k = 0; k < 30; ++k) {
        const std::string name(1, "ABC"[k % 3]);
        const float delay = k % 2 ? 0.02f : 0.05f;
        relay->Invoke(name, delay);
        expected.emplace_back(delay, name);
    }
    // Odd k have the shorter delay and come first, starting B, A, C; the stable sort keeps
    // scheduling order among equal delays.
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    w.Frames(4);
    std::vector<std::string> names;
    for (auto& e : log) names.push_back(e.substr(0, 1));
    std::vector<std::string> want;
    for (auto& e : expected) want.push_back(e.second);
    EXPECT_EQ(names, want);
}

TEST(Invoke, WhatACallSchedulesWaitsForTheNextFrameAndWhatItCancelsNeverRuns) {
    std::vector<std::string> log;
    Relay* relay = nullptr;
    World w([&](Scene& s) { relay = &s.CreateObject("R").AddComponent<Relay>(log); });
    w.Frames(1);  // frame 1
    // Starts true so that a hook that never ran would fail the check below.
    bool pendingInsideA = true;
    relay->hooks["A"] = [&] {
        pendingInsideA = relay->IsInvoking("A");
        relay->Invoke("B", 0);  // due already, but scheduled during the run
        // Takes away both C calls: the one due in this same frame, behind A, and the one half a
        // second off.
        relay->CancelInvoke("C");
    };
    relay->Invoke("A", 0);
    relay->Invoke("C", 0);
    relay->Invoke("C", 0.5f);
    EXPECT_TRUE(relay->IsInvoking("C"));
    w.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A2", "B3"}));
    EXPECT_FALSE(pendingInsideA);
    EXPECT_FALSE(relay->IsInvoking("C"));  // both of its calls went
    EXPECT_FALSE(relay->IsInvoking("B"));  // ran
    relay->Invoke("B", 0.1f);
    relay->CancelInvoke();
    w.Frames(10);
    EXPECT_EQ(log.size(), 2u);
}
