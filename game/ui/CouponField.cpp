/*
 * Redraws the coupon field's look each frame from its focus and two timers, one for the caret and
 * one for the shake.
 */
#include "game/ui/CouponField.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

void CouponField::Start() {
    rect_ = gameObject().GetComponent<engine::RectTransform>();
    // The resting place is read once, here; the shake sets positions from it, so errors cannot add
    // up.
    if (rect_) home_ = rect_->anchoredPosition;
}

void CouponField::Update() {
    const float dt = engine().time().deltaTime;
    const bool focused = field && field->isFocused();
    if (frame) frame->color = focused ? lit : idle;
    // Wraps after 1 second: the caret shows below 0.5 and is hidden from there on.
    blink_ = focused ? std::fmod(blink_ + dt, 2 * kBlinkSeconds) : 0;
    ShowCaret(focused);
    RunShake(dt);
}

void CouponField::Shake() { shakeLeft_ = kShakeSeconds; }

// The label is rewritten every frame from the field's text: the field writes it only when
// the text changes, so the caret never sticks to a code.
void CouponField::ShowCaret(bool focused) {
    if (!field || !field->textComponent) return;
    std::string shown = field->text;
    if (focused && blink_ < kBlinkSeconds) shown += kCaret;
    field->textComponent->text = std::move(shown);
}

void CouponField::RunShake(float dt) {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
    if (!rect_) return;
    // Runs from 0 to 1 while the swing shrinks: halfway it reaches at most 6 pixels, and at 1 the
    // field is exactly home.
    const float done = 1 - shakeLeft_ / kShakeSeconds;
    const float swing = std::sin(done * kShakeSeconds * kShakeTurnsPerSecond * 2 * std::numbers::pi_v<float>);
    rect_->anchoredPosition = {home_.x + kShakePixels * (1 - done) * swing, home_.y};
}
