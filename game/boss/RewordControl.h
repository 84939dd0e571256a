// The reward panel after a boss victory: one draw for the fallen boss's card, won when a
// draw of 0 to 99 is at most the threshold of the level the boss was fought at. A won
// draw shows the card (owned from now on, one level up, saved at once); a lost one shows
// the diamond panel and leaves the levels as they were. Two buttons need 100 and 200
// diamonds and a rewarded video (reward 4) gives one more draw. A won draw hides all
// four buttons: one card level per victory, so a card never passes its fifth level.
//
// Each activation re-reads the video readiness and the diamond count and activates all
// four buttons again; which button calls what, and whether it hides itself, is the
// scene's.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class RewordControl : public Singleton<RewordControl> {
public:
    static constexpr int32_t kDrawReward = 4;    // reward number of the one-more-draw video
    static constexpr int64_t kDiaGift = 100;     // diamonds of AddDia
    static constexpr int64_t kDiaButton1 = 100;  // threshold of btnObj2
    static constexpr int64_t kDiaButton2 = 200;  // threshold of btnObj3

    // Scene values, in declared order.
    engine::Button* adsButton = nullptr;
    engine::UIImage* dia1 = nullptr;
    engine::UIImage* dia2 = nullptr;
    engine::GameObject* btnObj1 = nullptr;
    engine::GameObject* btnObj2 = nullptr;
    engine::GameObject* btnObj3 = nullptr;
    engine::GameObject* btnAds = nullptr;
    engine::Text* adsText = nullptr;
    engine::GameObject* _cardUI = nullptr;
    engine::GameObject* _diaUI = nullptr;
    // Win threshold in percent per card level: entry 0 for level 1 ... entry 4 for level 5.
    std::array<int32_t, 5> CardRate{80, 60, 40, 25, 10};

    void OnEnable() override;

    // One draw for BossButtonControll::_cardIndex at the threshold of _cardLv; a level
    // outside 1 to 5 changes and shows nothing.
    void CheckReword();
    void AddDia();
    void UseDia(int32_t dia);
    // Asks for the one-more-draw video.
    void ShowAds();
    // Usability and caption of the video button.
    void CheckAd();
    // Usability and colours of the two diamond buttons.
    void CheckDiaCard();

private:
    void RewardCheck(int32_t num);
};
