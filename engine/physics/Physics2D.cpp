#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Engine& engine, const Vec2& point) {
    std::vector<BoxCollider2D*> hits;
    engine.ForEachActiveObject([&](GameObject& o) {
        for (auto* c : o.GetComponents<BoxCollider2D>())
            if (c->isActiveAndEnabled() && c->ContainsWorldPoint(point)) hits.push_back(c);
    });
    return hits;
}

}  // namespace engine
