#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Engine& engine, const Vec2& point) {
    // The scenes' collider lists are in scene order, as a walk over the active objects
    // asking each for its colliders would find them.
    std::vector<BoxCollider2D*> hits;
    for (const auto& scene : engine.scenes())
        for (BoxCollider2D* c : scene->colliders())
            if (c->isActiveAndEnabled() && c->ContainsWorldPoint(point)) hits.push_back(c);
    return hits;
}

}  // namespace engine
