/*
 * Checks typed codes against the list and keeps each code's redeemed flag both in memory and in
 * the settings store, under the same index. Start has to load the flags before a code can be
 * compared.
 */
#include "game/ui/CuponChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/ui/CouponField.h"
#include "game/ui/PaidFlourish.h"

void CuponChecker::Start() {
    if (TankCommon::CurrentLanguage() != TankCommon::Language::Korean) gameObject().SetActive(false);
    SetMessage(kPrompt);
    // Sized to the codes so that index i means the same code in both lists and in the saved key.
    cuponCheck.assign(cuponNum.size(), 0);
    for (size_t i = 0; i < cuponNum.size(); ++i) cuponCheck[i] = engine().store().GetInt(SaveKey(i));
}

void CuponChecker::CompareNum() {
    engine::SettingsStore::Transaction save(engine().store());  // the redeemed mark and its diamonds land together
    if (!input || input->text.empty()) return;
    const std::string typed = input->text;
    for (size_t i = 0; i < cuponNum.size() && i < cuponCheck.size(); ++i) {
        // A redeemed code is skipped like a wrong one, so check stays false and the entry is
        // refused below.
        if (cuponCheck[i] == 1 || cuponNum[i] != typed) continue;
        check = true;
        cuponCheck[i] = 1;
        engine().store().SetInt(SaveKey(i), 1);
    }
    input->SetText("");
    if (!check) {
        SetMessage(kPrompt);
        if (fieldLook) fieldLook->Shake();
        return;
    }
    check = false;
    // Paid once after the loop, however many entries matched.
    SetMessage(kPaid);
    if (GameManager* gm = GameManager::Instance()) gm->ChangeResourceVolue(GameManager::ResourceType::Dia, kReward);
    PaidFlourish::Paid(GameManager::ResourceType::Dia, kReward);
}

void CuponChecker::SetMessage(const std::string& text) {
    if (messageText) messageText->text = text;
}
