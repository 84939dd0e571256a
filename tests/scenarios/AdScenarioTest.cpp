// A diamond video through the binary: the driver gives the second service a video, the
// shop's video button plays it and the driver finishes it; the reward is the ad level's
// diamonds. Ending a video that is not being shown is a script error.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

// recv_dia of AdLevelTable's row for level.
int64_t DiamondsAt(int level) {
    std::istringstream in(ReadFile(BARRAGE_ASSETS "/tables/AdLevelTable.csv"));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string c; std::getline(row, c, ',');) cells.push_back(c);
        if (cells.size() >= 4 && cells[0] == std::to_string(level)) return std::stoll(cells[3]);
    }
    return -1;
}

}  // namespace

TEST(AdScenario, TheShopsVideoButtonPaysTheAdLevelsDiamondsWhenTheVideoFinishes) {
    TempDir dir;
    const std::string script =
        "wait 3\npress TitleTapButton\nad second ready\npress ShopButton\ndump\n"
        "press ShopAdButton\nad second finish\nframes 1\ndump\n";
    auto r = Script(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& before = r.dumps[0]["game"];
    const auto& after = r.dumps[1]["game"];
    const int level = before["adsLevel2"];
    EXPECT_EQ(after["dia"].get<int64_t>(), before["dia"].get<int64_t>() + DiamondsAt(level));
    EXPECT_EQ(after["adsLevel2"].get<int>(), level + 1);
}

TEST(AdScenario, EndingAVideoThatIsNotShownStopsTheScript) {
    TempDir dir;
    auto r = Script(dir, "wait 3\nad first finish\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(":2: ad first finish: no video is being shown by the first service"), std::string::npos)
        << r.err;
    EXPECT_TRUE(r.dumps.empty());
}

// The quick-challenge button of a resting boss, ready when the boss menu opened, pressed
// after the video has gone: through either service the Loading cover comes down at once
// with the no-video notice, and no battle starts.
TEST(AdScenario, AQuickChallengeWhoseVideoIsGoneLiftsTheCoverWithTheNotice) {
    for (const char* service : {"first", "second"}) {
        SCOPED_TRACE(service);
        TempDir dir;
        const std::string s(service);
        const std::string script =
            "wait 3\nset lv_tank 121\nset bossState0 1\nset cardState0 1\nset bossLv0 5\nrestart\n"
            "press TitleTapButton\npress BossButton\npress BossEntry0ChallengeButton\nwait 62\n"
            "press FailedOkButton\n"  // lost on time: boss 0 rests
            "ad " +
            s +
            " ready\nframes 1\npress BossButton\ndump\n"
            "ad " +
            s + " unready\npress BossEntry0AdButton\ndump\n";
        auto r = Script(dir, script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 2u);
        EXPECT_TRUE(r.dumps[0]["ui"]["BossEntry0AdButton"]["interactable"].get<bool>()) << "ready at the opening";
        const auto& ui = r.dumps[1]["ui"];
        EXPECT_FALSE(ui["AdLoadingText"]["active"].get<bool>());
        EXPECT_TRUE(ui["NoVideoNoticeText"]["active"].get<bool>());
        EXPECT_EQ(ui["NoVideoNoticeText"]["text"], "     No prepared ADS.");
        EXPECT_FALSE(r.dumps[1]["boss"]["inBattle"].get<bool>());
    }
}
