/*
 * Shifts the background's texture sideways with the running time; without a SpriteRenderer on its
 * object it does nothing.
 */
#include "game/ui/BGscroll.h"

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"

void BGscroll::Start() { renderer = GetComponent<engine::SpriteRenderer>(); }

void BGscroll::Update() {
    if (!_doScroll || !renderer) return;
    offset = static_cast<float>(engine().time().time * speed);
    renderer->textureOffset = {offset, 0};
}
