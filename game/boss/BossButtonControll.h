// The boss challenge controller: the per-boss progress records (open, level of the
// next fight, card owned, rest over) loaded from the store at creation and changed only
// through ChangeState, ChallengeStateChange, SaveTime, UnlockCard and CardUpgrade, each
// of which stores its change at once. The battle screens build on this.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class BGscroll;
class ChallengeBtnControll;

class BossButtonControll : public Singleton<BossButtonControll> {
public:
    BossButtonControll();

    // Scene values, in declared order.
    engine::GameObject* _caution = nullptr;
    engine::GameObject* _bossMenu = nullptr;
    engine::GameObject* _lowerBtnGroup = nullptr;
    engine::GameObject* _blindObj = nullptr;
    int32_t _cardIndex = 0;
    int32_t _cardLv = 0;
    bool _inBattle = false;
    float _time = 0;
    engine::Text* _timeText = nullptr;
    BGscroll* _bg = nullptr;
    engine::GameObject* _enemyObj = nullptr;
    engine::GameObject* _bossObj = nullptr;
    engine::GameObject* _rewordUI = nullptr;
    engine::GameObject* _bossPopupUI = nullptr;
    engine::GameObject* _failedUI = nullptr;
    engine::GameObject* _cardUI = nullptr;
    engine::RectTransform* _ammorRect = nullptr;
    std::vector<ChallengeBtnControll*> btnControll;

    // Per-boss progress, n = btnControll.size() entries each.
    std::vector<int32_t> bossState;
    std::vector<int32_t> bossLv;
    std::vector<bool> canChallenge;
    std::vector<int32_t> cardState;

    void Awake() override;

    // Progress records.
    void ChangeState(int32_t num);
    void ChallengeStateChange(int32_t num);
    void SaveTime(int32_t index);
    void UnlockCard(int32_t index);
    void CardUpgrade(int32_t index);

    // Battle flow (the parts the shooting loop calls).
    void BtnStateCheck();
    void ShowRewordUI();
    void SetState(int32_t index, int32_t lv);

    int32_t NumBosses() const { return static_cast<int32_t>(btnControll.size()); }

private:
    void LoadRecords();
};
