#include "game/progression/SkillButtonScript.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/util/RealChars.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/heli/HeliChanger.h"
#include "game/heli/HeliControll.h"

namespace {

using SkillType = SkillButtonScript::SkillType;

const char* const kOn = "ON";
const char* const kOff = "OFF";
// The gunship's picture changes at levels 4, 7, 10, ...
constexpr int32_t kFirstNewPicture = 4;
constexpr int32_t kPictureStep = 3;

// Where a timed skill keeps its level and which SkillTable cells price and time it.
struct Binding {
    int32_t GameManager::*level;
    LongCell SkillTableRow::*cost;     // diamonds to start
    IntCell SkillTableRow::*duration;  // seconds
    LongCell SkillTableRow::*price;    // coins for a level
    const char* saveKey;
};

const Binding& BindingOf(SkillType type) {
    static const Binding kDual{&GameManager::_lvDual, &SkillTableRow::reqdia_dual, &SkillTableRow::maxtime_dual,
                               &SkillTableRow::price_dual, "lv_dual"};
    static const Binding kRapid{&GameManager::_lvRapid, &SkillTableRow::reqdia_rapid, &SkillTableRow::maxtime_rapid,
                                &SkillTableRow::price_rapid, "lv_rapid"};
    static const Binding kHeli{&GameManager::_lvHeli, &SkillTableRow::reqdia_heli, &SkillTableRow::maxtime_heli,
                               &SkillTableRow::price_heli, "lv_heli"};
    switch (type) {
        case SkillType::Rapid: return kRapid;
        case SkillType::Gunship: return kHeli;
        default: return kDual;
    }
}

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetOutline(engine::Text* label, const engine::Color& color) {
    if (label) label->outlineColor = color;
}

std::string LevelText(int32_t level) {
    const std::string n = std::to_string(level);
    return TankCommon::CurrentLanguage() == TankCommon::Language::Korean ? "레벨 " + n : "Lv." + n;
}

// The countdown: the nearest whole number (halves away from zero), thousands grouped
// with ",". The engine names only the language, and Korean, Japanese and English all
// group this way. Written every frame a skill runs, so it is made in place and the label
// is written only when the number shown changes.
void ShowCountdown(engine::Text* label, float seconds) {
    if (!label) return;
    const long long whole = std::llround(seconds);
    unsigned long long rest = whole < 0 ? 0ull - static_cast<unsigned long long>(whole) : whole;
    char text[32];
    char* p = text + sizeof text;
    for (int n = 0; n == 0 || rest != 0; ++n, rest /= 10) {
        if (n > 0 && n % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + rest % 10);
    }
    if (whole < 0) *--p = '-';
    const std::string_view shown(p, static_cast<size_t>(text + sizeof text - p));
    if (label->text != shown) label->text.assign(shown);
}

// A duration as a plain number: the shortest text that reads back as the same value.
std::string NumberText(float value) {
    char buffer[32];
    const auto result = engine::RealChars::ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void SkillButtonScript::Start() { SetUp(); }

void SkillButtonScript::SetUp() {
    if (_setUp) return;
    _setUp = true;
    if (Timed()) SetText(_timeText, "");
    Auth();
}

bool SkillButtonScript::Timed() const {
    return _skillType == SkillType::Dual || _skillType == SkillType::Rapid || _skillType == SkillType::Gunship;
}

void SkillButtonScript::Auth() {
    if (Timed()) {
        if (const GameManager* gm = GameManager::Instance()) _skillLv = gm->*BindingOf(_skillType).level;
        VolumeChange();
    } else if (_skillType == SkillType::Burst) {
        SetActive(_ActivateImg, false);
        if (GameManager* gm = GameManager::Instance()) gm->_isBurstMode = false;
        SetText(_costText, kOff);
    } else {
        SetActive(_ActivateImg, false);
    }
}

// At level 0 no row is read: cost and duration keep what they had, and the price is that
// of level 1. At the highest level the price keeps the last one.
void SkillButtonScript::VolumeChange() {
    if (!Timed()) return;
    const Binding& b = BindingOf(_skillType);
    if (_skillLv != 0) {
        if (auto cost = SkillTable::Value(_skillLv, b.cost)) _cost = *cost;
        if (auto seconds = SkillTable::Value(_skillLv, b.duration)) _time = float(*seconds);
    }
    if (_skillLv < HighestLevel())
        if (auto price = SkillTable::Value(_skillLv + 1, b.price)) _costUpgrade = *price;
    SetText(_skillLvText, LevelText(_skillLv));
    SetText(_costText, std::to_string(_cost));
    SetText(_timeText, NumberText(_time));
}

int32_t SkillButtonScript::HighestLevel() const {
    return _skillType == SkillType::Gunship ? HeliTable::RowCount() : SkillTable::RowCount();
}

// ---------------------------------------------------------------- every frame

void SkillButtonScript::Update() {
    if (Timed()) {
        DoSkillCheck();
    } else if (_skillType == SkillType::Burst) {
        BurstFrame();
        DoSkillCheck();
    }
}

// GameManager switches burst mode off when the diamonds run out; the button follows.
void SkillButtonScript::BurstFrame() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const engine::Button* button = PressButton();
    if (gm->_dia > 0) {
        SetInteractable(true);
    } else if (button && button->interactable()) {
        SetInteractable(false);
        ShowBurst(false);
    }
}

void SkillButtonScript::DoSkillCheck() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    SetInteractable(gm->_dia >= _cost);
    if (!_isActivate) return;
    _time -= engine().time().deltaTime;
    ShowCountdown(_timeText, _time);
    if (_time <= 0) NonActivate();
}

// Asked several times a frame: the button is remembered for the object that carries it.
engine::Button* SkillButtonScript::PressButton() {
    if (_buttonObj != buttonOf_) {
        buttonOf_ = _buttonObj;
        button_ = _buttonObj ? _buttonObj->GetComponent<engine::Button>() : nullptr;
    }
    return button_;
}

// Only a change of state is written.
void SkillButtonScript::SetInteractable(bool on) {
    engine::Button* button = PressButton();
    if (button && button->interactable() != on) button->SetInteractable(on);
}

// ---------------------------------------------------------------- the skill

void SkillButtonScript::ButtonActivate() {
    SetUp();
    GameManager* gm = GameManager::Instance();
    if (_isActivate || !gm || gm->_dia < _cost) return;
    gm->DecreaseResourceVolue(GameManager::ResourceType::Dia, _cost);
    _isActivate = true;
    SkillControll(true);
    OutlineChange(_active);
    SetActive(_ActivateImg, true);
    SetActive(_buttonObj, false);
    SetActive(_costObj, false);
    SetText(_costText, "");
    SetActive(_timerObj, true);
}

void SkillButtonScript::NonActivate() {
    _isActivate = false;
    SkillControll(false);
    OutlineChange(_defult);
    SetActive(_timerObj, false);
    SetText(_timeText, "");
    SetText(_costText, std::to_string(_cost));
    SetActive(_costObj, true);
    SetActive(_ActivateImg, false);
    SetActive(_buttonObj, true);
    VolumeChange();
}

void SkillButtonScript::SkillControll(bool check) {
    switch (_skillType) {
        case SkillType::Dual:
            if (TankControll* tank = TankControll::Instance()) tank->DualShotControll(check);
            break;
        case SkillType::Gunship:
            if (HeliControll* heli = HeliControll::Instance()) heli->HeliCheck(check);
            break;
        case SkillType::Rapid:
            if (GameManager* gm = GameManager::Instance()) gm->_isRapidshot = check;
            break;
        default: break;
    }
}

void SkillButtonScript::OutlineChange(const engine::Color& color) {
    if (Timed()) {
        SetOutline(_skillLvText, color);
        SetOutline(_timeText, color);
    } else {
        SetOutline(_costText, color);
    }
}

// ---------------------------------------------------------------- burst

void SkillButtonScript::BurstToggle() {
    SetUp();
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->_dia < 1) return;
    const bool on = !gm->_isBurstMode;
    ShowBurst(on);
    gm->_isBurstMode = on;
}

// While burst is on the highlight replaces the button's own picture.
void SkillButtonScript::ShowBurst(bool on) {
    SetActive(_ActivateImg, on);
    SetText(_costText, on ? kOn : kOff);
    OutlineChange(on ? _active : _defult);
    if (_buttonImage) _buttonImage->color = engine::Color::White(on ? 0.f : 1.f);
}

// ---------------------------------------------------------------- buying levels

// The shop's buy button is interactable only below the highest level, but at that level
// the stored price is the last one bought, so the coins alone cannot tell: the cap is
// tested here as well, and no row beyond the last is ever read.
void SkillButtonScript::Upgreade() {
    engine::SettingsStore::Transaction save(engine().store());  // the level and its price land together
    SetUp();
    GameManager* gm = GameManager::Instance();
    if (!Timed() || !gm || _skillLv >= HighestLevel() || gm->_coin < _costUpgrade) return;
    // The level rises before the payment, whose shop refresh must see the new level.
    ++_skillLv;
    gm->*BindingOf(_skillType).level = _skillLv;
    gm->DecreaseResourceVolue(GameManager::ResourceType::Coin, _costUpgrade);
    if (_skillType == SkillType::Gunship) {
        SaveLevel();
        if (HeliControll* heli = HeliControll::Instance()) heli->SetWeapon();
        AdvanceHeliPicture();
    } else {
        if (_skillLv == 1) SetActive(_popUp, true);
        SaveLevel();
    }
    VolumeChange();
}

void SkillButtonScript::SaveLevel() { engine().store().SetInt(BindingOf(_skillType).saveKey, _skillLv); }

void SkillButtonScript::AdvanceHeliPicture() {
    if (_skillLv < kFirstNewPicture || (_skillLv - kFirstNewPicture) % kPictureStep != 0) return;
    HeliChanger* changer = HeliChanger::Instance();
    if (!changer) return;
    changer->ImageNumChange();
    changer->ImageChanger();
}
