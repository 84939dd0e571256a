/*
 * Runs the boss challenge from stored records to screen. Awake fills the four per-boss arrays from
 * the settings store, and the menu is redrawn from those arrays through BtnStateCheck, so an array
 * must change before that call. Update drives two clocks: RunRest compares the wall clock with a
 * boss's stored end of rest and sets canChallenge again, while RunBattleClock counts frame time
 * down and ends in LoseBattle. Starting a rest takes both ChallengeStateChange and SaveTime: with
 * no stored end, or one already past, the next frame's RunRest would end the rest at once.
 */
#include "game/boss/BossButtonControll.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/util/Saturating.h"
#include "game/boss/BossTime.h"
#include "game/boss/ChallengeBtnControll.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "game/core/SfxPlayer.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TankCommon.h"
#include "game/heli/HeliControll.h"
#include "game/ui/BGscroll.h"

namespace {

const engine::Vec2 kAmmoInBattle{0, 170};
const engine::Vec2 kAmmoInPlay{0, 266};

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

TargetContorller* TargetOf(const engine::GameObject* object) {
    return object ? object->GetComponent<TargetContorller>() : nullptr;
}

// At least two digits, as the pattern "00" writes a whole number.
std::string TwoDigits(int64_t value) {
    // The sign is set aside before padding and put back after it, so 7 gives "07" and -5 gives
    // "-05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

// The indicators refresh and the pop-up flag clears, as closing a menu does.
void CloseMenus() {
    if (GameManager* game = GameManager::Instance()) game->ShopControll(false);
}

void ChangeMusic(int32_t track) {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->MusicChange(track);
}

// The same text fills all three language slots, for labels that read alike in each; size 0 keeps
// the label's own size.
void SetText(engine::Text* label, const std::string& text) { TankCommon::TextChange(label, text, 0, text, 0, text, 0); }

// An index outside the per-boss arrays is the caller's fault; it is logged and ignored.
bool ValidBoss(const BossButtonControll& boss, int32_t index, const char* operation) {
    if (index >= 0 && index < boss.NumBosses()) return true;
    engine::Log::Error(std::string(operation) + ": boss " + std::to_string(index) + " is outside the " +
                       std::to_string(boss.NumBosses()) + " bosses");
    return false;
}

}  // namespace

BossButtonControll::BossButtonControll() {
    // The name must match the one ShowRewordUI passes to Invoke, or the delayed opening would not
    // find its method.
    RegisterInvocable("RewordUIActivate", [this] { RewordUIActivate(); });
}

void BossButtonControll::Awake() {
    LoadRecords();
    const GameManager* game = GameManager::Instance();
    // LoadRecords has to run first, because it sizes bossState. Boss 0 is opened once, at tank
    // level 121 or above; later runs find its state already 1.
    if (game && game->_lvTank >= kFirstBossTankLevel && !bossState.empty() && bossState[0] == 0) ChangeState(0);
    BtnStateCheck();
}

// n = the number of challenge buttons. Level corrections are made in memory only: the store
// keeps its value until the next CardUpgrade.
void BossButtonControll::LoadRecords() {
    const engine::SettingsStore& store = engine().store();
    const size_t n = btnControll.size();
    // NumBosses counts btnControll, so these arrays must keep that same length for ValidBoss to
    // protect their indexing.
    canChallenge.assign(n, false);
    cardState.assign(n, 0);
    bossState.assign(n, 0);
    bossLv.assign(n, 0);
    const int64_t now = BossTime::NowLocal(engine());
    for (size_t j = 0; j < n; ++j) {
        const std::string key = "beforeTime" + std::to_string(j);
        const std::string text = store.GetString(key);
        // Empty text means no rest was ever saved, so it is told apart from unreadable text and
        // not logged. RestEnd may also write a shortened end back to the store here.
        std::optional<int64_t> restEnd = text.empty() ? std::nullopt : RestEnd(int32_t(j), now);
        if (!text.empty() && !restEnd)
            engine::Log::Error(key + " holds \"" + text + "\", not a time; taken as no rest pending");
        // At exact equality the boss loads as resting, and RunRest, which tests with >=, frees it
        // on the first frame.
        canChallenge[j] = !restEnd || now > *restEnd;
    }
    for (size_t j = 0; j < n; ++j) cardState[j] = store.GetInt("cardState" + std::to_string(j));
    for (size_t j = 0; j < n; ++j) bossState[j] = store.GetInt("bossState" + std::to_string(j));
    for (size_t j = 0; j < n; ++j) {
        int32_t lv = store.GetInt("bossLv" + std::to_string(j));
        // The card level is the boss level minus 1, so an owned card needs at least boss level 2.
        // With the card owned, a stored 1 loads as 2 and a stored 4 stays 4; without the card, a
        // stored 4 loads as 1.
        if (cardState[j] == 1 && lv <= 1)
            lv = 2;
        else if (cardState[j] <= 0)
            lv = 1;
        bossLv[j] = lv;
    }
}

void BossButtonControll::ChangeState(int32_t num) {
    if (!ValidBoss(*this, num, "ChangeState")) return;
    // A boss that is already open costs no store write, but the menu is still refreshed.
    if (bossState[size_t(num)] != 1) {
        bossState[size_t(num)] = 1;
        engine().store().SetInt("bossState" + std::to_string(num), 1);
    }
    BtnStateCheck();
}

void BossButtonControll::ChallengeStateChange(int32_t num) {
    if (!ValidBoss(*this, num, "ChallengeStateChange")) return;
    // Only the flag in memory changes. The rest outlives a restart through the end time that
    // SaveTime writes, from which LoadRecords derives canChallenge.
    canChallenge[size_t(num)] = false;
    BtnStateCheck();
}

void BossButtonControll::SaveTime(int32_t index) {
    // The end of the rest is stored, not its start: now plus 3,000,000,000 ticks, which is more
    // than a signed 32-bit number holds. StoredRestEnd notices the new text by itself, so its
    // cached copy needs no reset here.
    const int64_t restEnd = engine::Saturating::Add(BossTime::NowLocal(engine()), BossTime::kRestTicks);
    engine().store().SetString("beforeTime" + std::to_string(index), BossTime::Encode(engine(), restEnd));
}

void BossButtonControll::UnlockCard(int32_t index) {
    if (!ValidBoss(*this, index, "UnlockCard")) return;
    // bossLv is left as it is; the level rises separately, through CardUpgrade.
    cardState[size_t(index)] = 1;
    engine().store().SetInt("cardState" + std::to_string(index), 1);
}

void BossButtonControll::CardUpgrade(int32_t index) {
    if (!ValidBoss(*this, index, "CardUpgrade")) return;
    // Raising level 5 to 6 reaches kClearedLv, after which RunRest keeps the boss closed to
    // challenges.
    ++bossLv[size_t(index)];
    engine().store().SetInt("bossLv" + std::to_string(index), bossLv[size_t(index)]);
}

// ---------------------------------------------------------------- boss menu

void BossButtonControll::CheckButton() {
    const GameManager* game = GameManager::Instance();
    // A missing game manager counts as too low, so the caution shows instead of the menu. Level
    // 120 gets the caution, 121 the menu.
    const bool tooLow = !game || game->_lvTank < kFirstBossTankLevel;
    SetActive(_caution, tooLow);
    if (tooLow) {
        SetActive(_bossMenu, false);
        return;
    }
    // The entries are refreshed before the menu appears, so it does not open with old states.
    BtnStateCheck();
    SetActive(_bossMenu, true);
}

// Entries may be missing (a test's controller without a menu); the records still hold
// every boss.
void BossButtonControll::BtnStateCheck() {
    for (ChallengeBtnControll* c : btnControll)
        if (c) RefreshEntry(*c);
}

void BossButtonControll::RefreshEntry(ChallengeBtnControll& c) {
    // The entry's own index picks the record, while RunRest and ShowRestLeft go by position in
    // btnControll. Entries must therefore stand in index order for a countdown to reach the right
    // label.
    if (c.index < 0 || c.index >= NumBosses()) return;
    const size_t k = size_t(c.index);
    const GameManager* game = GameManager::Instance();
    if (bossState[k] == 0) {
        SetText(c.challengeInfo, "???");
        if (c.bossImage && game) c.bossImage->color = game->_unActiveIcon;
        SetActive(c.button_Basic, false);
        if (c.adsButton) c.adsButton->gameObject().SetActive(false);
        return;
    }
    if (c.bossImage && game) c.bossImage->color = game->_activeIcon;
    if (canChallenge[k]) {
        TankCommon::TextChange(c.stateInfo, "도전가능", 0, "挑戦可能", 25, "Can challenge", 25);
        SetActive(c.button_Basic, true);
        if (c.adsButton) c.adsButton->gameObject().SetActive(false);
    } else {
        // The state label is not written in this branch; ShowRestLeft fills it on the next Update.
        SetActive(c.button_Basic, false);
        c.CheckAd();
    }
    c.LvCheck();
}

// ---------------------------------------------------------------- frame step

void BossButtonControll::Update() {
    // Rests run during a battle too. A loss in RunBattleClock comes after this loop, so the beaten
    // boss's countdown first shows on the next frame.
    for (int32_t p = 0; p < NumBosses(); ++p) RunRest(p);
    if (_inBattle) RunBattleClock();
}

// A cleared boss never rests again; a resting one counts down to its stored end of rest
// on the wall clock, so moving the device clock moves the end too.
void BossButtonControll::RunRest(int32_t p) {
    const size_t k = size_t(p);
    ChallengeBtnControll* c = btnControll[k];
    if (bossLv[k] == kClearedLv) {
        // LoadRecords knows nothing of cleared bosses and sets this true when no rest is pending,
        // so it is taken back here.
        canChallenge[k] = false;
        // Emptied once; a missing label is still reported every frame.
        if (c && !(c->stateInfo && c->stateInfo->text.empty())) SetText(c->stateInfo, "");
        return;
    }
    if (canChallenge[k]) return;
    // A waiting boss always has a stored time; one that cannot be read ends the rest.
    const int64_t now = BossTime::NowLocal(engine());
    const std::optional<int64_t> restEnd = RestEnd(p, now);
    // The exact end counts as over, so at least one tick is left below and the countdown cannot
    // turn negative.
    if (!restEnd || now >= *restEnd) {
        canChallenge[k] = true;
        BtnStateCheck();
        return;
    }
    // Tested only after the end of the rest, so a boss without a menu entry still becomes ready.
    if (!c) return;
    // Division drops the part second: 1,259,999,999 ticks left give 125, shown as 02:05, and the
    // last second shows 00:00.
    ShowRestLeft(p, engine::Saturating::Sub(*restEnd, now) / BossTime::kTicksPerSecond);
}

void BossButtonControll::ShowRestLeft(int32_t p, int64_t seconds) {
    Rest& rest = RestOf(p);
    // shownSeconds starts at -1, so the texts are built on the first call even when 0 seconds are
    // left.
    if (seconds != rest.shownSeconds) {
        // 185 seconds give 185 / 60 = 3 and 185 % 60 = 5, so "03:05". Whole hours would be
        // dropped, but RestEnd holds a rest to five minutes.
        const std::string m = TwoDigits(seconds / 60 % 60), s = TwoDigits(seconds % 60);
        rest.shown[0].assign(m).append(":").append(s).append(" 남음");
        rest.shown[1].assign("残り ").append(m).append(":").append(s);
        rest.shown[2].assign(m).append(":").append(s).append(" Left");
        rest.shownSeconds = seconds;
    }
    // The label is written every frame, even when the texts are reused. RunRest has already
    // checked that the entry exists.
    TankCommon::TextChange(btnControll[size_t(p)]->stateInfo, rest.shown[0], 0, rest.shown[1], 25, rest.shown[2], 25);
}

BossButtonControll::Rest& BossButtonControll::RestOf(int32_t p) {
    // Slots are added in order up to p, so each key's number equals its position. Growing the
    // vector can move its elements, so a reference from an earlier call must not be kept across a
    // call with a larger p.
    while (rests_.size() <= size_t(p)) {
        std::string key = "beforeTime" + std::to_string(rests_.size());
        rests_.emplace_back().key = std::move(key);
    }
    return rests_[size_t(p)];
}

// A rest never ends more than five minutes after now: a stored end beyond that (the device
// clock was moved back, or the save came from a device whose clock ran ahead) would rest
// the boss for days behind a countdown that shows only minutes. It counts as five minutes
// from now and is written back, so the rest then runs down from there.
std::optional<int64_t> BossButtonControll::RestEnd(int32_t p, int64_t now) {
    std::optional<int64_t> restEnd = StoredRestEnd(p);
    const int64_t latest = engine::Saturating::Add(now, BossTime::kRestTicks);
    // With now at 10:00, a stored 10:04 is returned as it is, while 10:30 becomes 10:05 and is
    // saved. Later frames then find an end within the limit and write nothing.
    if (!restEnd || *restEnd <= latest) return restEnd;
    engine().store().SetString(RestOf(p).key, BossTime::Encode(engine(), latest));
    return latest;
}

std::optional<int64_t> BossButtonControll::StoredRestEnd(int32_t p) {
    Rest& rest = RestOf(p);
    const std::string_view stored = engine().store().PeekString(rest.key);
    // Unchanged text costs one comparison instead of a parse, and an unreadable text is remembered
    // as such too.
    if (!rest.read || stored != rest.text) {
        rest.text = stored;
        rest.binary = BossTime::Binary(stored);
        rest.read = true;
    }
    if (!rest.binary) return std::nullopt;
    // The offset from UTC is applied on each call and not cached, so a change of time zone during
    // play is followed.
    return BossTime::Local(engine(), *rest.binary);
}

void BossButtonControll::RunBattleClock() {
    _time -= engine().time().deltaTime;
    // Rounds to the nearest second: 59.6 shows "60" and 0.4 shows "00". It is written before
    // LoseBattle, which clears the label.
    if (_timeText) _timeText->text = TwoDigits(std::lround(_time));
    if (_time <= 0) LoseBattle();
}

void BossButtonControll::LoseBattle() {
    engine::SettingsStore::Transaction save(engine().store());  // one ending, one commit
    // Stops the clock; otherwise every later Update would lose the battle again.
    _inBattle = false;
    const TargetContorller* target = TargetOf(_bossObj);
    // Without a boss target the loss is booked on boss 0.
    const int32_t i = target ? target->bossIndex : 0;
    SaveTime(i);
    ChallengeStateChange(i);
    if (_timeText) _timeText->text.clear();
    HoldFire(true);
    if (SfxPlayer* sfx = SfxPlayer::Instance()) sfx->PlaySound(SfxPlayer::kBossBattleLost);
    SetActive(_failedUI, true);
}

// ---------------------------------------------------------------- battle screens

void BossButtonControll::DoBossBattle() {
    CloseMenus();
    SetActive(_bossPopupUI, false);
    if (TargetContorller* enemy = TargetOf(_enemyObj)) enemy->Disable();
    SetActive(_bossObj, true);
    SetActive(_blindObj, true);
    if (_ammorRect) _ammorRect->anchoredPosition = kAmmoInBattle;
    SetActive(_lowerBtnGroup, false);
    if (_bg) _bg->_doScroll = true;
    ChangeMusic(SoundPlayer::kBossBattle);
    // After a loss _time is at or below 0, so without this reset the first Update would end the
    // new battle at once.
    _time = kBattleSeconds;
    _inBattle = true;
}

// Undoes DoBossBattle after a victory or a loss, so it hides both result panels whichever was
// open. _inBattle is not touched here, because LoseBattle and ShowRewordUI have already cleared
// it.
void BossButtonControll::EndBossBattle() {
    CloseMenus();
    if (_timeText) _timeText->text.clear();
    SetActive(_blindObj, true);
    SetActive(_bossMenu, false);
    if (_ammorRect) _ammorRect->anchoredPosition = kAmmoInPlay;
    SetActive(_enemyObj, true);
    if (TargetContorller* boss = TargetOf(_bossObj)) boss->Disable();
    SetActive(_lowerBtnGroup, true);
    if (_bg) _bg->_doScroll = false;
    ChangeMusic(SoundPlayer::kNormalPlay);
    SetActive(_rewordUI, false);
    SetActive(_failedUI, false);
    // Card levels won in the draw change the magazine and the rates.
    if (TankControll* tank = TankControll::Instance()) tank->VolumeChange();
    // Fire is released last, once the normal screen is back and the tank has taken up its new
    // values.
    HoldFire(false);
}

void BossButtonControll::ShowRewordUI() {
    // Must come before Invoke, or it would cancel the opening scheduled below.
    CancelInvoke();
    // Stops the clock during the delay: a win with 0.5 s left would otherwise turn into a loss
    // before the panel opens.
    _inBattle = false;
    if (GameManager* game = GameManager::Instance()) game->_isShopPopUp = true;
    HoldFire(true);
    Invoke("RewordUIActivate", kRewordDelay);
}

void BossButtonControll::RewordUIActivate() { SetActive(_rewordUI, true); }

void BossButtonControll::SetState(int32_t index, int32_t lv) {
    // CardControl reads both values only when its view becomes active, so they must be set before
    // the view is shown.
    _cardIndex = index;
    _cardLv = lv;
}

void BossButtonControll::OpenCard(int32_t index) {
    if (!ValidBoss(*this, index, "OpenCard")) return;
    _cardIndex = index;
    // Boss level 3 shows card level 2. Both fields are set before the view is activated, since
    // CardControl::OnEnable reads them.
    _cardLv = bossLv[size_t(index)] - 1;
    SetActive(_cardUI, true);
}

void BossButtonControll::HoldFire(bool hold) {
    // Set before the gunship checks, so the tank obeys even when there is no gunship.
    if (TankControll* tank = TankControll::Instance()) tank->_holdFire = hold;
    if (engine().store().GetInt("lv_heli") <= 0) return;
    HeliControll* heli = HeliControll::Instance();
    if (!heli) return;
    if (hold)
        heli->DisableWeapon();
    else
        heli->SetWeapon();
}
