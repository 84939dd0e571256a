/*
 * Prices the coin offer as it opens and pays that amount on the coin choice, which also clears the
 * pop-up flag; ShowAds does not touch the flag itself.
 */
#include "game/boxes/AdsCoinBoostControll.h"

#include "game/ui/PaidFlourish.h"
#include "game/ads/RewardedVideoChoice.h"
#include "game/boxes/InvaderRowCell.h"
#include "game/core/GameManager.h"

void AdsCoinBoostControll::OnEnable() {
    // An unreadable cell keeps the previous _cost; a base of 500 gives 1500.
    if (auto base = InvaderRowCell::Read<int64_t>(engine(), &DummyTableRow::maxcnt_coin, "maxcnt_coin"))
        _cost = kPrizeFactor * *base;
    if (GameManager* gm = GameManager::Instance()) gm->_isShopPopUp = true;
}

void AdsCoinBoostControll::EurnCoinForRanbox() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->ChangeResourceVolue(GameManager::ResourceType::Coin, _cost);
    PaidFlourish::Paid(GameManager::ResourceType::Coin, _cost);
    gm->_isShopPopUp = false;
}

void AdsCoinBoostControll::ShowAds() { RewardedVideoChoice::Show(kDoubleCoinReward); }
