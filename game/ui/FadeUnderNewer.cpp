/*
 * Darkens a label by its age in the pile, worked out anew each frame.
 */
#include "game/ui/FadeUnderNewer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void FadeUnderNewer::Awake() {
    for (engine::GameObject* o = gameObject().parent(); o && !pile_; o = o->parent()) pile_ = o->GetComponent<Newest>();
}

void FadeUnderNewer::OnEnable() {
    if (!label) return;
    // Kept on the first activation only, as later ones may find the colour already darkened.
    if (!ownKept_) {
        own_ = label->color;
        ownKept_ = true;
    }
    label->color = {own_.r, own_.g, own_.b, label->color.a};
    if (pile_) mine_ = ++pile_->shown;
}

void FadeUnderNewer::Update() {
    if (!label) return;
    // With shown at 7 and mine_ at 5 this is 2, so kOlder applies.
    const uint64_t n = newer();
    const float k = n == 0 ? 1 : n == 1 ? kOnceOlder : kOlder;
    label->color = {own_.r * k, own_.g * k, own_.b * k, label->color.a};
}
