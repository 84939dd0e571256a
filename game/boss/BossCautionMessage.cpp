#include "game/boss/BossCautionMessage.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"

void BossCautionMessage::OnEnable() {
    const GameManager* game = GameManager::Instance();
    if (!game || !text) return;
    const std::string v = std::to_string(game->_lvTank);
    // Korean and English keep the label's size; Japanese needs the smaller one.
    TankCommon::TextChange(text, "도전은 탱크 레벨 121부터 가능합니다. \n 현재 탱크레벨 " + v, 0,
                           "「チャレンジ」はタンクレベル121から遊べます \n 現在タンクレベル " + v, 25,
                           "'Challenge' can play on tank lv.121. \n Now tank lv." + v, 0);
}
