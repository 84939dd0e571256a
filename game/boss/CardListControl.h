// The card list: one button per card, by card index. An owned card's button is usable
// and shows the card level and the picture; the others are unusable with an invisible
// picture (their level label keeps its text). Refreshed each time the list shows; the
// scene binds each button to BossButtonControll::OpenCard with its card index.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class CardListControl : public engine::Component {
public:
    // Scene values and state, in declared order.
    std::vector<engine::Button*> card;
    std::vector<engine::UIImage*> img;
    std::vector<engine::Text*> lv;
    int32_t cardLength = 0;          // number of cards, set at creation from the boss controller
    std::vector<int32_t> cardState;  // copy of BossButtonControll::cardState
    // Optional, by card index: what marks a card not held (its lock), shown exactly then.
    std::vector<engine::GameObject*> locked;

    // Needs the boss controller to exist already.
    void Awake() override;
    void OnEnable() override;

    void CardCheck();
};
