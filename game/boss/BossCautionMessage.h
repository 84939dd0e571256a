// The caution shown in place of the boss menu below tank level 121: the level bosses
// need and the tank's level now, written each time the panel shows.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class BossCautionMessage : public engine::Component {
public:
    engine::Text* text = nullptr;

    void OnEnable() override;
};
