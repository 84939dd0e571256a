// The card view: one card, the one named by BossButtonControll::_cardIndex at the level
// BossButtonControll::_cardLv, filled each time the view becomes active. It shows the
// level with the boss's name and the word for memory, the effect with the value of the
// level, the description of the matching invader and the boss's picture.
//
// Cards 0, 1, 3 and 4 add shells (whole numbers, "+3"); every other card adds a
// percentage ("+10%").
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

class CardControl : public engine::Component {
public:
    // Scene values and state, in declared order.
    engine::Text* name = nullptr;
    engine::Text* effect = nullptr;
    engine::Text* info = nullptr;
    engine::UIImage* cardImg = nullptr;
    int32_t dbIndex = 0;  // card index + 1, the tables' key
    int32_t dbLv = 0;     // card level shown, 1 to 5
    // The level's value cell; kept as it was when dbLv is outside 1 to 5.
    std::string cardIdexString;

    void OnEnable() override;

    // True for the cards whose value is a number of extra shells (by card index).
    static bool IsShellCard(int32_t cardIndex);

private:
    void SetInfo();
    void SetName();
    void SetDescription();
    void SetPicture();
};
