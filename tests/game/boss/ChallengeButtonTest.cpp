// The boss menu's texts in the three languages: the caution below tank level 121, the
// ready line, the level-and-name line, the cleared boss and the quick-challenge offer.
#include <string>

#include "engine/ui/UIImage.h"
#include "game/boss/ChallengeBtnControll.h"
#include "game/combat/TargetContorller.h"
#include "tests/game/boss/BossScene.h"

namespace {

using bosstest::BossScene;

// A row pairs a language code with the strings and font sizes the menu must show in it. The
// strings are compared whole, line breaks and spaces included. The caution has tank level 57
// written into it, so the loop that reads the table has to set that same level first.
struct LanguageCase {
    const char* code;
    std::string caution;
    int cautionSize;
    std::string ready;
    int readySize;
    std::string level3;  // boss 0 at level 3
    std::string cleared;
    int nameSize;
    std::string noAds;
    int adsSize;
};

// Scene sizes (kept where a language leaves the size unchanged): caution 24, entry
// line 24, state line 24, quick-challenge caption 19.
const LanguageCase kLanguages[] = {
    {"ko", "도전은 탱크 레벨 121부터 가능합니다. \n 현재 탱크레벨 57", 24, "도전가능", 24, "레벨3\n말랑이 대왕",
     "레벨5\n클리어!", 24, "현재 준비된 광고가 없습니다.", 19},
    {"ja", "「チャレンジ」はタンクレベル121から遊べます \n 現在タンクレベル 57", 25, "挑戦可能", 25,
     "LV.3\nプルプル大王", "LV.5\nクリア!", 25, "視聴できる広告がありません", 20},
    {"en", "'Challenge' can play on tank lv.121. \n Now tank lv.57", 24, "Can challenge", 25, "LV.3\nBlob King",
     "LV.5\nClear!", 25, "No prepared ADS.", 20},
};

class ChallengeButtonTest : public BossScene {};

// Level 120 is the last one that gets the caution, whose text must carry the current level. The
// same button is pressed again once ReachFirstBoss has run, and by then the two panels must have
// changed places.
TEST_F(ChallengeButtonTest, TheCautionShowsBelowTank121AndTheMenuFrom121) {
    world.gm()._lvTank = 120;
    ASSERT_TRUE(Press("BossButton"));
    EXPECT_TRUE(Shown("BossCaution"));
    EXPECT_FALSE(Shown("BossMenu"));
    EXPECT_EQ(Text("BossCautionText"), "'Challenge' can play on tank lv.121. \n Now tank lv.120");
    ASSERT_TRUE(Press("BossCloseButton"));

    ReachFirstBoss();
    ASSERT_TRUE(Press("BossButton"));
    EXPECT_FALSE(Shown("BossCaution"));
    EXPECT_TRUE(Shown("BossMenu"));
    EXPECT_EQ(Text("BossEntry0State"), "Can challenge");
    EXPECT_EQ(Text("BossEntry0Info"), "LV.1\nBlob King");
    EXPECT_TRUE(Shown("BossEntry0ChallengeButton"));
    EXPECT_FALSE(Shown("BossEntry0AdButton"));
    for (int i = 1; i < 16; ++i) {
        const std::string e = "BossEntry" + std::to_string(i);
        EXPECT_EQ(Text(e + "Info"), "???") << e;
        EXPECT_FALSE(Shown(e + "ChallengeButton") || Shown(e + "AdButton")) << e;
    }
    const GameManager& gm = world.gm();
    // The expected colours are read from GameManager's own fields, so the check follows a changed
    // palette.
    EXPECT_EQ(Object("BossEntry0Picture")->GetComponent<engine::UIImage>()->color, gm._activeIcon);
    EXPECT_EQ(Object("BossEntry1Picture")->GetComponent<engine::UIImage>()->color, gm._unActiveIcon);
}

TEST_F(ChallengeButtonTest, EveryTextInEachLanguage) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.code);
        // The set-up runs again for each row, because the row before leaves boss 0 at level 6 and
        // resting while this one has to start from the caution.
        SetUp();
        world.system().SetLanguage(c.code);
        world.gm()._lvTank = 57;
        ASSERT_TRUE(Press("BossButton"));
        EXPECT_EQ(Text("BossCautionText"), c.caution);
        EXPECT_EQ(Label("BossCautionText").fontSize, c.cautionSize);
        ASSERT_TRUE(Press("BossCloseButton"));

        ReachFirstBoss();
        boss->bossLv[0] = 3;
        ASSERT_TRUE(Press("BossButton"));
        EXPECT_EQ(Text("BossEntry0State"), c.ready);
        EXPECT_EQ(Label("BossEntry0State").fontSize, c.readySize);
        EXPECT_EQ(Text("BossEntry0Info"), c.level3);
        EXPECT_EQ(Label("BossEntry0Info").fontSize, c.nameSize);

        // Resting with no video ready at either service: shown, unusable.
        boss->ChallengeStateChange(0);
        EXPECT_FALSE(Shown("BossEntry0ChallengeButton"));
        // In state 0 the ad button takes the challenge button's place. With no video ready it
        // stays visible but cannot be pressed, and its caption gives the reason.
        ASSERT_TRUE(Shown("BossEntry0AdButton"));
        EXPECT_FALSE(Object("BossEntry0AdButton")->GetComponent<engine::Button>()->interactable());
        EXPECT_EQ(Text("BossEntry0AdText"), c.noAds);
        EXPECT_EQ(Label("BossEntry0AdText").fontSize, c.adsSize);

        // Cleared: level 6 shows 5, no buttons, and the state line empties.
        boss->bossLv[0] = 6;
        // The level was written straight into the vector, so the state check is called by hand,
        // and a frame passes before the texts are read.
        boss->BtnStateCheck();
        world.Frames(1);
        EXPECT_EQ(Text("BossEntry0Info"), c.cleared);
        EXPECT_FALSE(Shown("BossEntry0ChallengeButton") || Shown("BossEntry0AdButton"));
        EXPECT_EQ(Text("BossEntry0State"), "");
        EXPECT_FALSE(boss->canChallenge[0]);
    }
}

TEST_F(ChallengeButtonTest, ALockedEntryKeepsItsTextAndTheQuickChallengeNamesTheBossWithoutStartingAFight) {
    auto* entry = Object("BossEntry4")->GetComponent<ChallengeBtnControll>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->index, 4);
    // A marker text: entry 4 is still locked here, so LvCheck must leave the line alone, and a
    // rewritten one would differ from the marker.
    entry->challengeInfo->text = "kept";
    entry->LvCheck();
    EXPECT_EQ(entry->challengeInfo->text, "kept");

    ReachFirstBoss();
    boss->ChangeState(1);
    boss->ChallengeStateChange(1);
    ASSERT_TRUE(Press("BossButton"));
    auto* ad = Object("BossEntry1AdButton")->GetComponent<engine::Button>();
    ad->SetInteractable(true);  // as when a video was ready
    ASSERT_TRUE(Press("BossEntry1AdButton"));
    // Pressing the button hands the boss index to the target and goes no further, so bossIndex is
    // 1 while _inBattle is still false.
    EXPECT_EQ(Object("BossTarget")->GetComponent<TargetContorller>()->bossIndex, 1);
    EXPECT_FALSE(boss->_inBattle) << "only the paid reward starts the fight";
}

}  // namespace
