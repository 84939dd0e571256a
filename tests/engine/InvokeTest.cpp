#include <gtest/gtest.h>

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
    w.Frames(1);
    j.clear();
    c.act(*spy, *obj);
    w.Frames(c.frames);
    std::erase_if(j, [](const std::string& s) { return s != "A.Ping" && s != "A.Pong"; });
    EXPECT_EQ(j, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DelayedCalls, InvokeCases,
    ::testing::Values(
        InvokeCase{"ZeroDelayRunsInTheNextFrame", [](Spy& s, GameObject&) { s.Invoke("Ping", 0); }, 1, {"A.Ping"}},
        InvokeCase{"TenthOfASecondIsSixFrames",
                   [](Spy& s, GameObject&) { s.Invoke("Ping", 0.1f); }, 5, {}},
        InvokeCase{"TenthOfASecondFires", [](Spy& s, GameObject&) { s.Invoke("Ping", 0.1f); }, 6, {"A.Ping"}},
        InvokeCase{"OrderedByDueTime",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Pong", 0.05f);
                       s.Invoke("Ping", 0.01f);
                   },
                   4, {"A.Ping", "A.Pong"}},
        InvokeCase{"CancelByNameKeepsOthers",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Ping", 0.05f);
                       s.Invoke("Pong", 0.05f);
                       s.CancelInvoke("Ping");
                   },
                   10, {"A.Pong"}},
        InvokeCase{"CancelAll",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Ping", 0.05f);
                       s.Invoke("Pong", 0.0f);
                       s.CancelInvoke();
                   },
                   10, {}},
        InvokeCase{"PendingAcrossDeactivation",
                   [](Spy& s, GameObject& o) {
                       s.Invoke("Ping", 0.05f);
                       o.SetActive(false);
                   },
                   10, {"A.Ping"}},
        InvokeCase{"SameNameTwiceRunsTwice",
                   [](Spy& s, GameObject&) {
                       s.Invoke("Ping", 0.02f);
                       s.Invoke("Ping", 0.04f);
                   },
                   5, {"A.Ping", "A.Ping"}}),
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
    spy->StartRoutine("Count", [&] { return ++steps < 3; });
    EXPECT_EQ(steps, 1);
    w.Frames(5);
    EXPECT_EQ(steps, 3);

    int other = 0;
    spy->StartRoutine("Forever", [&] { return ++other > 0; });
    w.Frames(2);
    obj->SetActive(false);
    obj->SetActive(true);
    w.Frames(3);
    EXPECT_EQ(other, 3);  // the first step plus two frames; deactivation ended it
}
