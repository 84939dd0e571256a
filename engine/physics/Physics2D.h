#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace engine {

class BoxCollider2D;
class Engine;

// 2D point query: every enabled collider of an active object that contains the point,
// in scene order. A ray cast with zero direction is this query.
class Physics2D {
public:
    static std::vector<BoxCollider2D*> OverlapPointAll(Engine& engine, const Vec2& point);
};

}  // namespace engine
