// The notice, shown once a session, that the save refuses writes (a full disk): the game keeps
// what it could not write and tries again, and the player learns why progress may be at risk.
// Lives on an always-active object; `banner` is its hidden child, shown for a few seconds.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class SaveTroubleNotice : public engine::Component {
public:
    engine::GameObject* banner = nullptr;
    float showSeconds = 6;

    void Update() override;

private:
    bool shown_ = false;
    float shownFor_ = 0;
};
