/*
 * FirstTap sets the flag that lets Update run the fade, and Update ends it by deactivating the
 * object.
 */
#include "game/core/TitleConttoll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"

void TitleConttoll::FirstTap() {
    for (engine::GameObject* o : {blinkObj, copyloght, caution})
        if (o) o->SetActive(false);
    check = true;
}

void TitleConttoll::Update() {
    if (!check) return;
    // Scaled by frame time: from 1, alpha drops below 0.1 after about 0.18 seconds.
    alpha -= 5 * engine().time().deltaTime;
    for (engine::UIImage* image : {back, logo})
        if (image) image->color = engine::Color::White(alpha);
    if (alpha >= 0.1f) return;
    if (GameManager* gm = GameManager::Instance()) gm->_isShopPopUp = false;
    gameObject().SetActive(false);
}
