/*
 * Enters the collider in its scene's list and tests world points against its box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void BoxCollider2D::OnJoinScene(Scene& scene) { scene.colliderList().Join(*this); }

bool BoxCollider2D::ContainsWorldPoint(const Vec2& p) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
    // A mirrored object has negative scale, which would make the half sizes negative. Points on
    // the edge count as inside.
    const float hw = std::abs(size.x * s.x) / 2, hh = std::abs(size.y * s.y) / 2;
    return std::abs(p.x - c.x) <= hw && std::abs(p.y - c.y) <= hh;
}

}  // namespace engine
