// UI image: a sprite (or a plain colour when none), tint colour and a horizontal fill
// amount (0..1) for bars and gauges.
#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIImage : public Graphic {
public:
    SpritePtr sprite;
    float fillAmount = 1;
    // Sprite shown instead while a Button on the same object overrides it.
    SpritePtr overrideSprite;
};

}  // namespace engine
