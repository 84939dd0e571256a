// An axis-aligned box collider in the object's local space (scaled, not rotated).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    bool ContainsWorldPoint(const Vec2& p) const;

private:
    void OnJoinScene(Scene& scene) override;
};

}  // namespace engine
