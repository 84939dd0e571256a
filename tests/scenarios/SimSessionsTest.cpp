// Play in sessions: where a moment of play falls on the wall clock, the pattern's forms,
// and a run whose game closes between sessions: the time away ends a boss's rest, yet
// nothing of the game runs while it is closed.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/SimPolicy.h"
#include "app/sim/SimRun.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

TEST(SimSessions, PlayTimeMapsOntoSessionsAndTheWallClock) {
    const SimSessions s(10, 3);  // 10 minutes of play every 3 hours
    const struct {
        double play;
        int64_t session;
        double wall;
    } cases[] = {
        {0, 1, 0},
        {599, 1, 599},
        {600, 1, 600},
        {601, 2, 10801},
        {1200, 2, 11400},
        {1201, 3, 21601},
        {8 * 600 + 60, 9, 86460},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.SessionAt(c.play), c.session) << c.play;
        EXPECT_DOUBLE_EQ(s.WallSecondsAt(c.play), c.wall) << c.play;
    }
    EXPECT_EQ(s.SessionsWithin(24), 8);
    EXPECT_EQ(s.SessionsWithin(24.5), 9);  // a session that starts within the hours is played in full
    EXPECT_DOUBLE_EQ(s.AwaySeconds(), 3 * 3600 - 600);
    EXPECT_DOUBLE_EQ(SimSessions().WallSecondsAt(1234), 1234);  // off: play and wall clock are one
}

TEST(SimSessions, PolicyNamesAndFilesSetThePattern) {
    auto named = SimPolicy::Named("sessions");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->sessions.minutes(), SimSessions::kDefaultMinutes);
    EXPECT_EQ(named->sessions.everyHours(), SimSessions::kDefaultEveryHours);
    EXPECT_EQ(named->weight, SimPolicy::Greedy().weight);  // greedy play within a session
    auto custom = SimPolicy::Named("sessions:5:1.5");
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->sessions.minutes(), 5);
    EXPECT_EQ(custom->sessions.everyHours(), 1.5);
    for (const char* bad : {"sessions:5", "sessions:0:2", "sessions:90:1", "sessions:x:2", "sessionsX"})
        EXPECT_FALSE(SimPolicy::Named(bad)) << bad;

    std::istringstream file("based_on greedy\nsessions 15 4\n");
    std::string error;
    auto p = SimPolicy::Parse(file, "p.policy", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->sessions.minutes(), 15);
    EXPECT_EQ(p->sessions.everyHours(), 4);
}

// Three sessions of 2 minutes, 10 minutes apart on the wall clock. Before the second
// launch the save is given tank level 249 (never raised: the run would stop at the last
// level with every card), so the player beats boss 1 at once; the boss then rests 5
// minutes on the wall clock, longer than the rest of that session.
TEST(SimSessions, RestEndsWhileAwayAndGameTimeStandsStill) {
    engine::Log::SetQuiet(true);
    SimRunConfig config;
    config.assetsDir = BARRAGE_ASSETS;
    config.policy = *SimPolicy::Named("sessions:2:0.16666666666666666");
    config.policy.weight[0] = 0;
    config.hours = 0.5;
    config.seed = 3;
    std::vector<std::string> coinsAtLaunch;
    config.beforeLaunch = [&](engine::SettingsStore& store, int64_t session) {
        coinsAtLaunch.push_back(store.GetString("count_coin"));
        if (session == 2) store.SetInt("lv_tank", 249);
    };
    SimRunResult result;
    std::string error;
    ASSERT_TRUE(SimRun::Play(config, result, error)) << error;

    EXPECT_DOUBLE_EQ(result.gameSeconds, 3 * 120);  // the time away is not played
    ASSERT_EQ(result.samples.size(), 7u);           // minutes 0..6 of play
    ASSERT_EQ(coinsAtLaunch.size(), 2u);
    EXPECT_EQ(coinsAtLaunch[0], std::to_string(result.samples[2].coins)) << "coins earned while the game was closed";
    EXPECT_EQ(coinsAtLaunch[1], std::to_string(result.samples[4].coins)) << "coins earned while the game was closed";

    std::vector<double> boss1;
    for (const SimEvent& e : result.events)
        if (e.event == "boss" && e.subject == "1" && e.result == "won") boss1.push_back(e.seconds);
    ASSERT_EQ(boss1.size(), 2u);
    EXPECT_GT(boss1[0], 120);
    EXPECT_LT(boss1[0], 130);  // early in the second session
    EXPECT_GT(boss1[1], 240);
    EXPECT_LT(boss1[1], 250);  // rested while away: fought again as the third session opens
}
