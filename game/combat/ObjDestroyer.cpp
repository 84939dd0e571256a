/*
 * Each activation restarts the countdown, refreshes whatever the object's type displays, and ends
 * in a named delayed call that switches the object off rather than destroying it.
 */
#include "game/combat/ObjDestroyer.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/boxes/BoxController.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/DummyTable.h"

namespace {

constexpr float kExplosionScale = 2.f;
constexpr float kBurstExplosionScale = 2.5f;

}  // namespace

ObjDestroyer::ObjDestroyer() {
    // The name must match the string OnEnable passes to Invoke, which finds the call by it.
    RegisterInvocable("DestroyObj", [this] { DestroyObj(); });
}

void ObjDestroyer::OnEnable() {
    CancelInvoke();
    if (_objType == ObjType::Explosion) {
        const GameManager* gm = GameManager::Instance();
        // Without a GameManager the explosion takes the ordinary size, 2.
        const float size = gm && gm->_isBurstMode ? kBurstExplosionScale : kExplosionScale;
        transform().localScale = {size, size, 1};
    }
    if (_objType == ObjType::Coin || _objType == ObjType::Dia) ShowPayout();
    Invoke("DestroyObj", _time);
}

// What the box paid: base from the saved target level, boosted by the payout cards.
void ObjDestroyer::ShowPayout() {
    const bool coin = _objType == ObjType::Coin;
    const int32_t level = BoxController::InvaderLevel(engine());
    std::optional<int32_t> base = coin ? DummyTable::Value<int32_t>(level, &DummyTableRow::maxcnt_coin)
                                       : DummyTable::Value(level, &DummyTableRow::maxcnt_dia);
    // A missing cell leaves _tableVol as it was, so a reused pickup shows an amount based on its
    // previous activation.
    if (base) _tableVol = *base;
    _costBoost = TankCommon::CardPairFloat(coin ? CardPair::CoinPayout() : CardPair::DiamondPayout());
    // The cast drops any fraction: 12.9 would show as 12.
    _cost = static_cast<int32_t>(BoxController::Payout(_tableVol, _costBoost));
    if (_text) _text->text = std::to_string(_cost);
}

void ObjDestroyer::DestroyObj() { gameObject().SetActive(false); }
