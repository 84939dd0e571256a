// How the coupon field shows what it does: while it has the focus its frame is lit and a
// caret blinks after the typed text (shown in the field's label only, never in the text
// itself, so a code is compared without it); a refused code (wrong or already used) shakes
// the field side to side for a moment. Time comes from the engine's frame clock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class InputField;
class RectTransform;
class UIImage;
}  // namespace engine

class CouponField : public engine::Component {
public:
    static constexpr float kBlinkSeconds = 0.5f;  // caret on, then off, as long again
    static constexpr float kShakeSeconds = 0.45f;
    static constexpr float kShakePixels = 12;
    static constexpr float kShakeTurnsPerSecond = 11;
    static inline const char* const kCaret = "|";

    engine::InputField* field = nullptr;
    engine::UIImage* frame = nullptr;  // the field's picture, lit while focused
    engine::Color idle, lit;

    void Start() override;
    void Update() override;
    // The field moves from its place and back, dying down over kShakeSeconds.
    void Shake();
    bool shaking() const { return shakeLeft_ > 0; }

private:
    void ShowCaret(bool focused);
    void RunShake(float dt);
    engine::RectTransform* rect_ = nullptr;
    engine::Vec2 home_;
    float blink_ = 0;
    float shakeLeft_ = 0;
};
