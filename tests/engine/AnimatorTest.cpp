#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace enginetest;

namespace {

using Controller = std::shared_ptr<AnimatorController>;

AnimState S(std::string name, float length = 0, bool loop = false, std::vector<AnimTrack> tracks = {}) {
    return AnimState{std::move(name), length, loop, std::move(tracks)};
}

AnimTrack OffsetX(std::vector<Keyframe> keys) { return AnimTrack{AnimProperty::OffsetX, std::move(keys)}; }

Controller Make(std::string defaultState) {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = std::move(defaultState);
    return c;
}

// One object at x = 10 carrying an animator; frames of 0.25 s keep state times exact.
struct Rig {
    explicit Rig(Controller c, bool controllerBeforeAwake = true)
        : world([&](Scene& s) {
              object = &s.CreateObject("Animated");
              object->transform().localPosition = {10, 0, 0};
              anim = &object->AddComponent<Animator>();
              if (controllerBeforeAwake) anim->controller = c;
          }) {}
    void Frames(int n) { world.Frames(n, 0.25f); }
    const std::string& state() const { return anim->currentStateName(); }
    float x() const { return object->transform().localPosition.x; }

    GameObject* object = nullptr;
    Animator* anim = nullptr;
    World world;
};

}  // namespace

// The value at a time before, on, between and after the keys, with two keys at one time
// (a jump): the first segment that reaches the time answers.
TEST(AnimTrack, SamplesTheSegmentThatReachesTheTime) {
    const AnimTrack track = OffsetX({{0, 0}, {1, 10}, {1, 20}, {3, 0}});
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 15}, {3, 0}, {9, 0}};
    for (auto [t, v] : cases) EXPECT_FLOAT_EQ(track.Sample(t), v) << "t=" << t;
    EXPECT_EQ(AnimTrack{}.Sample(1), 0);
    // Resuming from the last segment answers exactly as the search from the first key,
    // whichever way time moves, across the jump and past either end.
    const float times[] = {0.2f, 0.9f, 1, 1.01f, 2.5f, 3, 4, 2, 0.5f, -1, 1.5f, 0.99f, 3.5f, 1};
    size_t cursor = 0;
    for (float t : times) EXPECT_EQ(track.Sample(t, cursor), track.Sample(t)) << "t=" << t;
    size_t stale = 7;  // left by a state with more keys
    EXPECT_EQ(AnimTrack{}.Sample(1, stale), 0);
}

// Time runs forward and, on re-entering the state, back to the start: the animator's
// values follow the track both ways, offset from the resting position.
TEST(Animator, AppliesTracksForwardAndAgainFromTheStart) {
    auto c = Make("Run");
    c->State(S("Run", 2, false, {OffsetX({{0, 0}, {0.5f, 4}, {1, 2}, {2, 6}})}));
    c->OnTrigger("Run", "Again", "Run");
    Rig r(c);
    EXPECT_FLOAT_EQ(r.x(), 10);
    const float expected[] = {12, 14, 13, 12, 13, 14, 15, 16, 16};
    for (float x : expected) {
        r.Frames(1);
        EXPECT_FLOAT_EQ(r.x(), x);
    }
    r.anim->SetTrigger("Again");  // a named state's transition to itself restarts it
    EXPECT_FLOAT_EQ(r.x(), 10);
    r.Frames(3);
    EXPECT_FLOAT_EQ(r.x(), 13);
}

TEST(Animator, LoopingStateWrapsAndNeverEnds) {
    auto c = Make("Loop");
    c->State(S("Loop", 1, true, {OffsetX({{0, 0}, {1, 4}})})).State(S("After"));
    c->AtEnd("Loop", "After");
    Rig r(c);
    r.Frames(9);  // 2.25 s
    EXPECT_EQ(r.state(), "Loop");
    EXPECT_FLOAT_EQ(r.x(), 11);
    r.anim->speed = 2;
    r.Frames(1);  // 2.75 s
    EXPECT_FLOAT_EQ(r.x(), 13);
}

// A trigger no transition of the current state takes stays set: when the state ends
// and the next one takes it, both transitions happen in one frame. ResetTrigger drops it.
TEST(Animator, PendingTriggerWaitsForAStateThatTakesIt) {
    for (bool reset : {false, true}) {
        auto c = Make("Intro");
        c->State(S("Intro", 0.5f)).State(S("Idle")).State(S("Hit"));
        c->AtEnd("Intro", "Idle").OnTrigger("Idle", "Hit", "Hit");
        Rig r(c);
        r.anim->SetTrigger("Hit");
        if (reset) r.anim->ResetTrigger("Hit");
        r.Frames(1);
        EXPECT_EQ(r.state(), "Intro");
        r.Frames(1);
        EXPECT_EQ(r.state(), reset ? "Idle" : "Hit");
    }
}

// From any state: fires from every state but never re-enters its own target (and its
// trigger then stays set); the first matching transition in declaration order wins.
TEST(Animator, AnyStateTransitionsAndDeclarationOrder) {
    auto c = Make("Idle");
    c->State(S("Idle")).State(S("Dead", 2, false, {OffsetX({{0, 0}, {2, 8}})})).State(S("Hurt")).State(S("Other"));
    c->OnTrigger("", "Kill", "Dead").OnTrigger("Idle", "Kill", "Other").OnTrigger("Idle", "Hit", "Hurt");
    c->OnTrigger("Idle", "Hit", "Other").OnTrigger("Dead", "Hit", "Hurt");
    Rig r(c);
    r.anim->SetTrigger("Hit");
    EXPECT_EQ(r.state(), "Hurt");
    r.anim->SetTrigger("Kill");
    EXPECT_EQ(r.state(), "Dead");
    r.Frames(2);
    r.anim->SetTrigger("Kill");  // no restart: the time runs on
    r.Frames(1);
    EXPECT_FLOAT_EQ(r.x(), 13);
    r.anim->SetTrigger("Hit");  // "Kill" is still set, and "Dead" takes it again from "Hurt"
    EXPECT_EQ(r.state(), "Hurt");
    r.Frames(1);
    EXPECT_EQ(r.state(), "Dead");
}

// A bool fires its transition at once and in every frame it holds, at most four
// transitions a frame (here a cycle of three states).
TEST(Animator, BoolTransitionsFireWhileTheBoolHolds) {
    auto c = Make("A");
    c->State(S("A")).State(S("B")).State(S("C"));
    c->OnBool("A", "on", true, "B").OnBool("B", "on", true, "C").OnBool("C", "on", true, "A");
    c->OnBool("A", "off", false, "C");
    Rig r(c);
    EXPECT_FALSE(r.anim->GetBool("on"));
    r.anim->SetBool("off", true);
    EXPECT_EQ(r.state(), "A");
    r.anim->SetBool("on", true);
    EXPECT_EQ(r.state(), "B");
    EXPECT_TRUE(r.anim->GetBool("on"));
    r.Frames(1);
    EXPECT_EQ(r.state(), "C");  // B C A B C
    r.anim->SetBool("on", false);
    r.anim->SetBool("off", false);
    EXPECT_EQ(r.state(), "C");
    r.anim->SetBool("on", true);
    EXPECT_EQ(r.state(), "A");
    r.anim->SetBool("on", false);
    EXPECT_EQ(r.state(), "C");  // "off" is false: A to C
    EXPECT_FALSE(r.anim->GetBool("never set"));
}

// Re-enabled: back to the default state, triggers forgotten, bools kept.
TEST(Animator, EnablingRestartsTheDefaultStateAndForgetsTriggers) {
    auto c = Make("Idle");
    c->State(S("Idle", 1, false, {OffsetX({{0, 0}, {1, 4}})})).State(S("Busy")).State(S("Held"));
    c->AtEnd("Idle", "Busy").OnTrigger("Busy", "Go", "Held").OnBool("Held", "stay", false, "Idle");
    Rig r(c);
    r.anim->SetBool("stay", true);
    r.anim->SetTrigger("Go");
    r.Frames(2);
    r.object->SetActive(false);
    r.object->SetActive(true);
    EXPECT_EQ(r.state(), "Idle");
    EXPECT_FLOAT_EQ(r.x(), 10);
    r.Frames(4);
    EXPECT_EQ(r.state(), "Busy");  // "Go" was forgotten
    EXPECT_TRUE(r.anim->GetBool("stay"));
}

// A transition to a name with no state: the name is reported, nothing is applied, and
// transitions from any state still leave it.
TEST(Animator, StateWithoutDefinitionIsReportedAndLeavesTheObjectAlone) {
    auto c = Make("Idle");
    c->State(S("Idle", 1, true, {OffsetX({{0, 0}, {1, 4}})}));
    c->OnTrigger("Idle", "Lost", "Nowhere").OnTrigger("", "Back", "Idle");
    Rig r(c);
    r.Frames(1);
    r.anim->SetTrigger("Lost");
    EXPECT_EQ(r.state(), "Nowhere");
    r.object->transform().localPosition.x = 3;
    r.Frames(2);
    EXPECT_FLOAT_EQ(r.x(), 3);
    r.anim->SetTrigger("Back");
    EXPECT_EQ(r.state(), "Idle");
    EXPECT_FLOAT_EQ(r.x(), 10);
}

// Given its controller after Awake, an animator has no state until it is enabled again,
// and what was set before the controller counts under it; a new controller takes over
// the state by name.
TEST(Animator, ControllerGivenLateOrReplaced) {
    auto first = Make("Idle");
    first->State(S("Idle")).State(S("Shown", 1, false, {OffsetX({{0, 0}, {1, 4}})})).State(S("Gone"));
    first->OnTrigger("", "Show", "Shown").OnBool("Shown", "hide", true, "Gone");
    Rig r(first, false);
    r.anim->SetTrigger("Show");
    r.anim->SetBool("hide", false);
    r.anim->controller = first;
    EXPECT_EQ(r.state(), "");
    r.Frames(1);
    EXPECT_EQ(r.state(), "Shown");
    EXPECT_FLOAT_EQ(r.x(), 10);

    auto second = Make("Other");
    second->State(S("Other")).State(S("Shown", 1, false, {OffsetX({{0, 0}, {1, -4}})}));
    second->OnBool("Shown", "hide", false, "Other");
    r.anim->SetTrigger("Show");  // no transition of the first controller takes it now
    r.anim->controller = second;
    r.Frames(1);
    EXPECT_EQ(r.state(), "Other");
    r.anim->controller = first;  // "Other" is no state of the first: only "any" leaves it
    r.anim->SetBool("hide", true);
    EXPECT_EQ(r.state(), "Shown");  // the pending "Show"
    r.Frames(1);
    EXPECT_EQ(r.state(), "Gone");
}

// Alpha colours every sprite renderer and graphic of the object, including those added
// after the animator started.
TEST(Animator, AlphaReachesSpritesAndGraphicsAddedLater) {
    auto c = Make("Fade");
    c->State(S("Fade", 1, false, {AnimTrack{AnimProperty::Alpha, {{0, 1}, {1, 0}}}}));
    Rig r(c);
    auto& sprite = r.object->AddComponent<SpriteRenderer>();
    r.Frames(1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.75f);
    auto& text = r.object->AddComponent<Text>();
    r.Frames(1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    EXPECT_FLOAT_EQ(text.color.a, 0.5f);
}
