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

void UiEvents::Dispatch(Engine& engine, std::vector<std::pair<int, Button*>>& pressed) {
    for (const Touch& t : engine.input().touches()) {
        if (t.phase == TouchPhase::Began) {
            std::erase_if(pressed, [&](auto& p) { return p.first == t.fingerId; });
            if (Button* b = ButtonAt(engine, t.position.x, t.position.y)) {
                b->SetPressedLook(true);
                pressed.emplace_back(t.fingerId, b);
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = std::find_if(pressed.begin(), pressed.end(), [&](auto& p) { return p.first == t.fingerId; });
            if (it == pressed.end()) continue;
            Button* b = it->second;
            pressed.erase(it);
            // The button may have gone with its scene; only click one that still exists.
            bool alive = false;
            engine.ForEachActiveObject([&](GameObject& o) {
                if (!alive && o.GetComponent<Button>() == b) alive = true;
            });
            if (!alive) continue;
            b->SetPressedLook(false);
            if (t.phase == TouchPhase::Ended && ButtonAt(engine, t.position.x, t.position.y) == b) b->Press();
        }
    }
}

}  // namespace engine
