/*
 * Reorders the object among its siblings on activation, then its parent too, when there is one.
 */
#include "game/ui/NewestOnTop.h"

#include "engine/core/GameObject.h"

void NewestOnTop::OnEnable() {
    engine::GameObject& o = gameObject();
    o.SetAsLastSibling();
    if (engine::GameObject* pool = o.parent()) pool->SetAsLastSibling();
}
