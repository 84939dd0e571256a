// The reward draw: a won draw owns and levels the card (saved at once, its bonus counts
// from the next lookup), a lost one shows the diamond panel and changes nothing, the
// threshold boundary, draws without a valid level, the diamond buttons and the video
// button's caption.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdsHelper.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/RewordControl.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// A reward panel (inactive) with its four buttons, the two diamond icons, the video
// caption and the card and diamond panels.
class RewardDrawTest : public testing::Test {
protected:
    void SetUp() override {
        world.options.addObjects = [](engine::Scene& s) {
            engine::GameObject& panel = s.CreateObject("RewardPanel");
            // Kept inactive while the fields below are filled, so the component first becomes
            // active in Open, with its buttons, icons and panels already connected.
            panel.SetActive(false);
            auto& reward = panel.AddComponent<RewordControl>();
            // Each button starts switched off, so that a test can see the opening switch it on.
            // Its caption is a child object, which is where GetComponentInChildren finds it.
            auto button = [&](const std::string& name) {
                engine::GameObject& o = s.CreateObject(name, &panel);
                o.AddComponent<engine::Button>();
                s.CreateObject(name + "Text", &o).AddComponent<engine::Text>();
                o.SetActive(false);
                return &o;
            };
            reward.btnObj1 = button("Draw");
            reward.btnObj2 = button("Dia100");
            reward.btnObj3 = button("Dia200");
            reward.btnAds = button("Ad");
            // Both pointers lead into the object held by btnAds: the first is used to enable the
            // button, the second to write its caption.
            reward.adsButton = reward.btnAds->GetComponent<engine::Button>();
            reward.adsText = reward.btnAds->GetComponentInChildren<engine::Text>();
            reward.dia1 = &s.CreateObject("Dia100Icon", &panel).AddComponent<engine::UIImage>();
            reward.dia2 = &s.CreateObject("Dia200Icon", &panel).AddComponent<engine::UIImage>();
            reward._cardUI = &s.CreateObject("Card", &panel);
            reward._diaUI = &s.CreateObject("DiaPanel", &panel);
            // Both result panels start hidden, so one that is visible after a draw was opened by
            // that draw.
            reward._cardUI->SetActive(false);
            reward._diaUI->SetActive(false);
        };
        world.Load();
        boss = BossButtonControll::Instance();
        // The panel is still inactive here, so it has to be searched for among the inactive
        // objects too.
        reward = world.engine().FindIncludingInactive("RewardPanel")->GetComponent<RewordControl>();
        ASSERT_TRUE(boss && reward);
    }
    void Open() { reward->gameObject().SetActive(true); }
    // The fight's result as the target reports it.
    void Fought(int card, int lv) { boss->SetState(card, lv); }
    // The panel's own flag, which does not depend on whether the reward panel around it is open.
    bool CardShown() const { return reward->_cardUI->activeSelf(); }
    bool DiaShown() const { return reward->_diaUI->activeSelf(); }

    GameTestScene world;
    BossButtonControll* boss = nullptr;
    RewordControl* reward = nullptr;
};

TEST_F(RewardDrawTest, AWonDrawOwnsAndLevelsTheCardAndItsBonusCountsAtOnce) {
    reward->CardRate = {99, 99, 99, 99, 99};
    Open();
    // The sum is asked once before the draw. If a bonus were kept from this call, the later ones
    // would still give 0 instead of 1 and 2.
    ASSERT_EQ(TankCommon::CardPairInt(CardPair::TankMagazine()), 0);
    Fought(0, 1);
    reward->CheckReword();
    EXPECT_TRUE(CardShown());
    EXPECT_FALSE(DiaShown());
    for (engine::GameObject* b : {reward->btnObj1, reward->btnObj2, reward->btnObj3, reward->btnAds})
        EXPECT_FALSE(b->activeSelf()) << "a won draw ends the drawing: " << b->name();
    EXPECT_EQ(boss->cardState[0], 1);
    EXPECT_EQ(boss->bossLv[0], 2);
    // Memory and store are compared separately, since the game reads the first and a restart reads
    // the second.
    EXPECT_EQ(world.store().GetInt("cardState0"), 1);
    EXPECT_EQ(world.store().GetInt("bossLv0"), 2);
    EXPECT_EQ(TankCommon::CardPairInt(CardPair::TankMagazine()), 1);  // level_1 of the tank magazine card

    // A later victory at level 2: the card stays owned and rises once more.
    Fought(0, 2);
    // Called directly and not through a button, so it works although the first win has hidden the
    // buttons.
    reward->CheckReword();
    EXPECT_EQ(boss->bossLv[0], 3);
    EXPECT_EQ(world.store().GetInt("bossLv0"), 3);
    EXPECT_EQ(TankCommon::CardPairInt(CardPair::TankMagazine()), 2);

    // After a restart the won levels are still there.
    world.Load();
    // The load builds the scene anew, so the controller is fetched again instead of using `boss`,
    // which was taken from the scene before it.
    EXPECT_EQ(BossButtonControll::Instance()->cardState[0], 1);
    EXPECT_EQ(BossButtonControll::Instance()->bossLv[0], 3);
}

TEST_F(RewardDrawTest, ALostDrawShowsTheDiamondPanelAndLeavesTheLevels) {
    reward->CardRate = {-1, -1, -1, -1, -1};  // every draw of 0 to 99 is above it
    // The stored values are noted before the draw and compared afterwards, so the test does not
    // depend on what a first run writes for this boss.
    const int32_t storedLv = world.store().GetInt("bossLv4");
    const int32_t storedCard = world.store().GetInt("cardState4");
    Open();
    reward->_cardUI->SetActive(true);  // from an earlier, won draw
    Fought(4, 1);
    reward->CheckReword();
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(DiaShown());
    EXPECT_TRUE(reward->btnObj2->activeSelf());  // the retries stay
    EXPECT_EQ(boss->cardState[4], 0);
    EXPECT_EQ(boss->bossLv[4], 1);
    EXPECT_EQ(world.store().GetInt("bossLv4"), storedLv);
    EXPECT_EQ(world.store().GetInt("cardState4"), storedCard);
}

// The draw is won exactly when it is at most the level's threshold.
TEST_F(RewardDrawTest, TheThresholdItselfStillWins) {
    Open();
    Fought(2, 1);
    for (int seed = 1; seed <= 8; ++seed) {
        // Seeding, looking at the next number and seeding again lets the test know the draw in
        // advance. This holds as long as CheckReword takes its number first and from the same
        // range of 0 to 99.
        world.engine().random().Seed(uint64_t(seed));
        const int r = world.engine().random().Range(0, 100);
        // For a draw of 40 the threshold 40 wins and 39 loses. A draw of 0 gives -1 as the losing
        // threshold, which still works.
        for (int threshold : {r, r - 1}) {
            SCOPED_TRACE("draw " + std::to_string(r) + " threshold " + std::to_string(threshold));
            const int before = boss->bossLv[2];
            // The fought level is 1, so the first of the five thresholds counts: the index is the
            // level minus one.
            reward->CardRate[0] = threshold;
            world.engine().random().Seed(uint64_t(seed));
            reward->CheckReword();
            // The stored level rises by one with each seed, from 1 to 9 in the end, so it is
            // compared with its value just before the draw. The fought level stays 1 and keeps
            // choosing the same threshold.
            EXPECT_EQ(boss->bossLv[2], before + (threshold == r ? 1 : 0));
            EXPECT_EQ(CardShown(), threshold == r);
            EXPECT_EQ(DiaShown(), threshold != r);
        }
    }
}

TEST_F(RewardDrawTest, ADrawWithoutAValidLevelChangesAndShowsNothing) {
    // With winning thresholds at all five levels, a draw that shows nothing was refused because of
    // its level and was not simply lost. The levels tried are just below, just above and negative.
    reward->CardRate = {99, 99, 99, 99, 99};
    Open();
    for (int lv : {0, 6, -1}) {
        Fought(1, lv);
        reward->CheckReword();
        EXPECT_FALSE(CardShown()) << lv;
        EXPECT_FALSE(DiaShown()) << lv;
        EXPECT_EQ(boss->bossLv[1], 1) << lv;
        EXPECT_EQ(boss->cardState[1], 0) << lv;
    }
}

TEST_F(RewardDrawTest, OpeningActivatesTheButtonsAndTheDiamondButtonsNeedTheirCount) {
    const GameManager& gm = world.gm();
    // If the usable and the unusable colours were equal, the colour checks below would pass
    // whatever the panel did.
    ASSERT_FALSE(gm._activeIcon == gm._defult);
    ASSERT_FALSE(gm._active == gm._defult);
    const struct {
        int64_t dia;
        bool first, second;
    } cases[] = {{0, false, false}, {99, false, false}, {100, true, false}, {199, true, false}, {200, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("diamonds " + std::to_string(c.dia));
        world.gm()._dia = c.dia;
        // Closed and reopened for each count, because the buttons are judged at the opening. They
        // are also switched off by hand, so the activation seen afterwards comes from Open.
        reward->gameObject().SetActive(false);
        for (engine::GameObject* b : {reward->btnObj1, reward->btnObj2, reward->btnObj3, reward->btnAds})
            b->SetActive(false);
        Open();
        // All four become active even with 0 diamonds. A button that cannot be paid for stays
        // visible and is only greyed and not interactable.
        for (engine::GameObject* b : {reward->btnObj1, reward->btnObj2, reward->btnObj3, reward->btnAds})
            EXPECT_TRUE(b->activeSelf()) << b->name();
        const auto check = [&](engine::GameObject* button, engine::UIImage* icon, bool usable) {
            EXPECT_EQ(button->GetComponent<engine::Button>()->interactable(), usable) << button->name();
            // The icon and the caption have different colours when usable, `_activeIcon` and
            // `_active`, but share `_defult` when not.
            EXPECT_EQ(icon->color, usable ? gm._activeIcon : gm._defult) << button->name();
            EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->color, usable ? gm._active : gm._defult);
        };
        check(reward->btnObj2, reward->dia1, c.first);
        check(reward->btnObj3, reward->dia2, c.second);
    }
}

TEST_F(RewardDrawTest, TheDiamondButtonsAddAndSpend) {
    world.gm()._dia = 250;
    // AddDia adds a fixed 100, so 250 becomes 350; UseDia takes off the amount it is given, which
    // leaves 150. The panel need not be open for either.
    reward->AddDia();
    EXPECT_EQ(world.gm()._dia, 350);
    reward->UseDia(200);
    EXPECT_EQ(world.gm()._dia, 150);
}

TEST_F(RewardDrawTest, TheVideoButtonFollowsTheReadinessInThreeLanguages) {
    const struct {
        const char* language;
        bool ready;
        const char* caption;
        int size;  // 0: the scene's size stays
    } cases[] = {
        {"ko", true, "광고를 보고 \n한개 더 오픈합니다.", 0},
        {"ja", true, "広告を見て\n追加カードをオープンします", 26},
        {"en", true, "See AD and \ndraw card one more.", 0},
        {"ko", false, "현재 준비된 광고가 없습니다.", 0},
        {"ja", false, "視聴できる広告がありません", 26},
        {"fr", false, "No prepared ADS.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.ready ? " ready" : " not ready"));
        world.system().SetLanguage(c.language);
        AdsHelper::Instance()->videoReady = c.ready;
        // The readiness set above reaches CheckAd2 only after the service has run, so frames must
        // pass before CheckAd is called. The ASSERT makes sure of it.
        world.Frames(2);  // the service loads its video
        ASSERT_EQ(AdsHelper::Instance()->CheckAd2(), c.ready);
        // Japanese sets the size to 26; going back to 11 shows that the other languages leave the
        // scene's size alone.
        reward->adsText->fontSize = 11;
        reward->CheckAd();
        EXPECT_EQ(reward->adsButton->interactable(), c.ready);
        // French has no caption of its own and gets the English one.
        EXPECT_EQ(reward->adsText->text, c.caption);
        EXPECT_EQ(reward->adsText->fontSize, c.size ? c.size : 11);
    }
}

}  // namespace
