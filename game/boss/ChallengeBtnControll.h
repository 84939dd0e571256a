// One challenge button of the boss menu, for the boss `index` (its position in
// BossButtonControll::btnControll). The button's texts, images and quick-challenge
// offer come with the boss menu screens.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class ChallengeBtnControll : public engine::Component {
public:
    int32_t index = 0;
};
