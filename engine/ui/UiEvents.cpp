#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine {

Button* UiEvents::ButtonAt(const Engine& engine, float x, float y) {
    const auto order = HierarchyOrder::ActiveObjects(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* g = (*it)->GetComponent<Graphic>();
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        if (!g->screenRect().Contains({x, y})) continue;
        for (GameObject* o = *it; o; o = o->parent())
            if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
        return nullptr;  // a graphic without a button blocks what lies behind it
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
            if (t.phase == TouchPhase::Ended && ButtonAt(engine, t.position.x, t.position.y) == p.button) p.button->Press();
        }
    }
}

}  // namespace engine
