// What the player sees and hears of a boss fight beyond its logic: the fight's beginning
// (the boss's name and the full clock announced), the last ten seconds (the clock turns red,
// pulses and ticks each second), and an ending for each outcome (a burst at the boss and a
// victory banner while the reward panel waits its 1.5 s; a "time up" stamp on the defeat
// panel). The clock carries its icon while it shows.
//
// It only watches BossButtonControll (the clock, its running flag, the defeat panel) and
// changes nothing the fight reads: no timing, no random draw, no game state. Everything is
// timed by the engine's frame clock from the moment it is seen, one frame at most after
// the controller's own change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class BossButtonControll;

class BossBattleShow : public engine::Component {
public:
    static constexpr int kUrgentSeconds = 10;      // the clock's last seconds read as urgent
    static constexpr float kBannerSeconds = 1.4f;  // within the reward panel's 1.5 s delay
    static constexpr float kBurstSeconds = 0.8f;
    static constexpr float kStampSeconds = 0.35f;

    enum class Moment { None, Begin, Victory, TimeUp };

    BossButtonControll* boss = nullptr;
    engine::Text* clock = nullptr;            // the controller's _timeText
    engine::GameObject* clockIcon = nullptr;  // shown while the clock shows
    engine::Text* bossName = nullptr;         // the boss bar's name, written when the fight is chosen
    engine::Color calm, urgent;               // the clock's colours
    engine::GameObject* banner = nullptr;     // over the field
    engine::Text* bannerTitle = nullptr;
    engine::Text* bannerSub = nullptr;          // "60" at the beginning, empty at the victory
    engine::GameObject* bannerClock = nullptr;  // the clock icon beside "60"
    engine::GameObject* burst = nullptr;        // world object with the burst's pieces as children
    engine::Transform* bossAt = nullptr;        // where the burst goes off
    engine::GameObject* timeUp = nullptr;       // the stamp on the defeat panel
    engine::AudioSource* tick = nullptr;        // the clock's tick in the last seconds

    void Update() override;
    Moment moment() const { return moment_; }
    bool urgentClock() const { return urgent_; }

private:
    void Watch();
    void Begin();
    void Victory();
    void TimeUp();
    void RunClock(float dt);
    void RunBanner();
    void RunBurst();
    void RunStamp();
    void Tick();
    void ShowBanner(bool on);

    bool wasInBattle_ = false;
    bool urgent_ = false;
    int shownSecond_ = -1;
    float pulse_ = 0;
    Moment moment_ = Moment::None;
    float since_ = 0;  // seconds since the moment began
    std::vector<engine::SpriteRenderer*> pieces_;
};
