// The boss challenge controller, one per scene. It holds the per-boss progress records
// (open, level of the next fight, card owned, rest over), loaded from the store at
// creation and changed only through ChangeState, ChallengeStateChange, SaveTime,
// UnlockCard and CardUpgrade, each of which stores its change at once. It also owns the
// boss menu's refresh, the rest countdowns (on the wall clock, so a rest goes on while
// the game is closed), the 60-second battle clock and the switch of the screen into and
// out of a battle.
//
// A battle against boss i starts with SetBossHp(i) on the boss target together with
// DoBossBattle(); DoBossBattle does not choose the boss. It ends in victory (the boss
// target calls ChallengeStateChange, SaveTime, ShowRewordUI, SetState) or when the clock
// runs out; either way the tank holds fire until EndBossBattle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
    // The rest countdowns, then the battle clock.
    void Update() override;

    // Progress records.
    void ChangeState(int32_t num);
    void ChallengeStateChange(int32_t num);
    void SaveTime(int32_t index);
    void UnlockCard(int32_t index);
    void CardUpgrade(int32_t index);

    // Boss menu and battle flow.
    static constexpr int32_t kFirstBossTankLevel = 121;
    static constexpr float kBattleSeconds = 60;
    static constexpr float kRewordDelay = 1.5f;
    static constexpr int32_t kClearedLv = 6;

    // The caution panel below tank level 121, else the refreshed boss menu.
    void CheckButton();
    // Refreshes every challenge entry from the records.
    void BtnStateCheck();
    void DoBossBattle();
    void EndBossBattle();
    // Victory: stops the clock, holds fire and opens the reward panel 1.5 s later.
    void ShowRewordUI();
    void RewordUIActivate();
    void SetState(int32_t index, int32_t lv);
    // The card view for an owned card: card level = boss level - 1.
    void OpenCard(int32_t index);

    int32_t NumBosses() const { return static_cast<int32_t>(btnControll.size()); }

private:
    void LoadRecords();
    void RefreshEntry(ChallengeBtnControll& c);
    void RunRest(int32_t p);
    void ShowRestLeft(int32_t p, int64_t seconds);
    // The stored end of boss p's rest, held at five minutes from now; none when unreadable.
    std::optional<int64_t> RestEnd(int32_t p, int64_t now);
    // The stored end of boss p's rest as the store holds it now; none when unreadable.
    std::optional<int64_t> StoredRestEnd(int32_t p);
    void RunBattleClock();
    void LoseBattle();
    // Hold or release the tank's fire and switch the gunship's weapons with it (only
    // when a gunship has been bought).
    void HoldFire(bool hold);

    // What a resting boss's frame needs, kept between frames: its key, its stored end of
    // rest as last read and that text's binary form (parsed again only when the stored text
    // differs: scripts and imports write keys too), and the countdown texts of the whole
    // second last shown (made again when the second changes).
    struct Rest {
        std::string key;
        bool read = false;
        std::string text;
        std::optional<int64_t> binary;
        int64_t shownSeconds = -1;
        std::array<std::string, 3> shown;  // Korean, Japanese, English
    };
    Rest& RestOf(int32_t p);
    std::vector<Rest> rests_;
};
