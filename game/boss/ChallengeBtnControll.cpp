/*
 * Writes the text of one boss entry and sets its quick-challenge button. Each activation copies
 * the boss's level from the shared controller into lv, then shows either the cleared text or the
 * level with the boss's name from the table. LvCheck hides the button of a cleared boss but does
 * not show it for the others; CheckAd does that, and it does not look at lv.
 */
#include "game/boss/ChallengeBtnControll.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/TankCommon.h"
#include "game/data/BossTable.h"

namespace {

// One past the last level shown: at 6 the cleared text prints lv - 1, so the player reads level 5.
constexpr int32_t kClearedLv = 6;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool VideoReady() {
    const AdsHelper* second = AdsHelper::Instance();
    const RewardAdManager* first = RewardAdManager::Instance();
    return (second && second->CheckAd2()) || (first && first->CheckRewardAd());
}

}  // namespace

void ChallengeBtnControll::OnEnable() { LvCheck(); }

void ChallengeBtnControll::LvCheck() {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss || index < 0 || index >= boss->NumBosses()) return;
    // State 0 leaves before lv is assigned, so both the old level and the old text stay.
    if (boss->bossState[size_t(index)] == 0) return;
    lv = boss->bossLv[size_t(index)];
    if (lv >= kClearedLv) {
        const std::string k = std::to_string(lv - 1);
        TankCommon::TextChange(challengeInfo, "레벨" + k + "\n클리어!", 0, "LV." + k + "\nクリア!", 25,
                               "LV." + k + "\nClear!", 25);
        SetActive(button_Basic, false);
        if (adsButton) adsButton->gameObject().SetActive(false);
        return;
    }
    const BossTable* table = BossTable::Instance();
    // Table levels count from 1 and bosses from 0: index 0 reads row 1.
    const BossTableRow* row = table ? table->AtLevel(index + 1) : nullptr;
    if (!row) {
        engine::Log::Error("BossTable row " + std::to_string(index + 1) + " column index: no such row");
        return;
    }
    const std::string v = std::to_string(lv);
    TankCommon::TextChange(challengeInfo, "레벨" + v + "\n" + row->name.text(), 0,
                           "LV." + v + "\n" + row->name_jp.text(), 25, "LV." + v + "\n" + row->name_en.text(), 25);
}

void ChallengeBtnControll::CheckAd() {
    if (!adsButton) return;
    adsButton->gameObject().SetActive(true);
    if (VideoReady()) {
        adsButton->SetInteractable(true);
        TankCommon::TextChange(adsInfo, "광고보고 바로 도전", 0, "広告を見て挑戦", 20, "Quick Challenge", 20);
    } else {
        // The button stays visible but unusable, so that its caption can say why.
        adsButton->SetInteractable(false);
        TankCommon::TextChange(adsInfo, "현재 준비된 광고가 없습니다.", 0, "視聴できる広告がありません", 20,
                               "No prepared ADS.", 20);
    }
}

void ChallengeBtnControll::ShowAds() { TankCommon::ShowAds(kAdReward); }
