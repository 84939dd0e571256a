/*
 * Enters a sprite renderer in its scene's list on joining.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/core/Scene.h"

namespace engine {

void SpriteRenderer::OnJoinScene(Scene& scene) { scene.spriteRendererList().Join(*this); }

}  // namespace engine
