/*
 * Compares the track's current level with the claimed level held by AchievementButtonCheck and
 * turns the difference into a bar and a label. Refresh runs on enabling and every frame, so it
 * remembers its last three inputs and rewrites the widgets only when one of them changes.
 */
#include "game/progression/AchievementProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/progression/AchievementButtonCheck.h"

int32_t AchievementProgress::CurrentLevel(const AchievementButtonCheck& check) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    using T = AchievementButtonCheck::BtnType;
    switch (check._btnType) {
        case T::AchievementTank: return gm->_lvTank;
        case T::AchievementCri: return gm->_lvCri;
        case T::AchievementDummy: return gm->_lvDummy;
        case T::AchievementRapid: return gm->_lvRapid;
        case T::AchievementDual: return gm->_lvDual;
        case T::AchievementHeli: return gm->_lvHeli;
    }
    // Reached when _btnType holds a value outside the enumeration.
    return 0;
}

void AchievementProgress::Refresh() {
    if (!check) return;
    const int32_t level = CurrentLevel(*check), claimed = check->_achievementlv;
    if (level == shownLevel_ && claimed == shownClaimed_ && check->_lvLimit == shownLimit_) return;
    shownLevel_ = level;
    shownClaimed_ = claimed;
    shownLimit_ = check->_lvLimit;
    const bool complete = claimed >= check->_lvLimit;
    // Equal values mean the bar is in the wrong state: shown while complete, or hidden while open.
    if (bar && bar->activeSelf() == complete) bar->SetActive(!complete);
    if (complete) return;
    // Level 12 with 12 claimed gives next 13, waiting 0 and a fill of 12/13; level 15 gives
    // waiting 3 and a full bar.
    const int32_t next = claimed + 1, waiting = std::max(0, level - claimed);
    if (fill) {
        fill->fillAmount = waiting > 0 ? 1.f : std::clamp(float(level) / float(next), 0.f, 1.f);
        fill->color = waiting > 0 ? ready : toward;
    }
    const std::string n = std::to_string(waiting);
    const std::string way = "Lv." + std::to_string(level) + " / " + std::to_string(next);
    if (waiting > 0)
        TankCommon::TextChange(label, "보상 " + n + "개 받을 수 있음", 0, "受け取り可能: " + n, 0,
                               n + " ready to claim", 0);
    else
        TankCommon::TextChange(label, way, 0, way, 0, way, 0);
}
