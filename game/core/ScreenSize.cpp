/*
 * Applies the display settings on waking and later sets the camera's zoom from the tank level held
 * by GameManager.
 */
#include "game/core/ScreenSize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/system/SystemServices.h"
#include "game/core/GameManager.h"

void ScreenSize::Awake() {
    engine().system().KeepScreenOn(true);
    engine().system().SetResolution(engine::Camera::kScreenWidth, engine::Camera::kScreenHeight, true);
    _cam = GetComponent<engine::Camera>();
    if (!_cam) engine::Log::Error("ScreenSize on " + gameObject().name() + ": no camera on the object");
}

float ScreenSize::CamSizeFor(int32_t tankLevel) {
    // Tested from the top down, so each line needs only its lower bound: level 70 passes over 85
    // and 84 and gets 6.
    if (tankLevel >= 85) return 7.5f;
    if (tankLevel == 84) return 6.8f;
    if (tankLevel >= 67) return 6;
    if (tankLevel >= 55) return 5.5f;
    return 5;
}

void ScreenSize::CamSizeCheck() {
    GameManager* gm = GameManager::Instance();
    if (_cam && gm) _cam->orthographicSize = CamSizeFor(gm->_lvTank);
}
