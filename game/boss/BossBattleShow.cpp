#include "game/boss/BossBattleShow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/boss/BossButtonControll.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TankCommon.h"

namespace {

constexpr float kPulseSeconds = 0.35f;
constexpr float kPulseScale = 0.35f;  // the clock grows by this much at each urgent second
constexpr float kBannerPop = 0.18f;   // the banner grows in, then holds, then fades
constexpr float kBannerFade = 0.35f;
constexpr float kBurstSpread = 0.08f;  // seconds between the pieces of the burst

void SetActive(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetScale(engine::GameObject* o, float s) {
    if (o) o->transform().localScale = {s, s, 1};
}

void SetAlpha(engine::Text* t, float a) {
    if (t) t->color.a = a;
}

// 0 -> 1 over `length`, clamped.
float Progress(float t, float length) { return std::clamp(t / length, 0.f, 1.f); }

}  // namespace

void BossBattleShow::Update() {
    const float dt = engine().time().deltaTime;
    since_ += dt;
    Watch();
    RunClock(dt);
    RunBanner();
    RunBurst();
    RunStamp();
}

// A change of the controller's running flag is a beginning or an ending; which ending
// the defeat panel tells.
void BossBattleShow::Watch() {
    if (!boss) return;
    const bool inBattle = boss->_inBattle;
    if (inBattle && !wasInBattle_) Begin();
    if (!inBattle && wasInBattle_) {
        if (boss->_failedUI && boss->_failedUI->activeSelf())
            TimeUp();
        else
            Victory();
    }
    wasInBattle_ = inBattle;
}

void BossBattleShow::Begin() {
    moment_ = Moment::Begin;
    since_ = 0;
    shownSecond_ = -1;
    urgent_ = false;
    const std::string name = bossName ? bossName->text : std::string();
    if (bannerTitle) bannerTitle->text = name;  // already in the player's language
    if (bannerSub) bannerSub->text = std::to_string(int(BossButtonControll::kBattleSeconds));
    SetActive(bannerClock, true);
    ShowBanner(true);
    SetActive(timeUp, false);
}

void BossBattleShow::Victory() {
    moment_ = Moment::Victory;
    since_ = 0;
    TankCommon::TextChange(bannerTitle, "승리!", 0, "勝利!", 0, "VICTORY!", 0);
    if (bannerSub) bannerSub->text.clear();
    SetActive(bannerClock, false);
    ShowBanner(true);
    if (burst && bossAt) burst->transform().localPosition = bossAt->localPosition;
    SetActive(burst, true);
    if (burst && pieces_.empty())
        for (engine::GameObject* child : burst->children())
            if (auto* r = child->GetComponent<engine::SpriteRenderer>()) pieces_.push_back(r);
}

void BossBattleShow::TimeUp() {
    moment_ = Moment::TimeUp;
    since_ = 0;
    ShowBanner(false);
    SetActive(timeUp, true);
}

// The icon shows with the clock; the last seconds are red, and each new second pulses and
// ticks. The clock's text is the controller's; only its colour and size are ours.
void BossBattleShow::RunClock(float dt) {
    const bool shown = clock && !clock->text.empty();
    SetActive(clockIcon, shown);
    if (!clock) return;
    const bool running = boss && boss->_inBattle;
    const int second = int(std::lround(boss ? boss->_time : 0));
    urgent_ = shown && running && second <= kUrgentSeconds;
    if (urgent_ && second != shownSecond_ && shownSecond_ >= 0) {
        pulse_ = kPulseSeconds;
        if (second > 0) Tick();
    }
    if (running) shownSecond_ = second;
    pulse_ = std::max(0.f, pulse_ - dt);
    const engine::Color colour = urgent_ || (shown && !running && second <= kUrgentSeconds) ? urgent : calm;
    clock->color = colour;
    const float grow = urgent_ ? kPulseScale * pulse_ / kPulseSeconds : 0;
    SetScale(&clock->gameObject(), 1 + grow);
    SetScale(clockIcon, 1 + grow);
}

void BossBattleShow::Tick() {
    const SoundPlayer* sound = SoundPlayer::Instance();
    if (!tick || (sound && sound->_isSoundMute)) return;
    tick->Play();
}

void BossBattleShow::ShowBanner(bool on) {
    SetActive(banner, on);
    if (on) SetScale(banner, 0.4f);
}

// Grows in, holds, fades out before the reward panel opens.
void BossBattleShow::RunBanner() {
    if (!banner || !banner->activeSelf()) return;
    if (since_ >= kBannerSeconds) {
        SetActive(banner, false);
        return;
    }
    const float pop = Progress(since_, kBannerPop);
    SetScale(banner, 0.4f + 0.6f * pop + 0.15f * std::sin(pop * 3.14159265f));
    const float alpha = 1 - Progress(since_ - (kBannerSeconds - kBannerFade), kBannerFade);
    SetAlpha(bannerTitle, alpha);
    SetAlpha(bannerSub, alpha);
}

// Each piece goes off a little after the one before: it grows from a spark and fades.
void BossBattleShow::RunBurst() {
    if (!burst || !burst->activeSelf()) return;
    if (moment_ != Moment::Victory || since_ >= kBurstSeconds + kBurstSpread * float(pieces_.size())) {
        SetActive(burst, false);
        return;
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const float t = Progress(since_ - kBurstSpread * float(i), kBurstSeconds);
        engine::SpriteRenderer& piece = *pieces_[i];
        const float s = t <= 0 ? 0 : 0.3f + 1.2f * std::sqrt(t);
        piece.gameObject().transform().localScale = {s, s, 1};
        piece.color.a = t <= 0 ? 0 : 1 - t * t;
    }
}

// The stamp lands on the defeat panel: large at first, settling to its size.
void BossBattleShow::RunStamp() {
    if (!timeUp || !timeUp->activeSelf() || moment_ != Moment::TimeUp) return;
    const float t = Progress(since_, kStampSeconds);
    SetScale(timeUp, 1 + 1.2f * (1 - t) * (1 - t));
}
