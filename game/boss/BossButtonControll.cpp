#include "game/boss/BossButtonControll.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/boss/BossTime.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"

namespace {

constexpr int32_t kFirstBossTankLevel = 121;

// An index outside the per-boss arrays is the caller's fault; it is logged and ignored.
bool ValidBoss(const BossButtonControll& boss, int32_t index, const char* operation) {
    if (index >= 0 && index < boss.NumBosses()) return true;
    engine::Log::Error(std::string(operation) + ": boss " + std::to_string(index) + " is outside the " +
                       std::to_string(boss.NumBosses()) + " bosses");
    return false;
}

}  // namespace

BossButtonControll::BossButtonControll() = default;

void BossButtonControll::Awake() {
    LoadRecords();
    const GameManager* game = GameManager::Instance();
    if (game && game->_lvTank >= kFirstBossTankLevel && !bossState.empty() && bossState[0] == 0) ChangeState(0);
    BtnStateCheck();
}

// n = the number of challenge buttons. Level corrections are made in memory only: the store
// keeps its value until the next CardUpgrade.
void BossButtonControll::LoadRecords() {
    const engine::SettingsStore& store = engine().store();
    const size_t n = btnControll.size();
    canChallenge.assign(n, false);
    cardState.assign(n, 0);
    bossState.assign(n, 0);
    bossLv.assign(n, 0);
    const int64_t now = BossTime::NowLocal(engine());
    for (size_t j = 0; j < n; ++j) {
        const std::string key = "beforeTime" + std::to_string(j);
        const std::string text = store.GetString(key);
        std::optional<int64_t> restEnd = text.empty() ? std::nullopt : BossTime::Decode(engine(), text);
        if (!text.empty() && !restEnd)
            engine::Log::Error(key + " holds \"" + text + "\", not a time; taken as no rest pending");
        canChallenge[j] = !restEnd || now > *restEnd;
    }
    for (size_t j = 0; j < n; ++j) cardState[j] = store.GetInt("cardState" + std::to_string(j));
    for (size_t j = 0; j < n; ++j) bossState[j] = store.GetInt("bossState" + std::to_string(j));
    for (size_t j = 0; j < n; ++j) {
        int32_t lv = store.GetInt("bossLv" + std::to_string(j));
        if (cardState[j] == 1 && lv <= 1)
            lv = 2;
        else if (cardState[j] <= 0)
            lv = 1;
        bossLv[j] = lv;
    }
}

void BossButtonControll::ChangeState(int32_t num) {
    if (!ValidBoss(*this, num, "ChangeState")) return;
    if (bossState[size_t(num)] != 1) {
        bossState[size_t(num)] = 1;
        engine().store().SetInt("bossState" + std::to_string(num), 1);
    }
    BtnStateCheck();
}

void BossButtonControll::ChallengeStateChange(int32_t num) {
    if (!ValidBoss(*this, num, "ChallengeStateChange")) return;
    canChallenge[size_t(num)] = false;
    BtnStateCheck();
}

void BossButtonControll::SaveTime(int32_t index) {
    const int64_t restEnd = BossTime::NowLocal(engine()) + BossTime::kRestTicks;
    engine().store().SetString("beforeTime" + std::to_string(index), BossTime::Encode(engine(), restEnd));
}

void BossButtonControll::UnlockCard(int32_t index) {
    if (!ValidBoss(*this, index, "UnlockCard")) return;
    cardState[size_t(index)] = 1;
    engine().store().SetInt("cardState" + std::to_string(index), 1);
}

void BossButtonControll::CardUpgrade(int32_t index) {
    if (!ValidBoss(*this, index, "CardUpgrade")) return;
    ++bossLv[size_t(index)];
    engine().store().SetInt("bossLv" + std::to_string(index), bossLv[size_t(index)]);
}

// ---------------------------------------------------------------- battle flow
// Only what the shooting loop needs for now; the boss menu and battle screens (button
// texts, the reward panel after 1.5 s, the gunship's weapons) come with a later issue.

// The challenge buttons carry no texts or images yet, so there is nothing to refresh.
void BossButtonControll::BtnStateCheck() {}

// A fallen boss stops the battle and holds the tank's fire until the player leaves the
// battle screen.
void BossButtonControll::ShowRewordUI() {
    _inBattle = false;
    if (TankControll* tank = TankControll::Instance()) tank->_holdFire = true;
}

void BossButtonControll::SetState(int32_t index, int32_t lv) {
    _cardIndex = index;
    _cardLv = lv;
}
