/*
 * Fills the card view from three tables and the invader sprites. OnEnable copies the chosen card
 * and level from the boss controller into dbIndex and dbLv, which the four setters then read, so
 * the copy must come first. Each setter works alone: when its row or sprite is missing, its label
 * or picture keeps what it showed.
 */
#include "game/boss/CardControl.h"

#include <optional>

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/TargetChanger.h"
#include "game/core/TankCommon.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DummyTable.h"

namespace {

// The Korean, Japanese and English cells of one row; none (logged, naming table, row
// and column) when the table or the row is missing.
struct Cells {
    std::string kr, jp, en;
};
template <class Table>
std::optional<Cells> LocalCells(int32_t key, TextCell Table::Row::*kr, TextCell Table::Row::*jp,
                                TextCell Table::Row::*en) {
    // One test covers all three cells, because they share the same table and row.
    const std::string* k = Table::Text(key, kr);
    if (!k) return std::nullopt;
    return Cells{*k, *Table::Text(key, jp), *Table::Text(key, en)};
}

}  // namespace

bool CardControl::IsShellCard(int32_t cardIndex) {
    return cardIndex == 0 || cardIndex == 1 || cardIndex == 3 || cardIndex == 4;
}

void CardControl::OnEnable() {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    dbIndex = boss->_cardIndex + 1;
    dbLv = boss->_cardLv;
    SetName();
    SetInfo();
    SetDescription();
    SetPicture();
}

void CardControl::SetName() {
    const auto boss =
        LocalCells<BossTable>(dbIndex, &BossTableRow::name, &BossTableRow::name_jp, &BossTableRow::name_en);
    if (!boss) return;
    const std::string lv = "Lv." + std::to_string(dbLv) + " ";
    TankCommon::TextChange(name, lv + boss->kr + " 메모리", 0, lv + boss->jp + " メモリー", 30,
                           lv + boss->en + " memory", 30);
}

void CardControl::SetInfo() {
    // A level outside the table's columns gives a null column, and the last value read stays in
    // cardIdexString.
    if (CardValueCell CardTableRow::*column = CardTable::LevelColumn(dbLv))
        if (const std::string* cell = CardTable::Text(dbIndex, column)) cardIdexString = *cell;
    const auto card =
        LocalCells<CardTable>(dbIndex, &CardTableRow::info, &CardTableRow::info_jp, &CardTableRow::info_en);
    if (!card) return;
    // IsShellCard takes the card index, so the key is turned back: key 1 is card 0 and reads "
    // +3", key 3 is card 2 and reads " +10%".
    const std::string value = " +" + cardIdexString + (IsShellCard(dbIndex - 1) ? "" : "%");
    TankCommon::TextChange(effect, card->kr + value, 0, card->jp + value, 0, card->en + value, 0);
}

void CardControl::SetDescription() {
    const auto invader =
        LocalCells<DummyTable>(dbIndex, &DummyTableRow::info, &DummyTableRow::info_jp, &DummyTableRow::info_en);
    if (invader) TankCommon::TextChange(info, invader->kr, 0, invader->jp, 0, invader->en, 0);
}

void CardControl::SetPicture() {
    TargetChanger* changer = TargetChanger::Instance();
    if (!changer || !cardImg) return;
    const std::vector<engine::SpritePtr>& sprites = changer->Sprites();
    // Key 1 takes sprite 0. The lower bound is tested before the cast, which would turn a negative
    // key into a huge index.
    if (dbIndex >= 1 && size_t(dbIndex) <= sprites.size()) cardImg->sprite = sprites[size_t(dbIndex - 1)];
}
