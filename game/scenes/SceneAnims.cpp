/*
 * Builds animator controllers as data: named states holding keyframe tracks, joined by triggers
 * and end-of-state moves. One-state effects go through Single, while the tank, target and box list
 * their transitions by hand. Key times are in the same unit as the state's length, running from 0
 * up to at most that length. A positive OffsetY moves up, the reverse of a UiBox's pos.y. Each
 * call makes a new controller, which callers get as pointer to const, so it is complete once
 * returned.
 */
#include "game/scenes/SceneAnims.h"

#include <utility>

using engine::AnimatorController;
using engine::AnimProperty;
using engine::AnimState;
using engine::AnimTrack;

namespace {

AnimTrack Track(AnimProperty property, std::vector<engine::Keyframe> keys) {
    return AnimTrack{property, std::move(keys)};
}

AnimState State(std::string name, float length, bool loop, std::vector<AnimTrack> tracks) {
    return AnimState{std::move(name), length, loop, std::move(tracks)};
}

// A controller with a single state that plays on every activation.
SceneAnims::Controller Single(AnimState state) {
    auto c = std::make_shared<AnimatorController>();
    // The name has to be copied before the state is moved on the next line; afterwards it may be
    // empty.
    c->defaultState = state.name;
    c->State(std::move(state));
    return c;
}

}  // namespace

SceneAnims::Controller SceneAnims::TankRecoil() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->State(State("Idle", 0, false, {}));
    // The tank is thrown back 0.12 units within 0.04, then eases home by 0.18. Both tracks end at
    // their resting values, so the return to Idle shows no jump.
    c->State(State("Fire", 0.18f, false,
                   {Track(AnimProperty::OffsetX, {{0, 0}, {0.04f, -0.12f}, {0.18f, 0}}),
                    Track(AnimProperty::Scale, {{0, 1}, {0.04f, 0.97f}, {0.18f, 1}})}));
    // Re-entering "Fire" from itself restarts the recoil at a fast fire rate.
    c->OnTrigger("Idle", "Fire", "Fire").OnTrigger("Fire", "Fire", "Fire").AtEnd("Fire", "Idle");
    return c;
}

SceneAnims::Controller SceneAnims::Target() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Target_Idle";
    c->State(State("Target_Idle", 1.6f, true, {Track(AnimProperty::Scale, {{0, 1}, {0.8f, 1.03f}, {1.6f, 1}})}));
    c->State(State("Target_Hit", 0.16f, false,
                   {Track(AnimProperty::OffsetX, {{0, 0}, {0.04f, 0.07f}, {0.09f, -0.04f}, {0.16f, 0}}),
                    Track(AnimProperty::Scale, {{0, 1}, {0.05f, 0.93f}, {0.16f, 1}})}));
    c->State(State("Target_Die", 0.4f, false,
                   {Track(AnimProperty::Scale, {{0, 1}, {0.1f, 1.25f}, {0.4f, 1}}),
                    Track(AnimProperty::Alpha, {{0, 1}, {0.1f, 0.35f}, {0.4f, 1}})}));
    // This state has no AtEnd and no named way out, so the target keeps its last look: alpha 0,
    // scale 0.55.
    c->State(State(
        "Target_Destroy", 1.0f, false,
        {Track(AnimProperty::Scale, {{0, 1}, {0.15f, 1.15f}, {1.0f, 0.55f}}),
         Track(AnimProperty::OffsetY, {{0, 0}, {1.0f, -0.4f}}), Track(AnimProperty::Alpha, {{0, 1}, {1.0f, 0}})}));
    c->OnTrigger("", "Destroy", "Target_Destroy");
    // Die interrupts a hit and also restarts itself, so quick kills each get their pop.
    for (const char* from : {"Target_Idle", "Target_Hit", "Target_Die"}) c->OnTrigger(from, "Die", "Target_Die");
    // Target_Die is left out on purpose of the rule: a hit landing during the 0.4 pop does not cut
    // it short.
    for (const char* from : {"Target_Idle", "Target_Hit"}) c->OnTrigger(from, "Hit", "Target_Hit");
    c->AtEnd("Target_Hit", "Target_Idle").AtEnd("Target_Die", "Target_Idle");
    return c;
}

SceneAnims::Controller SceneAnims::BoxFloat() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Box_Idle";
    c->State(State("Box_Idle", 1.2f, true,
                   {Track(AnimProperty::OffsetY, {{0, 0}, {0.6f, 0.06f}, {1.2f, 0}}),
                    Track(AnimProperty::Rotation, {{0, -4}, {0.6f, 4}, {1.2f, -4}})}));
    // This loops with no transition back to Box_Idle, so the blinking goes on until something
    // outside the controller ends it.
    c->State(State("Box_Disapper", 0.3f, true, {Track(AnimProperty::Alpha, {{0, 1}, {0.15f, 0.25f}, {0.3f, 1}})}));
    c->OnTrigger("Box_Idle", "disapper", "Box_Disapper");
    return c;
}

SceneAnims::Controller SceneAnims::Puff() {
    return Single(State("Puff", 0.45f, false,
                        {Track(AnimProperty::Scale, {{0, 0.45f}, {0.12f, 1.1f}, {0.45f, 1.3f}}),
                         Track(AnimProperty::Alpha, {{0, 1}, {0.2f, 1}, {0.45f, 0}})}));
}

SceneAnims::Controller SceneAnims::Smoke() {
    return Single(State(
        "Smoke", 0.4f, false,
        {Track(AnimProperty::Scale, {{0, 0.6f}, {0.4f, 1.5f}}), Track(AnimProperty::Alpha, {{0, 0.85f}, {0.4f, 0}})}));
}

SceneAnims::Controller SceneAnims::DamageRise() {
    return Single(State("Rise", 0.9f, false,
                        {Track(AnimProperty::OffsetY, {{0, 0}, {0.2f, 0.45f}, {0.9f, 0.8f}}),
                         Track(AnimProperty::Scale, {{0, 0.5f}, {0.1f, 1.3f}, {0.25f, 1}})}));
}

// The alpha keys match those of PickupFade. Change both together, or the label and its picture
// fade out of step.
SceneAnims::Controller SceneAnims::PickupRise() {
    return Single(State("Rise", 1.0f, false,
                        {Track(AnimProperty::OffsetY, {{0, 0}, {0.3f, 0.4f}, {1.0f, 0.6f}}),
                         Track(AnimProperty::Alpha, {{0, 1}, {0.6f, 1}, {1.0f, 0}})}));
}

SceneAnims::Controller SceneAnims::PickupFade() {
    return Single(State("Fade", 1.0f, false, {Track(AnimProperty::Alpha, {{0, 1}, {0.6f, 1}, {1.0f, 0}})}));
}

// Starts 48 pixels up, overshoots to 8 below its place at 0.12 and settles at 0, where the layout
// put it.
SceneAnims::Controller SceneAnims::PanelDrop() {
    return Single(State("Drop", 0.22f, false, {Track(AnimProperty::OffsetY, {{0, 48}, {0.12f, -8}, {0.22f, 0}})}));
}

SceneAnims::Controller SceneAnims::DimIn(float alpha) {
    return Single(State("DimIn", 0.16f, false, {Track(AnimProperty::Alpha, {{0, 0}, {0.16f, alpha}})}));
}

// The climb ends at 0.8, the moment the fade begins, so the text is fully opaque all the way up.
SceneAnims::Controller SceneAnims::PaidRise() {
    return Single(State("Rise", 1.2f, false,
                        {Track(AnimProperty::OffsetY, {{0, -10}, {0.15f, 12}, {0.8f, 40}}),
                         Track(AnimProperty::Scale, {{0, 0.6f}, {0.12f, 1.25f}, {0.3f, 1}}),
                         Track(AnimProperty::Alpha, {{0, 1}, {0.8f, 1}, {1.2f, 0}})}));
}

// Full width is held until 0.2, giving the player a moment to see the back, then the width shrinks
// to 0 at 0.5.
SceneAnims::Controller SceneAnims::CardTurn() {
    return Single(State("Turn", 0.5f, false, {Track(AnimProperty::ScaleX, {{0, 1}, {0.2f, 1}, {0.5f, 0}})}));
}

// The low point falls at half the period: the defaults reach 0.2 at 0.6 and are back at 1 by 1.2.
// The period must be above zero, or all three keys share time 0.
SceneAnims::Controller SceneAnims::Blink(float period, float lowest) {
    return Single(
        State("Blink", period, true, {Track(AnimProperty::Alpha, {{0, 1}, {period / 2, lowest}, {period, 1}})}));
}

SceneAnims::Controller SceneAnims::Pulse() {
    return Single(State("Pulse", 0.9f, true, {Track(AnimProperty::Scale, {{0, 1}, {0.45f, 1.14f}, {0.9f, 1}})}));
}

SceneAnims::Controller SceneAnims::TapHand() {
    return Single(State("Tap", 0.8f, true,
                        {Track(AnimProperty::OffsetY, {{0, 0}, {0.4f, -14}, {0.8f, 0}}),
                         Track(AnimProperty::Scale, {{0, 1}, {0.4f, 0.88f}, {0.8f, 1}})}));
}
