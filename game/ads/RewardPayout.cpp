/*
 * Turns a reward number into a call on the game object that grants it, or into changes of
 * GameManager's state.
 */
#include "game/ads/RewardPayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/RewordControl.h"
#include "game/core/GameManager.h"

namespace {

void StartDoubleCoin(GameManager& gm) {
    gm._isDoubleCoin = true;
    if (gm._doubleCoinIcon) gm._doubleCoinIcon->SetActive(true);
    // A reward earned during a running period sets the timer back to zero; nothing is added up.
    gm._doubleCoinTimer = 0;
    gm._isShopPopUp = false;
}

void StartBossFight(GameManager& gm) {
    if (BossButtonControll* boss = BossButtonControll::Instance()) boss->DoBossBattle();
    gm._isShopPopUp = false;
}

}  // namespace

void RewardPayout::Pay(int32_t reward) {
    // Handled before the GameManager check, since the card draw needs only RewordControl.
    if (reward == kCardDraw) {
        if (RewordControl* draw = RewordControl::Instance()) draw->CheckReword();
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    switch (reward) {
        case kDiamonds: gm->AdDiaUpgraed(); return;
        case kDoubleCoin: StartDoubleCoin(*gm); return;
        case kBossFight: StartBossFight(*gm); return;
        default: engine::Log::Error("Rewarded video: no reward number " + std::to_string(reward)); return;
    }
}
