/*
 * Converts between screen pixels and world units around the camera's position, and enters the
 * camera in its scene's list.
 */
#include "engine/gfx/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Camera::OnJoinScene(Scene& scene) { scene.cameraList().Join(*this); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec3 c = transform().position();
    const float ppu = PixelsPerUnit();
    // Screen y runs down and world y up, hence the swapped subtraction; z passes through
    // unchanged.
    return {c.x + (screen.x - kScreenWidth / 2.f) / ppu, c.y + (kScreenHeight / 2.f - screen.y) / ppu, screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 c = transform().position();
    const float ppu = PixelsPerUnit();
    return {kScreenWidth / 2.f + (world.x - c.x) * ppu, kScreenHeight / 2.f - (world.y - c.y) * ppu, world.z};
}

}  // namespace engine
