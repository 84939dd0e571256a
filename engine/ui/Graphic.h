// Base of the drawable UI widgets: colour (with alpha) and a rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    // Size in world units when the object has no RectTransform (a label in the world).
    Vec2 worldSize{1, 0.5f};
    ScreenRect screenRect() const;
    // The rectangle of a world-space graphic (one without a RectTransform) through cam.
    ScreenRect worldRect(const Camera& cam) const;

private:
    // Notes the graphic on its object, so the frame composer passes over objects without one.
    void OnJoinScene(Scene& scene) override;
};

}  // namespace engine
