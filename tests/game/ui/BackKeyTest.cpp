// The Back key (Escape, a phone's Back) on the real game scene: it closes the panel on
// top, one per press, through that panel's own close button, and asks before leaving the
// game when no panel is open.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

class BackKeyTest : public testing::Test {
protected:
    void SetUp() override {
        world.store().SetInt("default_setup", 1);
        world.store().SetInt("lv_tank", 130);  // the boss menu is open to this tank
        world.LoadRealGameScene();
        ASSERT_TRUE(Press("TitleTapButton"));
        world.Frames(2);
    }
    bool Press(const std::string& name) {
        engine::GameObject* o = world.engine().Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Press();
    }
    bool Shown(const std::string& name) { return world.engine().Find(name) != nullptr; }
    void Back() {
        world.engine().input().SetBackPressed(true);
        world.Frames(1);
        world.engine().input().SetBackPressed(false);
        world.Frames(1);
    }
    GameTestScene world;
};

TEST_F(BackKeyTest, ClosesTheTopPanelFirstAndFreesTheFieldWithTheLast) {
    ASSERT_TRUE(Press("ShopButton"));
    world.engine().FindIncludingInactive("TankUpgradePopup")->SetActive(true);  // as after a purchase
    ASSERT_TRUE(world.gm()._isShopPopUp);

    Back();
    EXPECT_FALSE(Shown("TankUpgradePopup"));
    EXPECT_TRUE(Shown("ShopPopup"));
    EXPECT_TRUE(world.gm()._isShopPopUp);

    Back();
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_FALSE(world.gm()._isShopPopUp);
}

TEST_F(BackKeyTest, TheCardListOverTheBossMenuClosesBeforeTheMenu) {
    ASSERT_TRUE(Press("BossButton"));
    ASSERT_TRUE(Press("BossCardsButton"));
    ASSERT_TRUE(Shown("CardListPopup"));

    Back();
    EXPECT_FALSE(Shown("CardListPopup"));
    EXPECT_TRUE(Shown("BossPopup"));
    Back();
    EXPECT_FALSE(Shown("BossPopup"));
    EXPECT_FALSE(world.gm()._isShopPopUp);
}

// With no panel open the key asks before leaving; the key again, or "stay", closes the
// question and gives the field back as it was; "quit" asks the engine to end.
TEST_F(BackKeyTest, WithNoPanelOpenTheKeyAsksBeforeLeaving) {
    for (const char* answer : {"", "ExitStayButton", "ExitQuitButton"}) {
        SCOPED_TRACE(*answer ? answer : "the key again");
        const bool covered = world.gm()._isShopPopUp;
        Back();
        ASSERT_TRUE(Shown("ExitPopup"));
        EXPECT_TRUE(world.gm()._isShopPopUp) << "the field waits for the answer";
        if (*answer)
            ASSERT_TRUE(Press(answer));
        else
            Back();
        EXPECT_FALSE(Shown("ExitPopup"));
        EXPECT_EQ(world.gm()._isShopPopUp, covered);
        EXPECT_EQ(world.engine().quitRequested(), std::string(answer) == "ExitQuitButton");
    }
    ASSERT_TRUE(Press("SettingsButton"));
    Back();
    EXPECT_FALSE(Shown("SettingsPopup"));
    EXPECT_FALSE(Shown("ExitPopup")) << "a panel takes the key first";
}

// The reward panel is left only through its own buttons: the key neither closes it nor asks.
TEST_F(BackKeyTest, TheRewardPanelKeepsTheKey) {
    world.engine().FindIncludingInactive("RewardPanel")->SetActive(true);
    Back();
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("ExitPopup"));
}

}  // namespace
