/*
 * Activating this object switches off the others listed with it.
 */
#include "game/ui/OneHintAtATime.h"

#include "engine/core/GameObject.h"

void OneHintAtATime::OnEnable() {
    for (engine::GameObject* o : others)
        if (o && o != &gameObject() && o->activeSelf()) o->SetActive(false);
}
