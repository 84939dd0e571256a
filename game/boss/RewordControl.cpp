#include "game/boss/RewordControl.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ads/RewardedVideoChoice.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/ui/PaidFlourish.h"

namespace {

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// One diamond button: usable with its icon and caption in the active colours when the
// diamonds held reach its threshold, else unusable and both in the default colour.
void DiaButton(const GameManager& gm, engine::GameObject* button, engine::UIImage* icon, int64_t threshold) {
    const bool enough = gm._dia >= threshold;
    if (icon) icon->color = enough ? gm._activeIcon : gm._defult;
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(enough);
    if (auto* caption = button->GetComponentInChildren<engine::Text>())
        caption->color = enough ? gm._active : gm._defult;
}

}  // namespace

void RewordControl::OnEnable() {
    CheckAd();
    for (engine::GameObject* button : {btnObj1, btnObj2, btnObj3, btnAds}) SetActive(button, true);
    CheckDiaCard();
}

void RewordControl::CheckAd() {
    const bool ready = RewardedVideoChoice::AnyReady();
    if (adsButton) adsButton->SetInteractable(ready);
    if (ready)
        TankCommon::TextChange(adsText, "광고를 보고 \n한개 더 오픈합니다.", 0,
                               "広告を見て\n追加カードをオープンします", 26, "See AD and \ndraw card one more.", 0);
    else
        TankCommon::TextChange(adsText, "현재 준비된 광고가 없습니다.", 0, "視聴できる広告がありません", 26,
                               "No prepared ADS.", 0);
}

void RewordControl::CheckDiaCard() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    DiaButton(*gm, btnObj2, dia1, kDiaButton1);
    DiaButton(*gm, btnObj3, dia2, kDiaButton2);
}

void RewordControl::CheckReword() {
    const BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    const int32_t lv = boss->_cardLv;
    if (lv >= 1 && lv <= 5) RewardCheck(CardRate[size_t(lv - 1)]);
}

void RewordControl::RewardCheck(int32_t num) {
    engine::SettingsStore::Transaction save(engine().store());  // the card and its level land together
    BossButtonControll* boss = BossButtonControll::Instance();
    if (!boss) return;
    const int r = engine().random().Range(0, 100);
    if (r > num) {
        SetActive(_cardUI, false);
        SetActive(_diaUI, true);
        return;
    }
    // Activated first: the card view reads the controller's index and fought level,
    // which the records below do not change.
    SetActive(_cardUI, true);
    const int32_t card = boss->_cardIndex;
    if (card >= 0 && size_t(card) < boss->cardState.size() && boss->cardState[size_t(card)] == 0)
        boss->UnlockCard(card);
    boss->CardUpgrade(card);
    SetActive(_diaUI, false);
    // One card level per victory: the drawing ends here, whichever button (or the video
    // reward) drew, so a card never rises past its fifth level.
    for (engine::GameObject* button : {btnObj1, btnObj2, btnObj3, btnAds}) SetActive(button, false);
}

void RewordControl::AddDia() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeResourceVolue(GameManager::ResourceType::Dia, kDiaGift);
    PaidFlourish::Paid(GameManager::ResourceType::Dia, kDiaGift);
}

void RewordControl::UseDia(int32_t dia) {
    if (GameManager* gm = GameManager::Instance()) gm->DecreaseResourceVolue(GameManager::ResourceType::Dia, dia);
}

void RewordControl::ShowAds() { TankCommon::ShowAds(kDrawReward); }
