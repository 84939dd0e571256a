// The "Loading..." cover of a video request, in the game scene as the app builds it: a
// request whose video is gone by the press (the quick-challenge and reward-panel video
// buttons read the readiness when their panel opens) lifts the cover at once with the
// no-video notice, through either service; a cover up without a video on screen lifts
// itself after 10 s of game time, and never while a video plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/combat/TargetContorller.h"
#include "game/core/TankCommon.h"
#include "tests/game/boss/BossScene.h"

namespace {

class LoadingCoverTest : public bosstest::BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        ReachFirstBoss();
        first = RewardAdManager::Instance();
        second = AdsHelper::Instance();
        ASSERT_TRUE(first && second);
    }

public:
    // A video ready at one service (0 second, 1 first) and none at the other.
    void VideoAt(int service, bool ready) {
        (service == 0 ? second->videoReady : first->videoReady) = ready;
        world.Frames(1);  // the first service announces its load in its frame step
    }
    // The quick-challenge button of a resting boss 0, its panel open.
    std::string OpenQuickChallenge() {
        boss->SaveTime(0);
        boss->ChallengeStateChange(0);
        EXPECT_TRUE(Press("BossButton"));
        return "BossEntry0AdButton";
    }
    // The reward panel's video button after a victory over boss 0.
    std::string OpenRewardPanel() {
        EXPECT_TRUE(Press("BossButton"));
        EXPECT_TRUE(Press("BossEntry0ChallengeButton"));
        TargetContorller* target = Object("BossTarget")->GetComponent<TargetContorller>();
        target->_hp = 1;
        target->GetDamage(5);
        world.RunSeconds(1.6);
        EXPECT_TRUE(Shown("RewardPanel"));
        return "RewardAdButton";
    }

    RewardAdManager* first = nullptr;
    AdsHelper* second = nullptr;
};

TEST_F(LoadingCoverTest, AVideoGoneByThePressLiftsTheCoverAtOnceWithTheNotice) {
    struct Case {
        const char* what;
        int service;
        std::string (LoadingCoverTest::*open)();
    };
    const Case cases[] = {
        {"quick challenge, first service", 1, &LoadingCoverTest::OpenQuickChallenge},
        {"quick challenge, second service", 0, &LoadingCoverTest::OpenQuickChallenge},
        {"reward panel, first service", 1, &LoadingCoverTest::OpenRewardPanel},
        {"reward panel, second service", 0, &LoadingCoverTest::OpenRewardPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.store().SetString("beforeTime0", "");  // the last case's rest
        SetUp();
        VideoAt(c.service, true);
        const std::string button = (this->*c.open)();
        ASSERT_TRUE(Object(button)->GetComponent<engine::Button>()->interactable()) << "ready when the panel opened";
        VideoAt(c.service, false);  // gone by the press
        ASSERT_TRUE(Press(button));
        EXPECT_FALSE(Shown("AdLoading"));
        EXPECT_TRUE(Shown("NoVideoNotice"));
        EXPECT_EQ(Text("NoVideoNoticeText"), "     No prepared ADS.");
        world.RunSeconds(3);
        EXPECT_FALSE(Shown("NoVideoNotice"));
    }
}

TEST_F(LoadingCoverTest, ACoverWithoutAVideoLiftsAfterTenSecondsButNeverWhileOnePlays) {
    engine::GameObject* cover = Object("AdLoading");
    cover->SetActive(true);  // a request after which no video starts
    world.RunSeconds(9.9);
    EXPECT_TRUE(Shown("AdLoading"));
    world.RunSeconds(0.2);
    EXPECT_FALSE(Shown("AdLoading"));

    for (int service : {0, 1}) {
        SCOPED_TRACE(service == 0 ? "second service" : "first service");
        SimulatedAdNetwork& network = service == 0 ? second->network() : first->network();
        network.behaviour.videoSeconds = 30;  // a long video on the overlay
        VideoAt(service, true);
        TankCommon::ShowAds(1);
        ASSERT_TRUE(network.IsShowing());
        world.RunSeconds(20);
        EXPECT_TRUE(Shown("AdLoading")) << "a video plays";
        network.End(VideoEnding::Closed);
        world.Frames(2);
        EXPECT_FALSE(Shown("AdLoading"));
        VideoAt(service, false);
    }
}

}  // namespace
