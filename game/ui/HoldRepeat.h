// On a button's object: holding the button down repeats its click. The first repeat
// comes after kFirstDelay seconds, the next ones closer and closer together (down to
// kFastestInterval), each one an ordinary click of the bindings the button had when
// Bind ran. It stops when the finger lifts, when the button is no longer interactable
// (coins short, the line at its cap), inactive, or covered by something in front (a
// pop-up that the click opened).
//
// Traps: the finger's release clicks the button once more; after a hold that repeated,
// that click is swallowed, so a hold buys exactly what its repeats bought. A quick tap
// (no repeat yet) clicks as always, and so does a script's `press`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class HoldRepeat : public engine::Component {
public:
    static constexpr float kFirstDelay = 0.4f;
    static constexpr float kFirstInterval = 0.25f;
    static constexpr float kSpeedUp = 0.8f;  // each interval is this much of the one before
    static constexpr float kFastestInterval = 0.06f;

    // Takes over the button's bindings: call once, after every binding is added.
    void Bind(engine::Button& button);
    void Update() override;

private:
    void Click();
    bool Covered() const;
    void Reset();

    engine::Button* button_ = nullptr;
    std::vector<std::function<void()>> bindings_;
    float held_ = 0;
    float nextAt_ = kFirstDelay;
    float interval_ = kFirstInterval;
    bool repeated_ = false;  // this hold has repeated: its release click is swallowed
};
