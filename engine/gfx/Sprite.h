// A picture as the game uses it: a bitmap, its size in world units and its pivot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left

    float worldWidth() const { return bitmap ? bitmap->width / pixelsPerUnit : 0; }
    float worldHeight() const { return bitmap ? bitmap->height / pixelsPerUnit : 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
