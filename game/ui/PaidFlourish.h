// The "+N" that rises into a currency counter when diamonds or coins are paid by a
// claim, a draw, a coupon, a gift box or a video (not by hits and boxes, which have their
// own pickups), and the counter counting up to the new amount while it rises. The label
// restarts its rise on every payment; an ObjDestroyer on it puts it away when the rise
// is over. Payers call Paid, which does nothing when the scene has no flourish (tests,
// the splash).
//
// The count: the counter's own label (GameManager's, written on every change) steps
// aside for its stand-in `...Rising`, which shows the amount held minus what is still to
// count in, so coins earned meanwhile show at once and the count ends on the true amount.
// A payment during a count adds to what is left of it.
#pragma once

#include <cstdint>

#include "game/core/GameManager.h"
#include "game/core/Singleton.h"

namespace engine {
class Text;
}

class PaidFlourish : public Singleton<PaidFlourish> {
public:
    static constexpr float kCountSeconds = 0.8f;  // as long as the "+N" takes to rise

    engine::Text* coinPlus = nullptr;
    engine::Text* diaPlus = nullptr;
    engine::Text* coinRising = nullptr;  // stand-ins of GameManager's _coinText, _diaText
    engine::Text* diaRising = nullptr;

    static void Paid(GameManager::ResourceType type, int64_t amount);
    void Show(GameManager::ResourceType type, int64_t amount);
    void Update() override;

private:
    struct Count {
        int64_t amount = 0;  // what the count brings in from its start
        float time = 0;
        bool running = false;
    };
    static int64_t StillToCome(const Count& count);
    void Step(float dt);
    void Step(Count& count, engine::Text* rising, engine::Text* counter, int64_t held, float dt);
    Count coins_, dias_;
};
