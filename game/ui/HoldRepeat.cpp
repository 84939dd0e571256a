#include "game/ui/HoldRepeat.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvents.h"

void HoldRepeat::Bind(engine::Button& button) {
    button_ = &button;
    bindings_ = std::move(button.onClick);
    button.onClick.clear();
    button.AddListener([this] {
        if (std::exchange(repeated_, false)) return;  // the release after a repeating hold
        Click();
    });
}

void HoldRepeat::Click() {
    const auto bindings = bindings_;  // a binding may deactivate the button
    for (const auto& fn : bindings)
        if (fn) fn();
}

// The touches reach the button before any Update runs, so a release has clicked (and
// been swallowed) by the time this sees the button let go.
void HoldRepeat::Update() {
    if (!button_ || !button_->held()) {
        Reset();
        return;
    }
    held_ += engine().time().deltaTime;
    while (held_ >= nextAt_) {
        if (!button_->isActiveAndEnabled() || !button_->interactable() || Covered()) {
            nextAt_ = std::numeric_limits<float>::infinity();  // this hold is over
            return;
        }
        repeated_ = true;
        Click();
        nextAt_ += interval_;
        interval_ = std::max(kFastestInterval, interval_ * kSpeedUp);
    }
}

bool HoldRepeat::Covered() const {
    const engine::ScreenRect r = button_->screenRect();
    return engine::UiEvents::ButtonAt(engine(), r.x + r.w / 2, r.y + r.h / 2) != button_;
}

void HoldRepeat::Reset() {
    held_ = 0;
    nextAt_ = kFirstDelay;
    interval_ = kFirstInterval;
    repeated_ = false;
}
