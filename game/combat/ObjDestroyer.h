// The timed life of a short-lived pooled object: _time seconds after each activation it
// deactivates the object, which hands it back to its pool. Coin and diamond pickups first
// work out and show the amount their box paid (the same formula as the box, from the
// saved target level and the two payout cards); explosions take their size from burst
// mode.
//
// Trap: each activation cancels the pending end of the previous one, so a reused object
// lives its full time again.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class ObjDestroyer : public engine::Component {
public:
    enum class ObjType : int32_t { None = 0, Coin = 1, Dia = 2, Explosion = 3 };

    ObjDestroyer();

    // Scene values and state, in declared order.
    ObjType _objType = ObjType::None;
    int32_t _cost = 0;
    float _costBoost = 0;  // a fraction: 0.1 = +10 %
    int32_t _tableVol = 0;
    engine::Text* _text = nullptr;
    float _time = 1;

    void OnEnable() override;

private:
    void ShowPayout();
    void DestroyObj();
};
