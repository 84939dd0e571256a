#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// What a touch on o hits: nullptr when o shows no raycast target there; otherwise o's
// nearest enabled button upwards, or a blocker (no button) that ends the search.
struct Hit {
    bool found = false;
    Button* button = nullptr;
};

Hit HitOn(GameObject& o, float x, float y) {
    if (!o.carries(GameObject::kCarriesGraphic)) return {};
    auto* g = o.GetComponent<Graphic>();
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) return {};
    if (!g->screenRect().Contains({x, y})) return {};
    for (GameObject* up = &o; up; up = up->parent())
        if (auto* b = up->GetComponent<Button>(); b && b->isActiveAndEnabled()) return {true, b};
    return {true, nullptr};  // a graphic without a button blocks what lies behind it
}

// The active objects in the reverse of HierarchyOrder's order (topmost first): the
// later children's subtrees, then the object itself. Stops at the first hit.
Hit TopmostHit(GameObject& o, float x, float y) {
    if (!o.activeSelf()) return {};
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Hit h = TopmostHit(**it, x, y); h.found) return h;
    return HitOn(o, x, y);
}

}  // namespace

Button* UiEvents::ButtonAt(const Engine& engine, float x, float y) {
    const auto& scenes = engine.scenes();
    for (auto s = scenes.rbegin(); s != scenes.rend(); ++s) {
        const auto& objects = (*s)->objects();
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            GameObject& o = **it;
            if (o.parent() || o.destroyed()) continue;
            if (Hit h = TopmostHit(o, x, y); h.found) return h.button;
        }
    }
    return nullptr;
}

void UiEvents::Dispatch(Engine& engine, std::vector<Pressed>& pressed) {
    for (const Touch& t : engine.input().touches()) {
        if (t.phase == TouchPhase::Began) {
            std::erase_if(pressed, [&](auto& p) { return p.fingerId == t.fingerId; });
            if (Button* b = ButtonAt(engine, t.position.x, t.position.y)) {
                b->SetPressedLook(true);
                pressed.push_back({t.fingerId, b, b->lifetime()});
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = std::find_if(pressed.begin(), pressed.end(), [&](auto& p) { return p.fingerId == t.fingerId; });
            if (it == pressed.end()) continue;
            const Pressed p = *it;
            pressed.erase(it);
            if (p.life.expired()) continue;  // the button went with its scene
            // Released even when hidden meanwhile, so it does not come back looking pressed.
            p.button->SetPressedLook(false);
            if (t.phase == TouchPhase::Ended && ButtonAt(engine, t.position.x, t.position.y) == p.button)
                p.button->Press();
        }
    }
}

}  // namespace engine
