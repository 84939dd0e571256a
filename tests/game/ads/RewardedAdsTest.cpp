// Rewarded videos through both simulated services: what each reward number pays after
// a finished video, that skipped, failed and closed videos pay nothing, that the first
// service pays in its own next frame step, and that readiness refreshes the shop's
// diamond-video offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/ads/RewardBasedVideo.h"
#include "game/ads/RewardPayout.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/VideoOverlay.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/RewordControl.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/AdLevelTable.h"
#include "tests/game/GameTestScene.h"

namespace {

class RewardedAdsTest : public ::testing::Test {
protected:
    // The two services and what the game scene wires into them: the loading cover, the
    // shop's two video buttons, notice and caption, the doubling badge, the reward panel.
    void SetUp() override {
        world.LoadRealGameScene();  // and its first frame: both services initialise and load
        second = AdsHelper::Instance();
        first = RewardAdManager::Instance();
        ASSERT_TRUE(second && first);
        loading = second->_loading;
        ASSERT_EQ(first->loading, loading);
        secondButton = second->_AdsButton;
        secondUsable = second->_AdsButton2;
        firstButton = second->_AdsButton3;
        notice = second->_AdsMessage;
        caption = second->_AdsMessage2;
        doubleCoinIcon = world.gm()._doubleCoinIcon;
        draw = BossButtonControll::Instance()->_rewordUI->GetComponent<RewordControl>();
        cardUI = draw->_cardUI;
        diaUI = draw->_diaUI;
    }

    // Asks `service` (0 second, 1 first) for a video paying `reward` and ends it so.
    void Watch(int service, int32_t reward, VideoEnding ending) {
        if (service == 0) {
            second->videoReady = true;
            second->ShowRewardedAd(reward);
            ASSERT_TRUE(second->network().IsShowing());
            EXPECT_TRUE(loading->activeSelf());
            second->network().End(ending);
        } else {
            first->videoReady = true;
            world.Frames(1);  // the loaded video is announced
            first->ShowRewardBasedVideoAd(reward);
            ASSERT_TRUE(first->network().IsShowing());
            EXPECT_TRUE(loading->activeSelf());
            first->network().End(ending);
            world.Frames(1);  // the first service acts on its flags in its frame step
        }
        EXPECT_FALSE(loading->activeSelf());
    }

    int64_t DiamondsAt(int32_t level) {
        const AdLevelTableRow* row = AdLevelTable::Instance()->Find_level(std::to_string(level));
        return row ? std::stoll(row->recv_dia.text()) : -1;
    }

    gametest::GameTestScene world;
    AdsHelper* second = nullptr;
    RewardAdManager* first = nullptr;
    RewordControl* draw = nullptr;
    engine::GameObject *loading = nullptr, *doubleCoinIcon = nullptr, *secondButton = nullptr, *firstButton = nullptr,
                       *notice = nullptr, *cardUI = nullptr, *diaUI = nullptr;
    engine::Button* secondUsable = nullptr;
    engine::Text* caption = nullptr;
};

// What each reward number changes, read the same way for every service and ending.
struct Paid {
    int64_t dia;
    int32_t adsLevel2;
    bool doubleCoin, icon, inBattle, drawn;
};

TEST_F(RewardedAdsTest, EachRewardIsPaidOnlyForAFinishedVideoOfEitherService) {
    GameManager& gm = world.gm();
    BossButtonControll* boss = BossButtonControll::Instance();
    ASSERT_NE(boss, nullptr);
    auto state = [&] {
        return Paid{gm._dia,          gm._adsLevel2,
                    gm._isDoubleCoin, doubleCoinIcon->activeSelf(),
                    boss->_inBattle,  cardUI->activeSelf() || diaUI->activeSelf()};
    };
    for (int service = 0; service < 2; ++service)
        for (int32_t reward = RewardPayout::kDiamonds; reward <= RewardPayout::kCardDraw; ++reward)
            for (VideoEnding ending :
                 {VideoEnding::Finished, VideoEnding::Skipped, VideoEnding::Failed, VideoEnding::Closed}) {
                SCOPED_TRACE("service " + std::to_string(service) + " reward " + std::to_string(reward) + " ending " +
                             std::to_string(int(ending)));
                gm._isDoubleCoin = false;
                gm._doubleCoinTimer = 42;
                gm._isShopPopUp = true;
                doubleCoinIcon->SetActive(false);
                boss->_inBattle = false;
                boss->_cardLv = 1;
                cardUI->SetActive(false);
                diaUI->SetActive(false);
                // The card-draw video is offered on the open reward panel.
                boss->_rewordUI->SetActive(reward == RewardPayout::kCardDraw);
                const Paid before = state();
                Watch(service, reward, ending);
                const Paid after = state();
                const bool paid = ending == VideoEnding::Finished;

                const bool diamonds = paid && reward == RewardPayout::kDiamonds;
                EXPECT_EQ(after.dia, before.dia + (diamonds ? DiamondsAt(before.adsLevel2) : 0));
                EXPECT_EQ(after.adsLevel2, before.adsLevel2 + (diamonds ? 1 : 0));
                const bool doubling = paid && reward == RewardPayout::kDoubleCoin;
                EXPECT_EQ(after.doubleCoin, doubling);
                EXPECT_EQ(after.icon, doubling);
                if (doubling) {
                    EXPECT_EQ(gm._doubleCoinTimer, 0.f);
                }
                EXPECT_EQ(after.inBattle, paid && reward == RewardPayout::kBossFight);
                EXPECT_EQ(after.drawn, paid && reward == RewardPayout::kCardDraw);
                const bool freesField =
                    paid && (reward == RewardPayout::kDoubleCoin || reward == RewardPayout::kBossFight);
                EXPECT_EQ(gm._isShopPopUp, !freesField);
                boss->EndBossBattle();
            }
}

TEST_F(RewardedAdsTest, TheFirstServicePaysInItsNextFrameStepOnceAndReloads) {
    GameManager& gm = world.gm();
    first->videoReady = true;
    world.Frames(1);
    EXPECT_TRUE(world.Logged("I HandleRewardBasedVideoLoaded event received"));
    const int64_t dia = gm._dia;
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    EXPECT_EQ(first->_rewardNo, RewardPayout::kDiamonds);
    const RewardBasedVideo* shown = first->rewardBasedVideo.get();

    first->network().End(VideoEnding::Finished);  // earned, then closed: only flags
    EXPECT_TRUE(first->_reward);
    EXPECT_TRUE(first->_close);
    EXPECT_EQ(gm._dia, dia);
    EXPECT_TRUE(loading->activeSelf());

    world.Frames(1);
    EXPECT_EQ(gm._dia, dia + DiamondsAt(gm._adsLevel2 - 1));
    EXPECT_FALSE(first->_reward);
    EXPECT_FALSE(first->_close);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_NE(first->rewardBasedVideo.get(), shown);  // a new video object is loading
    const int64_t once = gm._dia;
    world.Frames(3);
    EXPECT_EQ(gm._dia, once);

    // A failed video logs the error, pays nothing and reloads in the next frame.
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    first->network().End(VideoEnding::Failed);
    EXPECT_TRUE(
        world.Logged("I HandleRewardBasedVideoFailedToLoad event received with message: "
                     "The video could not be played."));
    world.Frames(1);
    EXPECT_EQ(gm._dia, once);
    EXPECT_FALSE(first->_close);

    // Asked without a loaded video: a new load, no indicator, nothing shown.
    first->videoReady = false;
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    EXPECT_FALSE(first->network().IsShowing());
    EXPECT_FALSE(loading->activeSelf());
}

// The first service's video pressed for twice while it plays, then closed: the second
// press changes nothing, and the close reaches the video object that showed it (before,
// the second press failed the video on screen, the manager replaced the object in its
// next frame step while the network still held its callback, and the close wrote to
// freed memory).
TEST_F(RewardedAdsTest, ASecondPressWhileTheFirstServicesVideoPlaysChangesNothing) {
    first->videoReady = true;
    world.Frames(1);
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    const RewardBasedVideo* shown = first->rewardBasedVideo.get();
    world.ClearLog();
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    world.Frames(1);
    EXPECT_FALSE(world.LoggedContaining("HandleRewardBasedVideoFailedToLoad"));
    EXPECT_EQ(first->rewardBasedVideo.get(), shown);
    ASSERT_TRUE(first->network().IsShowing());
    EXPECT_TRUE(loading->activeSelf());

    const int64_t dia = world.gm()._dia;
    first->network().End(VideoEnding::Closed);
    world.Frames(1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(world.gm()._dia, dia);
    EXPECT_NE(first->rewardBasedVideo.get(), shown);  // reloaded after the close
}

// A video object replaced while its video is on screen hears nothing of its ending.
TEST(RewardBasedVideoLife, NoCallbackOutlivesItsObject) {
    SimulatedAdNetwork network;
    int endings = 0;
    auto video = std::make_unique<RewardBasedVideo>(network, "unit", [] { return true; });
    video->OnAdClosed = [&endings] { ++endings; };
    video->LoadAd({});
    video->Show();
    ASSERT_TRUE(network.IsShowing());
    video.reset();  // freed without Destroy while the network holds the ending
    EXPECT_TRUE(network.End(VideoEnding::Closed));
    EXPECT_EQ(endings, 0);
}

TEST_F(RewardedAdsTest, TheSecondServiceLogsEachResultAndIgnoresRequestsWithoutAVideo) {
    Watch(0, RewardPayout::kDoubleCoin, VideoEnding::Skipped);
    EXPECT_TRUE(world.Logged("I The ad was skipped before reaching the end."));
    Watch(0, RewardPayout::kDoubleCoin, VideoEnding::Failed);
    EXPECT_TRUE(world.Logged("E The ad failed to be shown."));
    Watch(0, RewardPayout::kDoubleCoin, VideoEnding::Finished);
    EXPECT_TRUE(world.Logged("I The ad was successfully shown."));

    second->videoReady = false;
    second->ShowRewardedAd(RewardPayout::kBossFight);
    EXPECT_EQ(second->_AdType, RewardPayout::kBossFight);  // recorded in every case
    EXPECT_FALSE(second->network().IsShowing());
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(RewardedAdsTest, ReadinessPointsTheDiamondOfferAtAServiceWithAVideo) {
    GameManager& gm = world.gm();
    const std::string n = std::to_string(DiamondsAt(gm._adsLevel2));
    const std::string offer = "    Earn " + n + "Dia after watch \n    the AD.";
    struct Case {
        bool secondReady, firstReady;
        bool secondShown, firstShown;
    };
    for (const Case& c :
         {Case{false, false, false, false}, Case{true, false, true, false}, Case{false, true, false, true}}) {
        second->videoReady = c.secondReady;
        first->videoReady = c.firstReady;
        second->CheckAd();
        EXPECT_EQ(secondButton->activeSelf(), c.secondShown);
        EXPECT_EQ(secondUsable->interactable(), c.secondShown);
        EXPECT_EQ(firstButton->activeSelf(), c.firstShown);
        const bool none = !c.secondShown && !c.firstShown;
        EXPECT_EQ(notice->activeSelf(), none);
        EXPECT_EQ(caption->text, none ? "     No prepared ADS." : offer);
    }

    // Both ready: each service gets the offer about half the time.
    second->videoReady = first->videoReady = true;
    int secondOffers = 0;
    for (int i = 0; i < 200; ++i) {
        second->CheckAd();
        EXPECT_EQ(secondButton->activeSelf(), second->rnd == 0);
        EXPECT_NE(secondButton->activeSelf(), firstButton->activeSelf());
        secondOffers += secondButton->activeSelf();
    }
    EXPECT_GT(secondOffers, 60);
    EXPECT_LT(secondOffers, 140);

    // A paid first-service video refreshes the offer in the same frame step.
    second->videoReady = first->videoReady = false;
    second->CheckAd();
    first->videoReady = true;
    world.Frames(1);
    first->ShowRewardBasedVideoAd(RewardPayout::kDiamonds);
    first->network().End(VideoEnding::Closed);
    world.Frames(1);
    EXPECT_TRUE(firstButton->activeSelf());
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(RewardedAdsTest, ShowAdsRaisesTheIndicatorAndTheOverlayPlaysTheVideo) {
    VideoOverlay* shown = world.engine().FindObjectOfType<VideoOverlay>();
    ASSERT_TRUE(shown && shown->panel && shown->countdown && shown->closeQuestion);
    VideoOverlay& overlay = *shown;
    engine::GameObject& panel = *overlay.panel;
    engine::GameObject& question = *overlay.closeQuestion;

    TankCommon::ShowAds(RewardPayout::kDoubleCoin);  // neither ready: the indicator comes down at once
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(panel.activeSelf());

    second->videoReady = true;
    TankCommon::ShowAds(RewardPayout::kDoubleCoin);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(panel.activeSelf());
    world.RunSeconds(2);
    EXPECT_EQ(overlay.countdown->text, "3");
    EXPECT_FALSE(world.gm()._isDoubleCoin);
    world.RunSeconds(3.1);  // the countdown runs out: finished
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(world.gm()._isDoubleCoin);
    EXPECT_FALSE(loading->activeSelf());

    // The close button asks first; the video stands still while it asks. Watching on
    // still pays; closing pays nothing.
    world.gm()._isDoubleCoin = false;
    TankCommon::ShowAds(RewardPayout::kDoubleCoin);
    overlay.CloseVideo();
    EXPECT_TRUE(question.activeSelf());
    world.RunSeconds(10);
    EXPECT_TRUE(panel.activeSelf()) << "the video waits for the answer";
    EXPECT_EQ(overlay.countdown->text, "5");
    overlay.KeepWatching();
    EXPECT_FALSE(question.activeSelf());
    world.RunSeconds(5.1);
    EXPECT_TRUE(world.gm()._isDoubleCoin);

    world.gm()._isDoubleCoin = false;
    TankCommon::ShowAds(RewardPayout::kDoubleCoin);
    overlay.CloseVideo();
    overlay.ConfirmClose();  // no reward
    EXPECT_FALSE(question.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(second->network().IsShowing());
    EXPECT_FALSE(world.gm()._isDoubleCoin);
    EXPECT_TRUE(world.LoggedContaining("Video stand-in: the second service plays a video of 5 s"));
}

}  // namespace
