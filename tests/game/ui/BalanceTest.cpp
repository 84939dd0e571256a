// The coin and diamond counters while panels are open and payments come in: every panel
// keeps its ribbon and close button clear of them, and a payment counts up into its
// counter instead of jumping.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/PaidFlourish.h"
#include "tests/game/GameTestScene.h"

using gametest::GameTestScene;

namespace {

// Measures the real game scene for overlaps between its panels and the two counters, and follows a
// diamond payment as it is counted up. A payment takes two calls: ChangeResourceVolue alters the
// amount held, then PaidFlourish::Paid starts the rise on screen. During the rise an object named
// after the counter plus "Rising" shows the climbing figure, while the label already holds the
// true amount; Shown reads whichever of the two is on view.
class BalanceTest : public testing::Test {
protected:
    void SetUp() override { world.LoadRealGameScene(); }

    engine::GameObject* Named(const std::string& name) { return world.engine().FindIncludingInactive(name); }
    engine::ScreenRect Rect(const std::string& name) {
        // Closed panels are inactive, so the lookup has to include them; a missing name records a
        // failure and yields an empty rectangle instead of a null dereference.
        engine::GameObject* o = Named(name);
        EXPECT_TRUE(o) << name;
        return o ? o->GetComponent<engine::RectTransform>()->screenRect() : engine::ScreenRect{};
    }
    engine::Text& Label(const std::string& name) { return *Named(name)->GetComponent<engine::Text>(); }
    std::string Shown(const std::string& counter, const std::string& label) {
        engine::GameObject* rising = Named(counter + "Rising");
        return rising->activeInHierarchy() ? rising->GetComponent<engine::Text>()->text : Label(label).text;
    }

    GameTestScene world;
};

// The comparisons are strict, so rectangles that only share an edge do not meet: x 0 with width 10
// against x 10 fails on 10 < 10.
bool Meet(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(BalanceTest, NoPanelReachesUpToTheCounters) {
    const std::string panels[] = {"ShopPopup",      "AchievementPopup", "SettingsPopup", "BossPopup",  "CardListPopup",
                                  "RandomBoxPopup", "TankUpgradePopup", "RewardPanel",   "FailedPanel"};
    for (const char* counter : {"CoinCounter", "DiaCounter"})
        for (const std::string& p : panels) {
            const engine::ScreenRect panel = Rect(p + "Panel");
            EXPECT_GE(panel.y, 96) << p;
            EXPECT_FALSE(Meet(panel, Rect(counter))) << p << " meets " << counter;
            // A panel without a ribbon is accepted and skipped.
            if (Named(p + "Ribbon")) {
                EXPECT_FALSE(Meet(Rect(p + "Ribbon"), Rect(counter))) << p << "'s ribbon";
            }
        }
}

TEST_F(BalanceTest, APaymentCountsUpIntoItsCounter) {
    GameManager& gm = world.gm();
    const int64_t before = gm._dia;
    gm.ChangeResourceVolue(GameManager::ResourceType::Dia, 100);
    PaidFlourish::Paid(GameManager::ResourceType::Dia, 100);
    EXPECT_FALSE(Label("DiaText").enabled()) << "the counter's own label steps aside";
    EXPECT_EQ(Shown("DiaCounter", "DiaText"), std::to_string(before)) << "no jump";
    EXPECT_EQ(Label("DiaText").text, std::to_string(before + 100)) << "the true amount stays written";

    world.RunSeconds(0.4);
    const int64_t halfway = std::stoll(Shown("DiaCounter", "DiaText"));
    EXPECT_GT(halfway, before + 50) << "eases out";
    EXPECT_LT(halfway, before + 100);

    // A second payment adds to what is left; diamonds earned otherwise show at once.
    gm.ChangeResourceVolue(GameManager::ResourceType::Dia, 10);
    PaidFlourish::Paid(GameManager::ResourceType::Dia, 10);
    // With 1000 at first and 1080 on view, the total is now 1110: the figure stays at 1080 with 30
    // left to climb.
    EXPECT_EQ(Shown("DiaCounter", "DiaText"), std::to_string(halfway));
    gm.ChangeResourceVolue(GameManager::ResourceType::Dia, 5);
    world.Frames(1);
    // At least, not exactly: the count itself may also climb during that frame.
    EXPECT_GE(std::stoll(Shown("DiaCounter", "DiaText")), halfway + 5);

    world.RunSeconds(0.85);
    EXPECT_TRUE(Label("DiaText").enabled());
    EXPECT_FALSE(Named("DiaCounterRising")->activeInHierarchy());
    EXPECT_EQ(Label("DiaText").text, std::to_string(before + 115));
}

}  // namespace
