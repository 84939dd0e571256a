// One entry of the boss menu, for the boss `index` (its position in
// BossButtonControll::btnControll). It writes the boss's level and name (or its cleared
// text) and the quick-challenge offer; which buttons show and the state line are the
// boss controller's (BtnStateCheck and its frame step).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class ChallengeBtnControll : public engine::Component {
public:
    static constexpr int32_t kAdReward = 3;  // the rewarded video that starts a boss fight

    // Scene values, in declared order.
    int32_t index = 0;
    int32_t lv = 0;                         // the boss level last shown
    engine::Text* challengeInfo = nullptr;  // level and name, cleared text, or "???"
    engine::Text* condition = nullptr;      // static
    engine::Text* adsInfo = nullptr;        // caption of the quick-challenge button
    engine::Text* stateInfo = nullptr;      // "Can challenge" or the rest countdown
    engine::Text* buttonText = nullptr;     // static
    engine::UIImage* boxImage = nullptr;    // static
    engine::UIImage* bossImage = nullptr;   // tinted active or dimmed by the controller
    engine::GameObject* button_Basic = nullptr;
    engine::Button* adsButton = nullptr;

    void OnEnable() override;

    // Level and name of an open boss, or the cleared text (and no buttons) at level 6.
    // A locked boss keeps its text.
    void LvCheck();
    // Shows the quick-challenge button, usable only while a video is ready at either
    // service. The readiness is read now, not followed.
    void CheckAd();
    void ShowAds();
};
