/*
 * Plays the game in place of a person, once per frame: it sets the clock, thinks on whole game
 * seconds, looks for a box at shorter steps and hands the engine that frame's touches. A think
 * measures damage before it can return early, then settles a finished video or battle, then goes
 * through rewards, gifts, awards, shop, skills and burst, and last a diamond video or a new boss.
 * Gains and costs are mostly found by comparing a balance before and after a press. Between
 * launches EndSession has to read the old game's totals before Resume swaps in the new engine and
 * controls.
 */
#include "app/sim/SimPlayer.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/data/BossTable.h"
#include "game/progression/SkillButtonScript.h"

namespace {

constexpr int kBoxLookFrames = 6;  // a quick player's reaction to a box
// Bounds the claim loop of each line and the purchases of one shop visit, so a button that stays
// usable cannot hold the run in a single frame.
constexpr int kMaxPressesInARow = 1000;
constexpr double kRetryGrowth = 1.25;  // damage per second needed over that of a lost battle
constexpr double kVideoWait = 10;      // seconds after a quick challenge's video starts before it counts as failed

bool Usable(const engine::Button* b) { return b && b->interactable() && b->gameObject().activeInHierarchy(); }

// A missing button counts as a refused press, so callers can try buttons in turn and go by the
// result.
bool Press(engine::Button* b) { return b && b->Press(); }

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// A price label's number; -1 for "----" (the last level) or an empty label.
int64_t Price(const engine::Text* t) {
    if (!t) return -1;
    int64_t v = -1;
    // The number must fill the whole label: "1200" gives 1200, while "1200 x" stops early and
    // gives -1.
    auto [p, ec] = std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return ec == std::errc() && p == t->text.data() + t->text.size() ? v : -1;
}

// The order must match SimPolicy::kLineNames, since `line` indexes both. The index is not checked,
// so callers pass 0 to kLines - 1.
int64_t Level(const GameManager& g, int line) {
    const int32_t levels[] = {g._lvTank, g._lvCri, g._lvDummy, g._lvRapid, g._lvDual, g._lvHeli};
    return levels[line];
}

int64_t AwardLevel(const GameManager& g, int line) {
    const int32_t levels[] = {g._lv_tank_achievement,  g._lv_cri_achievement,  g._lv_dummy_achievement,
                              g._lv_rapid_achievement, g._lv_dual_achievement, g._lv_heli_achievement};
    return levels[line];
}

const char* const kSkillNames[SimControls::kSkills] = {"rapid", "dual", "heli"};

}  // namespace

SimPlayer::SimPlayer(engine::Engine& e, const SimControls& controls, SimPolicy policy)
    : e_(&e), c_(controls), policy_(std::move(policy)), camera_(e.mainCamera()) {}

// Closes an open diamond wait first, so that it is logged in this launch. Sample already adds the
// earlier launches' totals, which is why the values are assigned here and not added.
void SimPlayer::EndSession() {
    Finish(now_);
    const SimSample s = Sample(0);
    carried_.damage = s.damage;
    carried_.coinsHits = s.coinsHits;
    // Gift coins live in the player and Sample adds them each time, so they are taken out here.
    // With 500 from boxes and 200 from gifts, Sample gives 700 and 500 is carried; the next launch
    // again starts at 500 + 0 + 200 = 700.
    carried_.coinsBoxes = s.coinsBoxes - coinsFromGifts_;
    carried_.diaBoxes = s.diaBoxes;
    carried_.diaVideos = s.diaVideos;
}

// Every pointer into the old game is replaced, and touches still queued for it are dropped.
void SimPlayer::Resume(engine::Engine& e, const SimControls& controls) {
    e_ = &e;
    c_ = controls;
    camera_ = e.mainCamera();
    pendingTouches_.clear();
    fighting_ = videoBoss_ = -1;  // a battle or video under way ended with the game
    drawByVideo_ = false;
    lastWasNormalPlay_ = false;  // the new target counts its damage from 0
}

void SimPlayer::BeforeFrame(int64_t frame) {
    now_ = double(frame) / kFramesPerSecond;
    // Frames 0, 60, 120 and so on think, which makes successive thinks one game second apart; the
    // damage samples rely on that spacing.
    if (frame % kFramesPerSecond == 0) Think();
    if (policy_.tapBoxes && frame % kBoxLookFrames == 0 && !c_.VideoShowing()) TapBox();
    std::vector<engine::Touch> touches;
    // One queued frame of touches is used up per call, so a tap's press and release land on
    // successive frames.
    if (!pendingTouches_.empty()) {
        touches = std::move(pendingTouches_.front());
        pendingTouches_.erase(pendingTouches_.begin());
    }
    e_->input().SetFrameTouches(std::move(touches));
}

void SimPlayer::Think() {
    const bool inBattle = c_.boss->_inBattle;
    // Runs even while a video shows, so lastDamage_ is never more than one think old.
    MeasureDamage(!inBattle && fighting_ < 0 && !Shown(c_.rewardPanel));
    if (c_.VideoShowing()) return;
    // Reached only when no video is showing. If the battle has begun, the challenge becomes the
    // fight under way; if not, it is dropped once the deadline has passed, which lets the player
    // try bosses again.
    if (videoBoss_ >= 0 && (inBattle || now_ > videoBossUntil_)) {  // the quick challenge's video has ended
        if (inBattle) fighting_ = videoBoss_;
        videoBoss_ = -1;
    }
    TrackBattle();
    if (Shown(c_.rewardPanel)) return Reward();
    if (Shown(c_.giftPopup)) Gift();
    boughtThisThink_ = false;
    if (!inBattle) {
        // True means the awards menu was opened just now, so the rest of this think is skipped and
        // the claiming is done by a later one.
        if (Claim()) return;
        Shop();
    }
    StartSkills();
    Burst();
    if (!inBattle && fighting_ < 0 && videoBoss_ < 0) {
        DiamondVideo();
        Boss();
    }
}

// ---------------------------------------------------------------- bosses

void SimPlayer::TrackBattle() {
    if (fighting_ < 0 || c_.boss->_inBattle) return;
    // The battle ended: the clock ran out (the defeat panel shows) or the boss fell.
    const bool lost = Shown(c_.failedPanel);
    const int boss = fighting_;
    fighting_ = -1;
    if (!lost) beaten_[size_t(boss)] = true;
    // A win stores 0, which lifts the retry threshold for that boss; a defeat stores the damage
    // that was not enough.
    lostAtDamage_[size_t(boss)] = lost ? DamagePerSecond() : 0;
    Event("boss", std::to_string(boss + 1), c_.boss->bossLv[size_t(boss)], lost ? 0.0 : double(c_.boss->_time),
          lost ? "lost" : "won");
    if (lost) Press(c_.failedOk);
}

double SimPlayer::DamagePerSecond() const {
    // damageSamples_ counts every sample ever taken, so it is capped at the array's size. After 30
    // samples the sum is divided by 30, after 500 by 60, and before the first the result is 0.
    const size_t n = std::min(damageSamples_, damagePerSecond_.size());
    double dps = 0;
    for (size_t k = 0; k < n; ++k) dps += damagePerSecond_[k];
    return n ? dps / double(n) : 0;
}

// After a defeat the player waits until its damage has clearly grown before trying that
// boss again: the estimate from ordinary play was too kind once already.
bool SimPlayer::BossWithinReach(int index) const {
    const double dps = DamagePerSecond();
    // After a defeat at 1000 damage per second, 1250 is needed before the next try. With a
    // bossReach of 60 that allows a boss of up to 75000 hit points. No measured damage means no
    // boss is in reach.
    if (dps <= 0 || dps < lostAtDamage_[size_t(index)] * kRetryGrowth) return false;
    // The table numbers bosses from 1 while the arrays count from 0. A missing value counts as out
    // of reach.
    const auto hp = BossTable::Value(index + 1, BossTable::HpColumn(c_.boss->bossLv[size_t(index)]));
    return hp && double(*hp) <= dps * policy_.bossReach;
}

void SimPlayer::Boss() {
    if (policy_.bossReach <= 0 || c_.game->_lvTank < BossButtonControll::kFirstBossTankLevel) return;
    const BossButtonControll& b = *c_.boss;
    // Goes from the lowest boss up and stops at the first challenge that is accepted, so one think
    // starts at most one battle or video.
    for (int i = 0; i < b.NumBosses() && i < SimControls::kBosses; ++i) {
        const size_t k = size_t(i);
        if (b.bossState[k] != 1 || b.bossLv[k] >= BossButtonControll::kClearedLv || !BossWithinReach(i)) continue;
        const bool ready = b.canChallenge[k];
        if (!ready && !(policy_.bossVideo && c_.VideoReady())) continue;
        Press(c_.bossMenu);
        // Index 5, boss 6, is on page 5 / 4 = 1, the second one. The page is opened before its
        // buttons are pressed.
        Press(c_.bossPage[k / SimControls::kBossesPerPage]);
        if (ready && Press(c_.bossChallenge[k])) {
            fighting_ = i;
            return;
        }
        if (!ready && Press(c_.bossVideo[k])) {
            videoBoss_ = i;
            // The battle is not under way yet, so only the boss and a deadline are kept; Think
            // turns this into a fight when the battle shows up.
            videoBossUntil_ = now_ + kVideoWait;
            Event("offer", "boss_video", i + 1, 0);
            return;
        }
        Press(c_.bossClose);
    }
}

// Takes one step per think: a draw or a started video returns with the panel left open, and the
// next think deals with what it shows. The panel is closed once there is nothing left to try.
void SimPlayer::Reward() {
    GameManager& g = *c_.game;
    const int card = c_.boss->_cardIndex;
    // The result of a draw paid by video can be read only after the video, and Think does not get
    // here while one shows. It is therefore logged on this later call.
    if (drawByVideo_) {
        drawByVideo_ = false;
        Event("draw", std::to_string(card + 1), c_.boss->_cardLv, 0, Shown(c_.rewardCard) ? "won video" : "lost video");
    }
    if (Shown(c_.rewardDiaPanel)) {
        const int64_t before = g._dia;
        Press(c_.rewardDiaTake);
        diaFromBoss_ += g._dia - before;
    }
    // Level and balance are read before the press, so the event carries the level the draw was
    // made at and the diamonds it really cost.
    auto draw = [&](engine::Button* b, const char* via) {
        const int64_t before = g._dia;
        const int32_t level = c_.boss->_cardLv;
        if (!Press(b)) return false;
        Event("draw", std::to_string(card + 1), level, double(before - g._dia),
              std::string(Shown(c_.rewardCard) ? "won " : "lost ") + via);
        return true;
    };
    if (!Shown(c_.rewardCard)) {
        // Draws are tried from the free one to the video and then diamonds, so diamonds go only
        // when the others are not to be had.
        if (draw(c_.drawFree, "free")) return;
        if (policy_.drawVideo && Usable(c_.drawVideo) && c_.VideoReady() && Press(c_.drawVideo)) {
            drawByVideo_ = c_.VideoShowing();
            Event("offer", "draw_video", card + 1, 0);
            if (drawByVideo_) return;
        }
        // drawDiamonds is the balance the player must hold before it pays for a draw, not the
        // price of one; 0 turns paid draws off.
        if (policy_.drawDiamonds > 0 && g._dia >= policy_.drawDiamonds &&
            (draw(c_.drawDia100, "dia100") || draw(c_.drawDia200, "dia200")))
            return;
    }
    Press(c_.rewardClose);
}

// ---------------------------------------------------------------- offers and claims

void SimPlayer::Gift() {
    GameManager& g = *c_.game;
    if (policy_.giftVideo && c_.VideoReady() && Press(c_.giftVideo)) {
        Event("offer", "gift_video", 0, 0);
        return;
    }
    // The gift is measured from the balance, as nothing is returned by the press; Sample counts it
    // among the box coins.
    const int64_t before = g._coin;
    if (Press(c_.giftCoins)) {
        coinsFromGifts_ += g._coin - before;
        Event("offer", "gift_coins", 0, double(g._coin - before));
    }
}

void SimPlayer::DiamondVideo() {
    // The setting is in minutes and the clock in seconds: 10 means 600 seconds between videos. The
    // start value of -1e9 lets the first one play without a wait.
    if (policy_.diamondVideoEvery <= 0 || now_ - lastDiamondVideo_ < policy_.diamondVideoEvery * 60 || !c_.VideoReady())
        return;
    Press(c_.shop);
    const int64_t level = c_.game->_adsLevel2;
    // The second button is tried only if the first refuses. The time is set only on an accepted
    // press, so a refusal is tried again at a later think.
    if (Press(c_.shopAdFirst) || Press(c_.shopAdSecond)) {
        lastDiamondVideo_ = now_;
        Event("offer", "diamond_video", level, 0);
    }
    Press(c_.shopClose);
}

// The menu opens in one look and is claimed from in the next: its lines set themselves
// up before their first frame, as a player's eyes need a moment too.
bool SimPlayer::Claim() {
    if (!policy_.claimAwards) return false;
    if (!Shown(c_.awardPopup)) {
        if (!Shown(c_.awardAlarm)) return false;
        Press(c_.awards);
        return true;
    }
    GameManager& g = *c_.game;
    for (int line = 0; line < SimPolicy::kLines; ++line)
        for (int guard = 0; guard < kMaxPressesInARow && Usable(c_.award[size_t(line)]); ++guard) {
            const int64_t before = g._dia;
            Press(c_.award[size_t(line)]);
            // A press that paid nothing ends this line, or the loop would repeat it up to the
            // limit.
            if (g._dia == before) break;
            diaFromAwards_ += g._dia - before;
            Event("claim", SimPolicy::kLineNames[size_t(line)], AwardLevel(g, line), double(g._dia - before));
        }
    Press(c_.awardsClose);
    return false;
}

// ---------------------------------------------------------------- shop

int SimPlayer::BestLine(const std::array<int64_t, SimPolicy::kLines>& prices) const {
    // Picks the affordable line with the lowest price times weight, so a smaller weight makes a
    // line more attractive: 300 at weight 0.25 counts as 75 and beats 100 at weight 1. Weight 0 or
    // price -1 leaves a line out, a tie goes to the earlier line, and -1 means nothing can be
    // bought.
    int best = -1;
    double bestCost = 0;
    for (int k = 0; k < SimPolicy::kLines; ++k) {
        const double w = policy_.weight[size_t(k)];
        const int64_t p = prices[size_t(k)];
        if (w <= 0 || p < 0 || p > c_.game->_coin) continue;
        const double cost = double(p) * w;
        if (best < 0 || cost < bestCost) {
            best = k;
            bestCost = cost;
        }
    }
    return best;
}

bool SimPlayer::Buy(int line, int64_t price) {
    GameManager& g = *c_.game;
    Press(line < 3 ? c_.shopPage1 : c_.shopPage2);
    const int64_t before = g._coin;
    Press(c_.shopSlot[size_t(line)]);
    // Which confirmation is up is not looked up: all three are pressed, and a hidden one ignores
    // it.
    for (engine::Button* ok : c_.upgradeOk) Press(ok);
    if (g._coin == before) return false;  // refused: the label and the table disagree
    Event("purchase", SimPolicy::kLineNames[size_t(line)], Level(g, line), double(price));
    boughtThisThink_ = true;
    return true;
}

void SimPlayer::Shop() {
    if (policy_.shopEvery <= 0 || now_ - lastShop_ < policy_.shopEvery || !Shown(c_.shopAlarm)) return;
    lastShop_ = now_;
    std::array<int64_t, SimPolicy::kLines> prices{};
    Press(c_.shop);
    for (int k = 0; k < 3; ++k) prices[size_t(k)] = Price(c_.shopPrice[size_t(k)]);
    Press(c_.shopPage2);
    for (int k = 3; k < SimPolicy::kLines; ++k) prices[size_t(k)] = Price(c_.shopPrice[size_t(k)]);
    for (int guard = 0; guard < kMaxPressesInARow; ++guard) {
        const int line = BestLine(prices);
        if (line < 0) break;
        if (!Buy(line, prices[size_t(line)])) {
            // Takes the refused line out of this visit. Without it BestLine would choose the same
            // line again until the limit.
            prices[size_t(line)] = -1;
            continue;
        }
        prices[size_t(line)] = Price(c_.shopPrice[size_t(line)]);
    }
    Press(c_.shopClose);
}

// ---------------------------------------------------------------- skills and burst

void SimPlayer::StartSkills() {
    if (!policy_.startSkills) return;
    GameManager& g = *c_.game;
    bool waiting = false;
    for (int k = 0; k < SimControls::kSkills; ++k) {
        engine::Button* b = c_.skill[size_t(k)];
        const SkillButtonScript* s = c_.skillScript[size_t(k)];
        if (!s || !b || !b->gameObject().activeInHierarchy()) continue;  // not learnt, or running
        // With a cost of 100 and a reserve of 50 the player needs 150 diamonds. A skill short of
        // that marks the player as waiting, but the other skills are still tried.
        if (g._dia < s->_cost + policy_.skillReserve) {
            waiting = true;
            continue;
        }
        const int64_t before = g._dia;
        if (Press(b) && g._dia < before) Event("skill", kSkillNames[k], s->_skillLv, double(before - g._dia));
    }
    // Counts as waiting for diamonds only if coins had no use either: nothing bought in this think
    // and no shop alarm showing.
    TrackDiamondWait(waiting && !boughtThisThink_ && !Shown(c_.shopAlarm));
}

void SimPlayer::Burst() {
    if (policy_.burstOn <= 0 || !Usable(c_.burst)) return;
    GameManager& g = *c_.game;
    const bool on = g._isBurstMode;
    // Two thresholds keep the mode from flipping at every think: with 3000 and 1500 it goes on at
    // 3000 and stays on until the balance is below 1500. The button toggles, and a press that left
    // the mode as it was is not logged.
    if ((!on && g._dia >= policy_.burstOn) || (on && g._dia < policy_.burstOff))
        if (Press(c_.burst) && g._isBurstMode != on) Event("burst", g._isBurstMode ? "on" : "off", 0, double(g._dia));
}

// A stretch in which a skill waits for diamonds and nothing in the shop can be bought.
void SimPlayer::TrackDiamondWait(bool held) {
    // Only the first held think sets the start, so later ones lengthen the same wait.
    if (held && diamondWaitStart_ < 0) diamondWaitStart_ = now_;
    if (!held && diamondWaitStart_ >= 0) Finish(now_);
}

// Clears the start before logging, so a second call does nothing. Waits under a minute are
// dropped: from 120 to 170 seconds is 50 and leaves no event.
void SimPlayer::Finish(double seconds) {
    if (diamondWaitStart_ < 0) return;
    const double length = seconds - diamondWaitStart_;
    diamondWaitStart_ = -1;
    if (length >= 60) Event("diamond_wait", "skills", 0, length);
}

// ---------------------------------------------------------------- measuring

void SimPlayer::MeasureDamage(bool normalPlay) {
    const int64_t damage = c_.target->damageDealt;
    // A sample needs ordinary play at both ends of the second, so the first think after a battle
    // or reward only sets the new baseline. The array is a ring: sample 60 overwrites slot 0.
    if (normalPlay && lastWasNormalPlay_)
        damagePerSecond_[damageSamples_++ % damagePerSecond_.size()] = double(damage - lastDamage_);
    lastDamage_ = damage;
    lastWasNormalPlay_ = normalPlay;
}

void SimPlayer::TapBox() {
    if (!pendingTouches_.empty() || !camera_) return;  // the last tap is still under way
    for (NewObjectPoolerScript* pool : c_.boxPools) {
        if (!pool) continue;
        for (engine::GameObject* box : pool->pooledObjects) {
            if (!box->activeInHierarchy()) continue;
            const engine::Vec3 s = camera_->WorldToScreenPoint(box->transform().position());
            // Began goes out in this same frame, as BeforeFrame takes the front of the queue right
            // after this call, and Ended goes out in the next. The position is fixed now, even if
            // the box moves in between.
            pendingTouches_.push_back({{0, engine::TouchPhase::Began, {s.x, s.y}}});
            pendingTouches_.push_back({{0, engine::TouchPhase::Ended, {s.x, s.y}}});
            return;
        }
    }
}

void SimPlayer::Event(const char* event, const std::string& subject, int64_t level, double amount,
                      const std::string& result) {
    events_.push_back({now_, event, subject, level, amount, result});
}

bool SimPlayer::AllBossesBeaten() const {
    return std::all_of(beaten_.begin(), beaten_.end(), [](bool b) { return b; });
}

// Counters that start again with each engine get the carried totals added. Diamonds from awards
// and bosses are counted in the player, which outlives the engine, so they need no carried part.
SimSample SimPlayer::Sample(int64_t minute) const {
    const GameManager& g = *c_.game;
    SimSample s;
    s.minute = minute;
    s.coins = g._coin;
    s.diamonds = g._dia;
    s.tank = g._lvTank;
    s.critical = g._lvCri;
    s.invader = g._lvDummy;
    s.rapid = g._lvRapid;
    s.dual = g._lvDual;
    s.heli = g._lvHeli;
    s.bosses = std::count(beaten_.begin(), beaten_.end(), true);
    s.cards = std::count(c_.boss->cardState.begin(), c_.boss->cardState.end(), 1);
    s.damage = carried_.damage + c_.target->damageDealt + c_.bossTarget->damageDealt;
    s.coinsHits = carried_.coinsHits + c_.target->coinsPaid + c_.bossTarget->coinsPaid;
    s.coinsBoxes = carried_.coinsBoxes + c_.boxes->coinsFromBoxes + coinsFromGifts_;
    s.diaAwards = diaFromAwards_;
    s.diaBoxes = carried_.diaBoxes + c_.boxes->diaFromBoxes;
    s.diaBoss = diaFromBoss_;
    s.diaVideos = carried_.diaVideos + g.diaFromVideos;
    return s;
}
