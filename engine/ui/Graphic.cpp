/*
 * Finds a graphic's rectangle on the screen, from its RectTransform when it has one and otherwise
 * by projecting its world position and scaled size through the main camera.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"

namespace engine {

void Graphic::OnJoinScene(Scene&) { NoteCarriedByObject(GameObject::kCarriesGraphic); }

ScreenRect Graphic::screenRect() const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->screenRect();
    // World-space graphic: a rectangle of worldSize units centred on the object.
    const Camera* cam = engine().mainCamera();
    // Without a main camera the rectangle has zero size at the origin.
    return cam ? worldRect(*cam) : ScreenRect{};
}

ScreenRect Graphic::worldRect(const Camera& cam) const {
    const Vec3 s = transform().lossyScale();
    const Vec3 c = cam.WorldToScreenPoint(transform().position());
    const float ppu = cam.PixelsPerUnit();
    const float w = worldSize.x * s.x * ppu, h = worldSize.y * s.y * ppu;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace engine
