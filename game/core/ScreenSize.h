// On the camera's object of scene 1: keeps the screen awake, asks for 576 x 1024 full
// screen when created, and zooms the camera out as the tank grows (CamSizeCheck, called
// by the tank before its first frame and after every tank upgrade).
#pragma once

#include <cstdint>

#include "game/core/Singleton.h"

namespace engine {
class Camera;
}

class ScreenSize : public Singleton<ScreenSize> {
public:
    void Awake() override;
    void CamSizeCheck();

    // Orthographic size for a tank level: 5 below 55, 5.5 to 66, 6 to 83, 6.8 at 84, 7.5 from 85.
    static float CamSizeFor(int32_t tankLevel);

private:
    engine::Camera* _cam = nullptr;
};
