// Each time its object becomes active: the sprite for the tank level's band. Sprite 0
// up to level 135, then one sprite per 15 levels (136-150 -> 1, ..., 226-240 -> 7),
// sprite 8 from 241.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class SpriteChangeByLv : public engine::Component {
public:
    std::array<engine::SpritePtr, 9> _sprite{};
    engine::SpriteRenderer* _image = nullptr;  // looked up at each activation

    void OnEnable() override;

    static int SpriteIndexFor(int32_t tankLevel);
};
