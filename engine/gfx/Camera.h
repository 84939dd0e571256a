// Orthographic camera: orthographicSize is half the view height in world units.
// The screen is 576 x 1024 logical pixels, origin top left, y down.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr int kScreenWidth = 576;
    static constexpr int kScreenHeight = 1024;

    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.12f, 0.16f, 1};

    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    float PixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }

private:
    void OnJoinScene(Scene& scene) override;
};

}  // namespace engine
