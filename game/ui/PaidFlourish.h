// The "+N" that rises into a currency counter when diamonds or coins are paid by a
// claim, a draw, a coupon, a gift box or a video (not by hits and boxes, which have their
// own pickups). The label restarts its rise on every payment; an ObjDestroyer on it puts
// it away when the rise is over. Payers call Paid, which does nothing when the scene has
// no flourish (tests, the splash).
#pragma once

#include <cstdint>

#include "game/core/GameManager.h"
#include "game/core/Singleton.h"

namespace engine {
class Text;
}

class PaidFlourish : public Singleton<PaidFlourish> {
public:
    engine::Text* coinPlus = nullptr;
    engine::Text* diaPlus = nullptr;

    static void Paid(GameManager::ResourceType type, int64_t amount);
    void Show(GameManager::ResourceType type, int64_t amount);
};
