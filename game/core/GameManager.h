// The central game state of the game scene: the two currencies, the six upgrade levels
// and their achievement levels, the mode flags, the menu indicators, the pool registry
// and scene loading. Everything it loads comes from the settings store at creation;
// every change through its operations is written back at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/core/Singleton.h"
#include "game/data/CurrencyCaps.h"

namespace engine {
class Button;
class GameObject;
class SettingsStore;
class Text;
class UIImage;
}  // namespace engine

class LevelRanges;
class NewObjectPoolerScript;
class SfxPlayer;

class GameManager : public Singleton<GameManager> {
public:
    enum class ResourceType : int32_t { None = 0, Dia = 1, Coin = 2 };

    static constexpr int64_t kMaxCoin = CurrencyCaps::kCoin;
    static constexpr int64_t kMaxDia = CurrencyCaps::kDia;

    GameManager();

    // Scene values and game state, in declared order.
    bool dataReset = false;
    int64_t _dia = 0;
    engine::Text* _diaText = nullptr;
    int64_t _coin = 0;
    engine::Text* _coinText = nullptr;
    int32_t _lvTank = 0;
    int32_t _lvCri = 0;
    int32_t _lvDummy = 0;
    int32_t _lvRapid = 0;
    int32_t _lvDual = 0;
    int32_t _lvHeli = 0;
    int32_t _lv_tank_achievement = 0;
    int32_t _lv_cri_achievement = 0;
    int32_t _lv_dummy_achievement = 0;
    int32_t _lv_rapid_achievement = 0;
    int32_t _lv_dual_achievement = 0;
    int32_t _lv_heli_achievement = 0;
    bool _isBurstMode = false;
    bool _isAutoMode = false;
    int32_t _adsLevel = 0;
    int32_t _adsexp = 0;
    int32_t _adsLevel2 = 0;
    bool _isDoubleCoin = false;
    engine::GameObject* _doubleCoinIcon = nullptr;
    float _doubleCoinTimer = 0;
    engine::Color _defult;
    engine::Color _active;
    engine::Color _activeIcon;
    engine::Color _unActiveIcon;
    engine::Color _unActiveText;
    bool _isShopPopUp = false;
    engine::GameObject* _shopAlam = nullptr;
    std::vector<engine::Button*> _shopItemButtons;
    std::vector<engine::UIImage*> _shopCostimg;
    std::vector<engine::UIImage*> _shopBoxImg;
    std::vector<engine::Text*> _shopBtnText;
    std::vector<engine::Text*> _shopItemSub;
    std::vector<engine::Text*> _shopItemPrice;
    engine::GameObject* _achievementAlam = nullptr;
    std::vector<engine::Button*> _achievementButtons;
    std::vector<engine::UIImage*> _achievementCostImg;
    std::vector<engine::UIImage*> _achievementBoxImg;
    std::vector<engine::Text*> _achievementBtnText;
    std::vector<engine::Text*> _achievementItemSub;
    std::vector<engine::Text*> _achievementItemPrice;
    engine::GameObject* rapidBtnObj = nullptr;
    engine::GameObject* dualBtnObj = nullptr;
    engine::GameObject* heliBtnObj = nullptr;
    engine::GameObject* autoFireObj = nullptr;
    bool _isRapidshot = false;
    engine::GameObject* tuto1 = nullptr;
    engine::GameObject* tuto2 = nullptr;
    engine::GameObject* tuto3 = nullptr;
    SfxPlayer* _sfxUI = nullptr;

    // Creation and the first frame.
    void Awake() override;
    void Start() override;
    void Update() override;

    void SkillCheck();

    // Currencies.
    void ChangeResourceVolue(ResourceType type, int64_t vol);
    void DecreaseResourceVolue(ResourceType type, int64_t vol);

    // Timed modes.
    void AdDiaUpgraed();

    // Menu indicators.
    void ShopControll(bool shop);
    void ShopUpdate();
    void AchievementUpdate();

    // Pool registry.
    void OnRegister(NewObjectPoolerScript* pool);
    void GotoGame();
    void DeleteBox();

    // Scene flow.
    void LoadScene(int32_t index);

    // Read access for tests and the test driver.
    const std::vector<bool>& shopCondition() const { return _shopCondition; }
    int32_t shopCnt() const { return _shopCnt; }
    int32_t achievementCnt() const { return _AchievementCnt; }
    float burstTimer() const { return _burstTimer; }

    // Running total of this scene's play, read by the simulator: diamonds paid by videos.
    int64_t diaFromVideos = 0;
    const std::vector<NewObjectPoolerScript*>& poolList() const { return PoolList; }

private:
    void ResetData();
    // A stored amount held at its cap; 0 (logged) when not a number, the nearest end of the
    // 64-bit range (logged) when its digits go beyond it.
    int64_t LoadAmount(const std::string& key, int64_t cap);
    void LoadLevels();
    static int32_t LoadLevel(const engine::SettingsStore& store, const char* key, const LevelRanges& ranges);
    void SetCoin(int64_t value);  // field, store, label
    void SetDia(int64_t value);
    void FloorDia();
    void DrainBurst();
    bool TankHoldsFire() const;
    void RunDoubleCoin();
    std::array<bool, 6> ShopConditions() const;
    void ShopButtonChecker(int index, bool check);
    void MenuColorChange(int index, const engine::Color& color, const engine::Color& color2);
    void AchievementColorChange(int index, const engine::Color& color, const engine::Color& color2);

    float _burstTimer = 1;
    std::vector<bool> _shopCondition;
    int32_t _shopCnt = 0;
    int32_t _AchievementCnt = 0;
    std::vector<NewObjectPoolerScript*> PoolList;
};
