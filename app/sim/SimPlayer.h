// A simulated player: between frames it looks at the screen and presses the game's own
// buttons as its policy says (docs/simulator.md lists the decisions), taps boxes, and
// writes down every purchase, claim, skill start, boss battle, draw and offer.
//
// It thinks once a game second and looks for a box to tap every tenth of a second; it
// does nothing while a video plays. What it sees it reads from the remembered controls
// (SimControls) and the game's managers, never by scanning the scene.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/sim/SimControls.h"
#include "app/sim/SimPolicy.h"
#include "app/sim/SimRunResult.h"
#include "engine/input/Input.h"

namespace engine {
class Camera;
}

class SimPlayer {
public:
    static constexpr int kFramesPerSecond = 60;

    SimPlayer(engine::Engine& e, const SimControls& controls, SimPolicy policy);

    // Decides and queues this frame's touches; `frame` counts from the title tap.
    void BeforeFrame(int64_t frame);
    // Ends an open diamond wait at the end of the run.
    void Finish(double seconds);
    // Play in sessions: the game is about to close (the running totals of this launch are
    // kept), and it has opened again with a new engine and its controls. What the player
    // knows (bosses beaten, the damage it measured, when it last watched a video) stays.
    void EndSession();
    void Resume(engine::Engine& e, const SimControls& controls);

    SimSample Sample(int64_t minute) const;
    std::vector<SimEvent>& events() { return events_; }
    bool AllBossesBeaten() const;

private:
    void Think();
    void TrackBattle();
    void Reward();
    void Gift();
    bool Claim();  // true while the menu was just opened
    void Shop();
    int BestLine(const std::array<int64_t, SimPolicy::kLines>& prices) const;
    bool Buy(int line, int64_t price);
    void StartSkills();
    void Burst();
    void DiamondVideo();
    void Boss();
    bool BossWithinReach(int index) const;
    double DamagePerSecond() const;  // over the last minute of ordinary play
    void MeasureDamage(bool normalPlay);
    void TrackDiamondWait(bool held);
    void TapBox();
    void Event(const char* event, const std::string& subject, int64_t level, double amount,
               const std::string& result = "");

    engine::Engine* e_;
    SimControls c_;
    SimPolicy policy_;
    engine::Camera* camera_ = nullptr;
    std::vector<std::vector<engine::Touch>> pendingTouches_;  // element 0: the next frame
    std::vector<SimEvent> events_;
    double now_ = 0;  // game seconds since the title tap

    double lastShop_ = -1e9, lastDiamondVideo_ = -1e9;
    int fighting_ = -1;   // boss index of the battle under way
    int videoBoss_ = -1;  // boss index of a quick challenge whose video plays
    double videoBossUntil_ = 0;
    bool drawByVideo_ = false;  // a one-more-draw video is playing
    std::array<bool, SimControls::kBosses> beaten_{};
    std::array<double, SimControls::kBosses> lostAtDamage_{};  // damage per second at the last defeat
    int64_t coinsFromGifts_ = 0, diaFromAwards_ = 0, diaFromBoss_ = 0;
    bool boughtThisThink_ = false;
    double diamondWaitStart_ = -1;

    std::array<double, 60> damagePerSecond_{};  // the last minute of ordinary play
    size_t damageSamples_ = 0;
    int64_t lastDamage_ = 0;
    bool lastWasNormalPlay_ = false;
    SimSample carried_;  // the running totals of earlier launches, which a new engine starts at 0
};
