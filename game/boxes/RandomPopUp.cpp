/*
 * Writes the offer's prize from the same table cell that AdsCoinBoostControll pays from; the two
 * kPrizeFactor constants must stay equal or the text and payment differ.
 */
#include "game/boxes/RandomPopUp.h"

#include "engine/ui/Text.h"
#include "game/boxes/BoxController.h"
#include "game/core/TankCommon.h"
#include "game/data/DummyTable.h"

std::string RandomPopUp::PrizeLine(uint64_t prize) {
    const std::string n = std::to_string(prize);
    return TankCommon::Pick("코인 " + n + " 얻기", "コイン" + n + "を貰う", "Earn " + n + " coins");
}

void RandomPopUp::OnEnable() {
    const auto base = DummyTable::Value<uint64_t>(BoxController::InvaderLevel(engine()), &DummyTableRow::maxcnt_coin);
    if (!base || !_cost) return;
    _cost->text = PrizeLine(kPrizeFactor * *base);
}
