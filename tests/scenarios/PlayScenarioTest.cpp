// The shooting loop through the binary: idle play pays exactly what was dealt and
// collected, and a purchase through the shop's button costs the table price.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

// The cell of TankTable's row for level, column index col (0-based).
std::string TankCell(int level, int col) {
    std::istringstream in(ReadFile(BARRAGE_ASSETS "/tables/TankTable.csv"));
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string c; std::getline(row, c, ',');) cells.push_back(c);
        if (!cells.empty() && cells[0] == std::to_string(level)) return cells.at(size_t(col));
    }
    return {};
}

}  // namespace

TEST(PlayScenario, TwoIdleMinutesPayExactlyWhatWasDealtAndCollected) {
    TempDir dir;
    auto r = Script(dir, "wait 3\nwait 120\ndump\n", "--save " + Quote((dir.path / "s.db").string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const auto& d = r.dumps[0];
    const auto& stats = d["stats"];
    const int64_t coin = d["game"]["coin"];
    EXPECT_GT(stats["timesFallen"].get<int>(), 0);   // the target fell ...
    EXPECT_GT(d["target"]["hp"].get<int64_t>(), 0);  // ... and refilled
    EXPECT_GT(stats["boxesCollected"].get<int>(), 0);
    EXPECT_EQ(stats["coinsFromHits"], stats["damageDealt"]);  // one coin per point, no doubling
    EXPECT_EQ(coin, stats["damageDealt"].get<int64_t>() + stats["coinsFromBoxes"].get<int64_t>());
    EXPECT_EQ(d["game"]["dia"], stats["diaFromBoxes"]);
    EXPECT_EQ(d["store"]["count_coin"], std::to_string(coin));
    EXPECT_EQ(d["game"]["isShopPopUp"], true);  // nobody tapped the title; the tank fired anyway
}

TEST(PlayScenario, BuyingATankLevelThroughTheShopCostsTheTablePrice) {
    TempDir dir;
    const std::string script =
        "wait 3\npress TitleTapButton\nwait 60\n"
        "press ShopButton\ndump\npress ShopSlot0Button\ndump\n"
        "press ShopCloseButton\nwait 1\ndump\n";
    auto r = Script(dir, script, "--save " + Quote((dir.path / "s.db").string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);
    const int64_t price = std::stoll(TankCell(2, 9));
    const auto &before = r.dumps[0], &after = r.dumps[1];
    ASSERT_GE(before["game"]["coin"].get<int64_t>(), price) << "a minute of play should afford level 2";
    EXPECT_EQ(before["game"]["isShopPopUp"], true);  // the open shop covers the field
    EXPECT_EQ(before["ui"]["ShopSlot0Button"]["interactable"], true);
    EXPECT_EQ(after["game"]["coin"].get<int64_t>(), before["game"]["coin"].get<int64_t>() - price);
    EXPECT_EQ(after["game"]["lvTank"], 2);
    EXPECT_EQ(after["store"]["lv_tank"], 2);
    EXPECT_EQ(after["store"]["count_coin"], std::to_string(after["game"]["coin"].get<int64_t>()));
    EXPECT_EQ(r.dumps[2]["game"]["isShopPopUp"], false);
}

TEST(PlayScenario, ARestartKeepsEveryLevelAndAmount) {
    TempDir dir;
    const std::string save = "--save " + Quote((dir.path / "s.db").string());
    auto first =
        Script(dir, "wait 3\npress TitleTapButton\nwait 60\npress ShopButton\npress ShopSlot0Button\ndump\n", save);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto second = Script(dir, "wait 3\ndump\n", save);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto &a = first.dumps.at(0)["game"], &b = second.dumps.at(0)["game"];
    for (const char* k : {"lvTank", "lvCri", "lvDummy", "lvRapid", "lvDual", "lvHeli", "dia"})
        EXPECT_EQ(a[k], b[k]) << k;
    // The second run fired for a few frames after the splash, so coins can only have grown.
    EXPECT_GE(b["coin"].get<int64_t>(), a["coin"].get<int64_t>());
}

// Sent to the background mid-play: nothing moves while away, and play goes on from the
// same moment (one ordinary frame later) with the same coins; the Back key then closes
// the shop that was open.
TEST(PlayScenario, BackgroundStopsPlayAndBackClosesTheShop) {
    TempDir dir;
    const std::string script =
        "wait 3\npress TitleTapButton\nwait 5\npress ShopButton\ndump\npause\nwait 30\ndump\nresume\nframes 1\ndump\n"
        "back\nframes 1\ndump\n";
    auto r = Script(dir, script, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u);
    const auto &before = r.dumps[0], &away = r.dumps[1], &back = r.dumps[2], &closed = r.dumps[3];
    EXPECT_EQ(away["time"], before["time"]);
    EXPECT_EQ(away["game"]["coin"], before["game"]["coin"]);
    EXPECT_NEAR(back["time"].get<double>() - before["time"].get<double>(), 1.0 / 60, 1e-4);
    EXPECT_EQ(back["ui"]["ShopCloseButton"]["active"], true);
    EXPECT_EQ(closed["ui"]["ShopCloseButton"]["active"], false);
    EXPECT_EQ(closed["game"]["isShopPopUp"], false);
}

// One press held on the tank's buy button from level 141: ten purchases, the last of
// them (151, a new body) opening the pop-up, which covers the button and ends the hold.
TEST(PlayScenario, AHeldBuyButtonBuysUntilAPopUpCoversIt) {
    TempDir dir;
    const std::string script =
        "wait 4\nset lv_tank 141\nsets count_coin 900000000\nrestart\npress TitleTapButton\nwait 1\n"
        "press ShopButton\nwait 0.6\nhold ShopSlot0Button 3\ndump\n";
    auto r = Script(dir, script, "--save " + Quote((dir.path / "s.db").string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const auto& d = r.dumps[0];
    EXPECT_EQ(d["game"]["lvTank"], 151);
    EXPECT_EQ(d["ui"]["TankUpgradeOkButton"]["active"], true);
    EXPECT_EQ(d["ui"]["TankUpgradeName"]["text"], TankCell(151, 10));
}
