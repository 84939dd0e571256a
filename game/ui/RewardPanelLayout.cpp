/*
 * Arranges the reward panel from the active flags of its buttons and result views, with no record
 * of its own that a draw was made. OnEnable and Update both run Arrange, which toggles the waiting
 * card, places the views and picks the caption wording through Drawn.
 */
#include "game/ui/RewardPanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boss/RewordControl.h"
#include "game/core/TankCommon.h"

namespace {

bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

}  // namespace

void RewardPanelLayout::OnEnable() {
    // Matches neither 0 nor 1, so the captions are written again after each activation.
    shownCaptions_ = -1;
    Arrange();
}

// Every frame: a draw may come from a button, a video's reward or a test alike.
void RewardPanelLayout::Update() { Arrange(); }

bool RewardPanelLayout::Drawn() const {
    if (!reward) return false;
    // A button that is not set counts neither as used up here nor as left in Arrange.
    for (const engine::GameObject* b : {reward->btnObj1, reward->btnObj2, reward->btnObj3, reward->btnAds})
        if (b && !b->activeSelf()) return true;
    return Shown(reward->_cardUI) || Shown(reward->_diaUI);
}

void RewardPanelLayout::Arrange() {
    if (!reward) return;
    bool buttonsLeft = false;
    for (const engine::GameObject* b : {reward->btnObj1, reward->btnObj2, reward->btnObj3, reward->btnAds})
        buttonsLeft = buttonsLeft || Shown(b);
    const bool result = Shown(reward->_cardUI) || Shown(reward->_diaUI);
    if (waitingCard && waitingCard->activeSelf() == result) waitingCard->SetActive(!result);
    for (engine::GameObject* view : {reward->_cardUI, reward->_diaUI, waitingCard}) Place(view, !buttonsLeft);

    const int captions = Drawn() ? 1 : 0;
    if (captions == shownCaptions_) return;
    shownCaptions_ = captions;
    for (const Caption& c : diaCaptions) {
        const Words& w = captions ? c.again : c.first;
        if (c.label) TankCommon::TextChange(c.label, w[0], 0, w[1], 0, w[2], 0);
    }
}

void RewardPanelLayout::Place(engine::GameObject* view, bool middle) const {
    auto* rt = view ? view->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // Centres the view by its height: between 100 and 500, a view 200 high goes to 100 + (400 -
    // 200) / 2 = 200.
    rt->anchoredPosition.y = middle ? middleTop + (middleBottom - middleTop - rt->size.y) / 2 : topY;
}
