/*
 * Loads the balances and levels from the settings store at creation, then keeps fields, store,
 * labels and menu indicators in step as the balances change. Awake must fill the fields before
 * Start works out the indicators. A later currency change goes through SetCoin or SetDia, and the
 * shop and achievement lists are then worked out again from the new fields. Each frame floors the
 * diamonds, drains them in burst mode and times the coin doubling.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include "game/ui/PaidFlourish.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/util/Saturating.h"
#include "game/ads/AdsHelper.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/TankControll.h"
#include "game/core/DecimalText.h"
#include "game/core/LevelRanges.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/core/SceneLoadRoutine.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TankTable.h"

namespace {

constexpr float kBurstInterval = 1;       // seconds per drained diamond
constexpr float kDoubleCoinLength = 180;  // seconds of coin doubling

// Scene references may be null. These helpers skip such an entry, so the state and the store still
// change when a label or object is not set.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetLabel(engine::Text* label, int64_t value) {
    if (label) SetLabel(label, std::to_string(value));
}

void SetActiveIf(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Colours entry i of a menu array; arrays shorter than the button list are skipped.
template <class Graphic>
void ColorAt(const std::vector<Graphic*>& graphics, size_t i, const engine::Color& color) {
    if (i < graphics.size() && graphics[i]) graphics[i]->color = color;
}

// Colours entry i of each of the arrays, in order.
template <class... Arrays>
void ColorEachAt(size_t i, const engine::Color& color, const Arrays&... arrays) {
    (ColorAt(arrays, i, color), ...);
}

// The next level's price is affordable. The caller has checked that the next level exists,
// so no row beyond the last is ever read.
template <class Table>
bool CanAfford(int64_t coin, int32_t level, LongCell Table::Row::*price) {
    // A price the table does not yield counts as not affordable. A balance equal to the price is
    // enough.
    std::optional<int64_t> next = Table::Value(level + 1, price);
    return next && coin >= *next;
}

}  // namespace

GameManager::GameManager() = default;

// ---------------------------------------------------------------- creation

void GameManager::Awake() {
    engine::SettingsStore& store = engine().store();
    {
        engine::SettingsStore::Transaction reset(store);  // the whole first-run save, or none of it
        if (store.GetInt("default_setup") != 1) {
            ResetData();
            // Written in the same transaction as the reset, so the flag is never stored without
            // the values it vouches for. Later starts find 1 and keep the save unless dataReset is
            // set.
            store.SetInt("default_setup", 1);
        } else if (dataReset) {
            ResetData();
        }
    }
    // The caps change only the fields; the store keeps its text until the next write.
    _dia = LoadAmount("count_dia", kMaxDia);
    _coin = LoadAmount("count_coin", kMaxCoin);
    // Has to come before SkillCheck, which decides from the loaded levels which skill buttons to
    // show.
    LoadLevels();
    SetLabel(_diaText, _dia);
    SetLabel(_coinText, _coin);
    _shopCondition.assign(_shopItemButtons.size(), false);
    // Reaches only the pools registered by now; one that registers later is not notified by this
    // call.
    DeleteBox();
    SkillCheck();
    // Automatic fire starts switched on at every creation. The flag, the tank and the indicator
    // object are set together so that they agree.
    _isAutoMode = true;
    if (TankControll* tank = TankControll::Instance()) tank->_autoFire = true;
    SetActiveIf(autoFireObj, true);
}

void GameManager::Start() {
    ShopUpdate();
    AchievementUpdate();
}

// Writes only to the store. The fields get these values because Awake loads them afterwards, so a
// call at any other time would need a reload.
void GameManager::ResetData() {
    engine::SettingsStore& store = engine().store();
    static constexpr std::pair<const char*, int32_t> kBefore[] = {
        {"lv_tank", 1},
        {"lv_critical", 1},
        {"lv_dummy", 1},
        {"lv_rapid", 0},
        {"lv_dual", 0},
        {"lv_heli", 0},
        {"image_heli", 0},
        {"lv_tank_achievement", 1},
        {"lv_cri_achievement", 1},
        {"lv_dummy_achievement", 1},
        {"lv_rapid_achievement", 0},
        {"lv_dual_achievement", 0},
        {"lv_heli_achievement", 0},
    };
    static constexpr std::pair<const char*, int32_t> kAfter[] = {
        {"adslevel", 1}, {"adsexp", 0}, {"adslevel2", 1}, {"tuto1", 0},
        {"tuto2", 0},    {"tuto3", 0},  {"bgm", 1},       {"sound", 1},
    };
    for (const auto& [key, value] : kBefore) store.SetInt(key, value);
    // The balances are kept as decimal text, the form LoadAmount parses and SetCoin and SetDia
    // write.
    store.SetString("count_dia", "0");
    store.SetString("count_coin", "0");
    for (const auto& [key, value] : kAfter) store.SetInt(key, value);
    BossButtonControll* boss = BossButtonControll::Instance();
    // The number of boss keys follows the boss menu: three bosses give bossState0 to bossState2
    // and likewise for the other two keys. Without the menu no boss key is touched.
    const int32_t bosses = boss ? boss->NumBosses() : 0;
    for (int32_t i = 0; i < bosses; ++i) {
        const std::string index = std::to_string(i);
        store.SetInt("bossState" + index, 0);
        store.SetInt("bossLv" + index, 1);
        store.SetInt("cardState" + index, 0);
    }
}

int64_t GameManager::LoadAmount(const std::string& key, int64_t cap) {
    const std::string text = engine().store().GetString(key);
    bool beyond = false;
    std::optional<int64_t> value = DecimalText::ToInt64Saturating(text, beyond);
    if (!value) {
        engine::Log::Error(key + " holds \"" + text + "\", not a number; loaded as 0");
        return 0;
    }
    // A text of thirty nines first becomes the largest 64-bit value and then comes down to the
    // cap, so the log below names the amount really in use.
    const int64_t loaded = std::min(*value, cap);
    if (beyond)
        engine::Log::Error(key + " holds \"" + text + "\", beyond 64 bits; loaded as " + std::to_string(loaded));
    return loaded;
}

void GameManager::LoadLevels() {
    const engine::SettingsStore& store = engine().store();
    // Pairs each key with its field. A new level needs an entry here as well as a first-run value
    // in ResetData.
    static constexpr std::pair<const char*, int32_t GameManager::*> kLevels[] = {
        {"lv_tank", &GameManager::_lvTank},
        {"lv_critical", &GameManager::_lvCri},
        {"lv_dummy", &GameManager::_lvDummy},
        {"lv_rapid", &GameManager::_lvRapid},
        {"lv_dual", &GameManager::_lvDual},
        {"lv_heli", &GameManager::_lvHeli},
        {"lv_tank_achievement", &GameManager::_lv_tank_achievement},
        {"lv_cri_achievement", &GameManager::_lv_cri_achievement},
        {"lv_dummy_achievement", &GameManager::_lv_dummy_achievement},
        {"lv_rapid_achievement", &GameManager::_lv_rapid_achievement},
        {"lv_dual_achievement", &GameManager::_lv_dual_achievement},
        {"lv_heli_achievement", &GameManager::_lv_heli_achievement},
    };
    const LevelRanges ranges = LevelRanges::FromScene();
    for (const auto& [key, field] : kLevels) this->*field = LoadLevel(store, key, ranges);
    // The ad values are taken as stored, without a range. AdDiaUpgraed copes with a level that has
    // no row by paying nothing.
    _adsexp = store.GetInt("adsexp");
    _adsLevel = store.GetInt("adslevel");
    _adsLevel2 = store.GetInt("adslevel2");
}

// Like the currency caps, the range changes only the field: the store keeps its value
// until the next write of that key.
int32_t GameManager::LoadLevel(const engine::SettingsStore& store, const char* key, const LevelRanges& ranges) {
    const int32_t stored = store.GetInt(key);
    const LevelRanges::Range* range = ranges.Find(key);
    const int32_t level = range ? range->Clamp(stored) : stored;
    // A key without a range keeps its stored value, so the two can differ only when range is set,
    // which makes it valid to read in the message.
    if (level != stored)
        engine::Log::Error(std::string(key) + " holds " + std::to_string(stored) + ", outside " +
                           std::to_string(range->min) + ".." + std::to_string(range->max) + "; loaded as " +
                           std::to_string(level));
    return level;
}

// Only switches buttons on. A level of 0 leaves its button as the scene has it, and a level raised
// from 0 needs another call to show its button.
void GameManager::SkillCheck() {
    if (_lvRapid > 0) SetActiveIf(rapidBtnObj, true);
    if (_lvDual > 0) SetActiveIf(dualBtnObj, true);
    if (_lvHeli > 0) SetActiveIf(heliBtnObj, true);
}

// ---------------------------------------------------------------- currencies

void GameManager::ChangeResourceVolue(ResourceType type, int64_t vol) {
    switch (type) {
        case ResourceType::Coin:
            // The sum saturates before the cap is applied, so an overflowing addition ends at the
            // cap instead of wrapping to a negative balance. The shop is refreshed afterwards
            // because its conditions read the new balance.
            SetCoin(std::min(engine::Saturating::Add(_coin, vol), kMaxCoin));
            ShopUpdate();
            break;
        case ResourceType::Dia:
            SetDia(std::min(engine::Saturating::Add(_dia, vol), kMaxDia));
            ShopUpdate();
            AchievementUpdate();
            break;
        case ResourceType::None: break;
    }
}

// Does not check the balance, so the caller must make sure the amount is covered. Taking 5 from 3
// diamonds stores -2, and the next FloorDia brings only the field and label to 0.
void GameManager::DecreaseResourceVolue(ResourceType type, int64_t vol) {
    switch (type) {
        case ResourceType::Coin:
            SetCoin(engine::Saturating::Sub(_coin, vol));
            ShopUpdate();
            break;
        case ResourceType::Dia:
            SetDia(engine::Saturating::Sub(_dia, vol));
            ShopUpdate();
            AchievementUpdate();
            break;
        case ResourceType::None: break;
    }
}

// Field first, then the store, then the label.
// Coins change at every hit: the digits are made once for the store and the label.
void GameManager::SetCoin(int64_t value) {
    // Takes the value as given; ChangeResourceVolue applies the cap before calling.
    _coin = value;
    const std::string digits = std::to_string(_coin);
    engine().store().SetString("count_coin", digits);
    SetLabel(_coinText, digits);
}

void GameManager::SetDia(int64_t value) {
    _dia = value;
    const std::string digits = std::to_string(_dia);
    engine().store().SetString("count_dia", digits);
    SetLabel(_diaText, digits);
}

// ---------------------------------------------------------------- frame loop

void GameManager::Update() {
    // Runs first so that the drain never starts from a negative balance.
    FloorDia();
    DrainBurst();
    RunDoubleCoin();
}

// Shown as 0, not stored: the store keeps what the last change wrote.
void GameManager::FloorDia() {
    if (_dia > 0) return;
    _dia = 0;
    if (_diaText) _diaText->text = "0";
}

void GameManager::DrainBurst() {
    // While the tank holds fire the timer stands still, so the burst resumes with the part of the
    // second that was left.
    if (!_isBurstMode || TankHoldsFire()) return;
    if (_burstTimer > 0) _burstTimer -= engine().time().deltaTime;
    if (_burstTimer > 0) return;
    // Restarts from a full second without carrying over the excess. With 0.3 s left, a frame of
    // 2.5 s costs one diamond, not three.
    _burstTimer = kBurstInterval;
    // Stored at once, so a restart does not give the drained diamond back.
    SetDia(_dia - 1);
    // Spending the last diamond ends the burst in the same frame.
    if (_dia <= 0) _isBurstMode = false;
}

// Without a tank nothing counts as holding fire, so the drain goes on.
bool GameManager::TankHoldsFire() const {
    TankControll* tank = TankControll::Instance();
    return tank && tank->_holdFire;
}

void GameManager::RunDoubleCoin() {
    if (!_isDoubleCoin) return;
    _doubleCoinTimer += engine().time().deltaTime;
    if (engine::Log::DebugSeen()) engine::Log::Debug(std::to_string(_doubleCoinTimer));  // no text made unread
    // The timer counts up, and the period ends in the first frame that takes it past 180 s, not at
    // exactly 180.
    if (_doubleCoinTimer <= kDoubleCoinLength) return;
    // Cleared at the end of the period, so the next doubling gets its full length.
    _doubleCoinTimer = 0;
    SetActiveIf(_doubleCoinIcon, false);
    _isDoubleCoin = false;
}

// No upper limit here: an amount above 9999 is stored and shown, and capped at the next load.
void GameManager::AdDiaUpgraed() {
    engine::SettingsStore::Transaction save(engine().store());  // the diamonds and the next ad level land together
    std::optional<int64_t> reward = AdLevelTable::Value<int64_t>(_adsLevel2, &AdLevelTableRow::recv_dia);
    // Leaves before anything is changed: no diamonds, no flourish and no next level.
    if (!reward) return;
    // The reward belongs to the level held before the increase below.
    SetDia(engine::Saturating::Add(_dia, *reward));
    diaFromVideos = engine::Saturating::Add(diaFromVideos, *reward);
    PaidFlourish::Paid(ResourceType::Dia, *reward);
    // The last row is not left: with 10 rows, level 10 stays 10 and pays the same reward for each
    // further video.
    if (_adsLevel2 < AdLevelTable::RowCount()) {
        ++_adsLevel2;
        engine().store().SetInt("adslevel2", _adsLevel2);
    }
    // Called once the level has moved on, but with the transaction still open, as it lasts until
    // the function returns.
    if (AdsHelper* ads = AdsHelper::Instance()) ads->CheckAd();
}

// ---------------------------------------------------------------- menu indicators

void GameManager::ShopControll(bool shop) {
    // Both lists are refreshed on closing as well as on opening.
    ShopUpdate();
    AchievementUpdate();
    _isShopPopUp = shop;
}

// The order is a contract with the scene: entry i decides _shopItemButtons[i] and the menu arrays
// beside it, so tank, critical, dummy, rapid, dual and heli must keep their places. The heli level
// is limited by the rows of its own table but priced from the skill table, and the critical level
// has its limit from the achievement table.
std::array<bool, 6> GameManager::ShopConditions() const {
    // A slot is priced only once its next level is known to exist.
    return {
        _lvTank < TankTable::RowCount() && CanAfford<TankTable>(_coin, _lvTank, &TankTableRow::price),
        _lvCri < AchievementTable::MaxCriticalLevel() &&
            CanAfford<SkillTable>(_coin, _lvCri, &SkillTableRow::price_critial),
        _lvDummy < DummyTable::RowCount() && CanAfford<DummyTable>(_coin, _lvDummy, &DummyTableRow::price),
        _lvRapid < SkillTable::RowCount() && CanAfford<SkillTable>(_coin, _lvRapid, &SkillTableRow::price_rapid),
        _lvDual < SkillTable::RowCount() && CanAfford<SkillTable>(_coin, _lvDual, &SkillTableRow::price_dual),
        _lvHeli < HeliTable::RowCount() && CanAfford<SkillTable>(_coin, _lvHeli, &SkillTableRow::price_heli),
    };
}

void GameManager::ShopUpdate() {
    const std::array<bool, 6> conditions = ShopConditions();
    // Follows the button list, whatever its length. Buttons past the sixth have no condition and
    // stay unavailable, while conditions without a button are dropped.
    _shopCondition.resize(_shopItemButtons.size(), false);
    for (size_t i = 0; i < conditions.size() && i < _shopCondition.size(); ++i) _shopCondition[i] = conditions[i];

    const int32_t buttons = static_cast<int32_t>(_shopItemButtons.size());
    // Counted afresh at each update, so the alarm object goes off again once nothing can be
    // bought.
    _shopCnt = 0;
    for (int32_t i = 0; i < buttons; ++i) {
        const bool available = _shopCondition[size_t(i)];
        ShopButtonChecker(i, available);
        if (available) {
            MenuColorChange(i, _active, _activeIcon);
            if (_shopCnt < buttons) ++_shopCnt;
        } else {
            MenuColorChange(i, _defult, _defult);
        }
    }
    SetActiveIf(_shopAlam, _shopCnt > 0);
    if (AdsHelper* ads = AdsHelper::Instance()) ads->CheckAd();
}

void GameManager::AchievementUpdate() {
    // An achievement can be claimed while its level trails the upgrade level: tank level 5 with
    // achievement level 3 is claimable, 5 with 5 is not. The order must match _achievementButtons.
    const std::array<bool, 6> claimable = {
        _lv_tank_achievement < _lvTank,   _lv_cri_achievement < _lvCri,   _lv_dummy_achievement < _lvDummy,
        _lv_rapid_achievement < _lvRapid, _lv_dual_achievement < _lvDual, _lv_heli_achievement < _lvHeli,
    };
    for (size_t i = 0; i < claimable.size() && i < _achievementButtons.size(); ++i)
        if (_achievementButtons[i]) _achievementButtons[i]->SetInteractable(claimable[i]);

    // The second pass reads the state back from the buttons, so it has to follow the loop above. A
    // button past the sixth is counted by whatever state it already has.
    const int32_t buttons = static_cast<int32_t>(_achievementButtons.size());
    _AchievementCnt = 0;
    for (int32_t i = 0; i < buttons; ++i) {
        engine::Button* button = _achievementButtons[size_t(i)];
        if (button && button->interactable()) {
            AchievementColorChange(i, _active, _activeIcon);
            if (_AchievementCnt < buttons) ++_AchievementCnt;
        } else {
            AchievementColorChange(i, _defult, _defult);
        }
    }
    SetActiveIf(_achievementAlam, _AchievementCnt > 0);
}

void GameManager::ShopButtonChecker(int index, bool check) {
    if (index < 0 || size_t(index) >= _shopItemButtons.size()) return;
    engine::Button* button = _shopItemButtons[size_t(index)];
    // ShopUpdate runs at every coin change, so a button already in the right state is left alone.
    if (button && button->interactable() != check) button->SetInteractable(check);
}

void GameManager::MenuColorChange(int index, const engine::Color& color, const engine::Color& color2) {
    // The second colour goes to the cost image alone. A negative index turns into a huge unsigned
    // one, which ColorAt skips like any entry beyond an array.
    ColorEachAt(size_t(index), color, _shopBoxImg, _shopBtnText, _shopItemSub, _shopItemPrice);
    ColorAt(_shopCostimg, size_t(index), color2);
}

void GameManager::AchievementColorChange(int index, const engine::Color& color, const engine::Color& color2) {
    ColorEachAt(size_t(index), color, _achievementBoxImg, _achievementBtnText, _achievementItemSub,
                _achievementItemPrice);
    ColorAt(_achievementCostImg, size_t(index), color2);
}

// ---------------------------------------------------------------- pool registry

void GameManager::OnRegister(NewObjectPoolerScript* pool) {
    // Keeps a plain pointer and never removes it, so a pool must stay alive as long as the list is
    // used. One registered twice is notified twice.
    if (pool) PoolList.push_back(pool);
}

void GameManager::DeleteBox() {
    // Going by index with the size read each turn stays valid if a notification registers another
    // pool, which is then reached too.
    for (size_t i = 0; i < PoolList.size(); ++i) PoolList[i]->NotifyCationGoTitle();
}

void GameManager::GotoGame() {
    for (size_t i = 0; i < PoolList.size(); ++i) PoolList[i]->NotifyCationGoGame();
}

// ---------------------------------------------------------------- scene flow

void GameManager::LoadScene(int32_t index) { StartRoutine("RunLoadScene", SceneLoadRoutine::Make(engine(), index)); }
