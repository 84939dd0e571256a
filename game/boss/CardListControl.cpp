/*
 * Shows which cards are owned by copying the boss controller's card states and setting each card's
 * button, picture, lock and level label from the copy. Awake fixes the number of cards, and
 * CardCheck repeats the copy on every showing.
 */
#include "game/boss/CardListControl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"

namespace {

template <class T>
T* At(const std::vector<T*>& items, size_t i) {
    // The scene lists may be shorter than the card count; a missing item reads as null and is
    // skipped.
    return i < items.size() ? items[i] : nullptr;
}

}  // namespace

void CardListControl::Awake() {
    const BossButtonControll* boss = BossButtonControll::Instance();
    cardLength = boss ? static_cast<int32_t>(boss->cardState.size()) : 0;
    cardState.assign(size_t(cardLength), 0);
}

void CardListControl::OnEnable() { CardCheck(); }

void CardListControl::CardCheck() {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    // Bounded by both sizes, since the copy keeps its length from Awake.
    for (size_t i = 0; i < cardState.size() && i < boss->cardState.size(); ++i) cardState[i] = boss->cardState[i];
    for (size_t i = 0; i < size_t(cardLength); ++i) {
        const bool owned = cardState[i] == 1;
        if (engine::Button* button = At(card, i)) button->SetInteractable(owned);
        if (engine::UIImage* picture = At(img, i)) picture->color = engine::Color::White(owned ? 1.f : 0.f);
        if (engine::GameObject* lock = At(locked, i)) lock->SetActive(!owned);
        // Boss level 3 shows "LV.2", the same level OpenCard passes to the card view.
        if (engine::Text* label = At(lv, i); owned && label && i < boss->bossLv.size())
            label->text = "LV." + std::to_string(boss->bossLv[i] - 1);
    }
}
