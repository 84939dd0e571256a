// Draws a sprite at its object's world transform, tinted by colour. The material's
// texture offset shifts the picture inside its quad (it repeats), as a scrolling
// background needs.
#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    Vec2 textureOffset;  // material main texture offset, in texture widths/heights
    // Size in world units when drawing a tiled sprite; 0 = the sprite's own size.
    Vec2 drawSize;

private:
    void OnJoinScene(Scene& scene) override;
};

}  // namespace engine
