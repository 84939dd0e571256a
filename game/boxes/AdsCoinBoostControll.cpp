/*
 * Prices the random-box offer when it opens and pays that stored amount when the coin choice is
 * taken.
 */
#include "game/boxes/AdsCoinBoostControll.h"

#include "game/ads/RewardedVideoChoice.h"
#include "game/boxes/BoxController.h"
#include "game/core/GameManager.h"
#include "game/data/DummyTable.h"
#include "game/ui/PaidFlourish.h"

void AdsCoinBoostControll::OnEnable() {
    // A base of 100 gives 300; a cell that cannot be read leaves _cost at its previous value.
    if (auto base = DummyTable::Value<int64_t>(BoxController::InvaderLevel(engine()), &DummyTableRow::maxcnt_coin))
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
