// Policy files: every setting reaches its field, based_on starts from a built-in policy,
// and each kind of bad line is named with its number.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/SimPolicy.h"

namespace {

// Reads the text through a string stream under the fixed name "p.policy", which comes back as the
// policy's name and as the prefix of every message expected below.
std::optional<SimPolicy> Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return SimPolicy::Parse(in, "p.policy", error);
}

}  // namespace

TEST(SimPolicy, SettingsReachTheirFieldsOverTheBasePolicy) {
    std::string error;
    auto p = Parse(
        "# casual\nbased_on greedy\nweight invader 2.5  # later\nshop_every 30\ntap_boxes no\n"
        "skill_reserve 500\nburst_on 0\nboss_reach 45\ndiamond_video_every 0\n",
        error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->name, "p.policy");
    // Index 2 is the invader line, counted from 0 in the order tank, critical, invader, rapid,
    // dual, heli. The "# later" after the number must not spoil its reading.
    EXPECT_EQ(p->weight[2], 2.5);
    EXPECT_EQ(p->weight[0], 1);  // from greedy
    EXPECT_EQ(p->shopEvery, 30);
    EXPECT_FALSE(p->tapBoxes);
    EXPECT_TRUE(p->claimAwards);  // from greedy
    EXPECT_EQ(p->skillReserve, 500);
    EXPECT_EQ(p->burstOn, 0);
    EXPECT_EQ(p->bossReach, 45);
    EXPECT_EQ(p->diamondVideoEvery, 0);

    auto bare = Parse("weight tank 1\nshop_every 1\n", error);
    ASSERT_TRUE(bare) << error;
    EXPECT_FALSE(bare->claimAwards);  // without based_on a file starts from idle
    // Index 1, critical, is not named in this file, so it keeps the idle weight of 0; greedy would
    // have brought 1 for tank above.
    EXPECT_EQ(bare->weight[1], 0);
}

TEST(SimPolicy, BadLinesAreNamedWithTheirNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"shop_every 1\nfly yes\n", "p.policy:2: unknown setting \"fly\""},
        {"tap_boxes maybe\n", "p.policy:1: tap_boxes: expects yes or no"},
        {"\n\nskill_reserve -5\n", "p.policy:3: skill_reserve: expects a whole number of 0 or more"},
        {"boss_reach 1e999\n", "p.policy:1: boss_reach: expects a number of 0 or more"},
        {"weight tank\n", "p.policy:1: weight: usage: weight LINE NUMBER (0 or more)"},
        {"weight tanks 1\n", "p.policy:1: weight: no shop line \"tanks\" (tank, critical, invader, rapid, dual, heli)"},
        {"weight tank 1\nbased_on greedy\n", "p.policy:2: based_on must come before every other setting"},
        {"based_on lazy\n", "p.policy:1: usage: based_on idle|greedy|sessions[:MIN:EVERY]"},
        {"sessions 10\n", "p.policy:1: sessions: usage: sessions MIN EVERY (minutes of play every EVERY hours)"},
        {"sessions 30 0.5\n",
         "p.policy:1: sessions: a session must end before the next one starts (EVERY hours above MIN minutes)"},
        {"burst_on 10\nburst_off 20\n", "p.policy: burst_off is above burst_on"},
    };
    // Each case gets its own error string, so a message left by the case before cannot pass for
    // this one, and the whole text must match.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
