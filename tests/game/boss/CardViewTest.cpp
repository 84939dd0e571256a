// The card views: the card view's name, effect and description lines in three languages,
// whole-number and percentage values, a level without a column keeping the last value,
// the picture, the view after a won draw, and the card list's owned and unowned buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/CardControl.h"
#include "game/boss/CardListControl.h"
#include "game/boss/RewordControl.h"
#include "game/combat/TargetChanger.h"
#include "game/core/GameManager.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

constexpr int kCards = 16;

// An inactive card view, an inactive card list of 16 entries, a reward panel whose card
// panel is the view, and a TargetChanger with one named picture per boss.
class CardViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The callback must be set before Load, which runs it while building the scene. The
        // references it hands out point to components that the scene owns.
        world.options.addObjects = [](engine::Scene& s) {
            s.CreateObject("TargetChanger").AddComponent<TargetChanger>();
            engine::GameObject& view = s.CreateObject("CardView");
            // Switched off before the component is added, so the view does not fill itself until a
            // test has chosen a card. The card list below is held back in the same way.
            view.SetActive(false);
            auto& card = view.AddComponent<CardControl>();
            card.name = &s.CreateObject("CardName", &view).AddComponent<engine::Text>();
            card.effect = &s.CreateObject("CardEffect", &view).AddComponent<engine::Text>();
            card.info = &s.CreateObject("CardInfo", &view).AddComponent<engine::Text>();
            card.cardImg = &s.CreateObject("CardImage", &view).AddComponent<engine::UIImage>();

            engine::GameObject& list = s.CreateObject("CardList");
            list.SetActive(false);
            auto& cards = list.AddComponent<CardListControl>();
            for (int i = 0; i < kCards; ++i) {
                engine::GameObject& entry = s.CreateObject("Card" + std::to_string(i), &list);
                // The three lists run in parallel: position i in card, img and lv belongs to the
                // same card, so each pass must add exactly one element to each of them.
                cards.card.push_back(&entry.AddComponent<engine::Button>());
                cards.img.push_back(&s.CreateObject("Img", &entry).AddComponent<engine::UIImage>());
                cards.lv.push_back(&s.CreateObject("Lv", &entry).AddComponent<engine::Text>());
                // A mark that the list itself would not write. A label still reading "-" after
                // opening shows that the list left it alone.
                cards.lv.back()->text = "-";
            }

            auto& reward = s.CreateObject("RewardPanel").AddComponent<RewordControl>();
            // Draws run from 0 to 99 and win when at most the threshold, so 99 makes each of them
            // a win at any of the five levels.
            reward.CardRate = {99, 99, 99, 99, 99};
            // The reward panel opens the same view the tests look at, so a won draw can be checked
            // through `view`.
            reward._cardUI = &view;
            reward._diaUI = &s.CreateObject("DiaPanel");
        };
        world.Load();
        boss = BossButtonControll::Instance();
        view = Find("CardView")->GetComponent<CardControl>();
        list = Find("CardList")->GetComponent<CardListControl>();
        TargetChanger* changer = TargetChanger::Instance();
        // The pictures are replaced after Load, when the TargetChanger exists. Each sprite's name
        // carries its index, so a test can tell which boss's picture was taken.
        changer->_image.clear();
        for (int i = 0; i < kCards; ++i) {
            auto picture = std::make_shared<engine::Sprite>();
            picture->name = "boss" + std::to_string(i);
            changer->_image.push_back(picture);
        }
    }
    // The plain engine Find passes over inactive objects, and both the view and the list start
    // inactive.
    engine::GameObject* Find(const std::string& name) { return world.engine().FindIncludingInactive(name); }
    // Opens the view on `card` at card level `lv`, as the card list and the reward panel do.
    void Show(int card, int lv) {
        // The view reads the card and level when it becomes active. It is therefore switched off
        // first, as activating an active object would refresh nothing, and both fields are set
        // before it is switched on again.
        view->gameObject().SetActive(false);
        boss->_cardIndex = card;
        boss->_cardLv = lv;
        view->gameObject().SetActive(true);
    }
    // `bossLv` is the stored level, one above the card level that the views print: 3 here appears
    // as level 2. Only memory is changed, not the settings store.
    void Own(int card, int bossLv) {
        boss->cardState[size_t(card)] = 1;
        boss->bossLv[size_t(card)] = bossLv;
    }

    GameTestScene world;
    BossButtonControll* boss = nullptr;
    CardControl* view = nullptr;
    CardListControl* list = nullptr;
};

TEST_F(CardViewTest, TheViewNamesTheMemoryItsEffectAndTheInvaderInThreeLanguages) {
    const struct {
        const char* language;
        const char* name;
        int nameSize;  // 0: the scene's size stays
        const char* effect;
        const char* info;
    } cases[] = {
        {"ko", "Lv.3 가시게 황제 메모리", 0, "탱크 탄창 확장 +3", "등껍질이 가시로 뒤덮인 거대한 게."},
        {"ja", "Lv.3 トゲガニ皇帝 メモリー", 30, "戦車の拡張弾倉 +3", "甲羅がトゲで覆われた巨大なカニ。"},
        {"de", "Lv.3 Spike Emperor memory", 30, "Tank magazine extension +3",
         "A giant crab whose shell bristles with spikes."},
    };
    // German has no texts of its own here and gets the English ones, together with their name size
    // of 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        world.system().SetLanguage(c.language);
        // Back to 11 before each language. Otherwise the 30 set for Japanese would still be there
        // in the next case and could hide a size that was not set.
        for (engine::Text* t : {view->name, view->effect, view->info}) t->fontSize = 11;
        Show(3, 3);
        // The table counts cards from 1, so card 3 is looked up as 4. The level is already the
        // card level and is used unchanged.
        EXPECT_EQ(view->dbIndex, 4);
        EXPECT_EQ(view->dbLv, 3);
        EXPECT_EQ(view->name->text, c.name);
        EXPECT_EQ(view->name->fontSize, c.nameSize ? c.nameSize : 11);
        EXPECT_EQ(view->effect->text, c.effect);
        EXPECT_EQ(view->info->text, c.info);
        // Only the name line changes its size with the language; the effect and description lines
        // keep the scene's size in all three.
        EXPECT_EQ(view->effect->fontSize, 11);
        EXPECT_EQ(view->info->fontSize, 11);
    }
}

// Cards 0, 1, 3 and 4 add shells; all others a percentage.
TEST_F(CardViewTest, ShellCardsShowAWholeNumberAndTheOthersAPercentage) {
    // `lv` is the card level and names the column directly: card 1 at level 5 reads level_5, which
    // holds 10, and is shown as "+10" without a percent sign. Card 8 at level 3 reads 15 and is
    // shown as "+15%".
    const struct {
        int card, lv;
        const char* effect;
    } cases[] = {
        {0, 1, "Tank magazine +1"},           {1, 5, "Gunship magazine +10"},
        {3, 3, "Tank magazine extension +3"}, {4, 2, "Gunship magazine extension +4"},
        {2, 1, "Tank reload speed +5%"},      {5, 4, "Tank reload boost +20%"},
        {8, 3, "Tank fire rate +15%"},        {15, 5, "Diamond payout boost +100%"},
    };
    for (const auto& c : cases) {
        Show(c.card, c.lv);
        EXPECT_EQ(view->effect->text, c.effect) << "card " << c.card << " level " << c.lv;
    }
}

TEST_F(CardViewTest, ALevelWithoutAColumnKeepsTheLastValueAndShowsTheBossPicture) {
    // This first opening leaves "15" in the view's value string, which the second opening then
    // relies on.
    Show(8, 3);
    EXPECT_EQ(view->cardIdexString, "15");
    EXPECT_EQ(view->cardImg->sprite->name, "boss8");
    // The table ends at level_5, so level 6 finds no column and the 15 read for card 8 stays, now
    // under card 2's effect text. The name, the level number and the picture do not depend on that
    // column and follow the new card.
    Show(2, 6);
    EXPECT_EQ(view->cardIdexString, "15");
    EXPECT_EQ(view->effect->text, "Tank reload speed +15%");
    EXPECT_EQ(view->name->text, "Lv.6 Mother Pod memory");
    EXPECT_EQ(view->cardImg->sprite->name, "boss2");
}

// The draw activates the view before the level rises: it shows the fought level, which
// is the card's new level.
TEST_F(CardViewTest, AWonDrawShowsTheCardAtItsNewLevel) {
    // Stored level 2 is card level 1. The win raises the stored level to 3, which is card level 2,
    // the same number as the fought level given to SetState. That is why the view can open before
    // the upgrade and still print the right level.
    Own(0, 2);
    boss->SetState(0, 2);
    RewordControl::Instance()->CheckReword();
    ASSERT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(boss->bossLv[0], 3);
    EXPECT_EQ(view->name->text, "Lv.2 Blob King memory");
    EXPECT_EQ(view->effect->text, "Tank magazine +2");
}

TEST_F(CardViewTest, TheListOffersOwnedCardsWithTheirLevelAndHidesTheOthers) {
    Own(3, 3);
    Own(9, 6);
    list->gameObject().SetActive(true);
    EXPECT_EQ(list->cardLength, kCards);
    for (int i = 0; i < kCards; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const bool owned = i == 3 || i == 9;
        EXPECT_EQ(list->card[size_t(i)]->interactable(), owned);
        // Pictures are hidden through their alpha: White(0) is fully transparent, while the object
        // itself stays active.
        EXPECT_EQ(list->img[size_t(i)]->color, engine::Color::White(owned ? 1.f : 0.f));
        EXPECT_EQ(list->cardState[size_t(i)], owned ? 1 : 0);
        if (!owned) {
            EXPECT_EQ(list->lv[size_t(i)]->text, "-");
        }
    }
    // The label prints the stored level minus one: 3 becomes LV.2, and 6 becomes LV.5, the last
    // column of the table.
    EXPECT_EQ(list->lv[3]->text, "LV.2");
    EXPECT_EQ(list->lv[9]->text, "LV.5");

    // A card won meanwhile shows at the next opening.
    Own(0, 2);
    // The list reads the records when it opens, so a change made while it is open needs a close
    // and a reopening to appear.
    list->gameObject().SetActive(false);
    list->gameObject().SetActive(true);
    EXPECT_TRUE(list->card[0]->interactable());
    EXPECT_EQ(list->lv[0]->text, "LV.1");
}

// The real scene: the reward panel's buttons and the card list's entries as wired there.
class CardSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // The saved tank level is read while the scene loads, so it has to be in the store before
        // that.
        world.store().SetInt("lv_tank", 130);
        world.LoadRealGameScene();
        boss = BossButtonControll::Instance();
        ASSERT_NE(boss, nullptr);
    }
    bool Press(const std::string& name) {
        // Find returns active objects only. The result is therefore false for a hidden button, for
        // an object without a Button and for a button that refuses the press, and tests use that
        // false as proof that something cannot be pressed.
        engine::GameObject* o = world.engine().Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Press();
    }
    bool Shown(const std::string& name) { return world.engine().Find(name) != nullptr; }
    // Also reads labels that are hidden at the moment. The name must exist and carry a Text, since
    // nothing is checked on the way.
    std::string Text(const std::string& name) {
        return world.engine().FindIncludingInactive(name)->GetComponent<engine::Text>()->text;
    }
    engine::ScreenRect Rect(const std::string& name) {
        return world.engine().FindIncludingInactive(name)->GetComponent<engine::RectTransform>()->screenRect();
    }
    // y is the upper edge and grows downwards, so y plus the height is the lower edge and a
    // smaller value lies higher on the screen.
    float Top(const std::string& name) { return Rect(name).y; }
    float Height(const std::string& name) { return Rect(name).h; }
    GameTestScene world;
    BossButtonControll* boss = nullptr;
};

TEST_F(CardSceneTest, AWonDrawShowsTheCardAndEndsTheDrawingUntilThePanelCloses) {
    // Records the fought boss and level as a victory does; the draw takes the card to raise and
    // the threshold from them.
    boss->SetState(1, 1);
    boss->_rewordUI->SetActive(true);
    RewordControl::Instance()->CardRate = {99, 99, 99, 99, 99};
    ASSERT_TRUE(Shown("RewardDrawButton"));
    ASSERT_TRUE(Press("RewardDrawButton"));
    EXPECT_TRUE(Shown("RewardCard"));
    EXPECT_EQ(world.engine().Find("RewardCardName")->GetComponent<engine::Text>()->text, "Lv.1 Gearlord memory");
    EXPECT_EQ(boss->bossLv[1], 2);
    for (const char* button : {"RewardDrawButton", "RewardDia100Button", "RewardDia200Button", "RewardAdButton"})
        EXPECT_FALSE(Shown(button)) << button;
    ASSERT_TRUE(Press("RewardCloseButton"));
    EXPECT_FALSE(boss->_rewordUI->activeSelf());
    // The card's own flag is asked, because Shown would also be false just because the panel
    // around it is closed. The card must be put away itself, or it would be there again at the
    // next opening.
    EXPECT_FALSE(world.engine().FindIncludingInactive("RewardCard")->activeSelf());
}

TEST_F(CardSceneTest, ALostDrawOffersTheDiamondsOnce) {
    boss->SetState(1, 1);
    boss->_rewordUI->SetActive(true);
    // The lowest draw is 0, so a threshold of -1 loses every time.
    RewordControl::Instance()->CardRate = {-1, -1, -1, -1, -1};
    const int64_t before = world.gm()._dia;
    ASSERT_TRUE(Press("RewardDrawButton"));
    EXPECT_FALSE(Shown("RewardCard"));
    ASSERT_TRUE(Press("RewardDiaTakeButton"));
    EXPECT_EQ(world.gm()._dia, before + 100);
    // Taking the diamonds closes their panel, and with it the button, so the 100 cannot be taken a
    // second time for the same draw.
    EXPECT_FALSE(Shown("RewardDiaPanel"));
    EXPECT_EQ(boss->bossLv[1], 1);
}

// The panel is never half empty: a face-down card waits where the card will show, and
// the card won moves to the middle once no draw button is left. The diamond buttons say
// "Draw for" until a draw was made, "Draw again" after.
TEST_F(CardSceneTest, ThePanelShowsWhatIsDrawnWhereNoHalfStandsEmpty) {
    boss->SetState(1, 1);
    // The diamond buttons are judged when the panel opens, so the diamonds have to be there before
    // it. Without at least 100 the press on RewardDia100Button further down would be refused.
    world.gm().ChangeResourceVolue(GameManager::ResourceType::Dia, 300);
    boss->_rewordUI->SetActive(true);
    world.Frames(1);
    EXPECT_TRUE(Shown("RewardCardWaiting"));
    EXPECT_EQ(Text("RewardDia100ButtonText"), "Draw for 100");
    EXPECT_EQ(Text("RewardDia200ButtonText"), "Draw for 200");

    // A lost draw comes first because it keeps the diamond buttons: the changed caption can be
    // read and the next draw can be paid for. A win would hide them.
    RewordControl::Instance()->CardRate = {-1, -1, -1, -1, -1};
    ASSERT_TRUE(Press("RewardDrawButton"));
    world.Frames(1);
    EXPECT_FALSE(Shown("RewardCardWaiting"));
    EXPECT_EQ(Text("RewardDia100ButtonText"), "100 Draw again");
    const float top = Top("RewardDiaPanel");
    // The lower edge of the diamond panel must lie above the upper edge of the button, so the two
    // do not overlap.
    EXPECT_LT(top + Height("RewardDiaPanel"), Top("RewardDia100Button")) << "the consolation sits above the buttons";

    RewordControl::Instance()->CardRate = {99, 99, 99, 99, 99};
    ASSERT_TRUE(Press("RewardDia100Button"));
    world.Frames(1);
    ASSERT_TRUE(Shown("RewardCard"));
    const engine::ScreenRect card = Rect("RewardCard"), panel = Rect("RewardPanelPanel");
    // `above` is the gap from the panel's top to the card, `below` the gap from the card to the
    // panel's bottom. After taking off 110 at the top and 104 at the bottom, the two remainders
    // may differ by up to 2: gaps of 210 and 204 would leave 100 on both sides.
    const float above = card.y - panel.y, below = panel.y + panel.h - (card.y + card.h);
    EXPECT_NEAR(above - 110, below - 104, 2) << "the card stands in the middle of the free space";

    // The next victory's panel starts over with "Draw for".
    ASSERT_TRUE(Press("RewardCloseButton"));
    boss->_rewordUI->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(Text("RewardDia100ButtonText"), "Draw for 100");
}

// OK with the free draw unused asks first; Back keeps the panel, Leave gives the draw
// up. After a draw OK leaves at once.
TEST_F(CardSceneTest, LeavingBeforeTheFreeDrawAsksFirst) {
    boss->SetState(1, 1);
    boss->_rewordUI->SetActive(true);
    // The first press on the close button only brings up the question; the panel must still be
    // active behind it.
    ASSERT_TRUE(Press("RewardCloseButton"));
    EXPECT_TRUE(boss->_rewordUI->activeSelf());
    ASSERT_TRUE(Shown("RewardLeaveConfirm"));
    EXPECT_EQ(Text("RewardLeaveText"), "Leave without drawing?");
    ASSERT_TRUE(Press("RewardStayButton"));
    EXPECT_FALSE(Shown("RewardLeaveConfirm"));
    EXPECT_TRUE(boss->_rewordUI->activeSelf());

    // Staying does not use up the question: the draw is still unused, so closing asks again.
    ASSERT_TRUE(Press("RewardCloseButton"));
    ASSERT_TRUE(Press("RewardLeaveButton"));
    EXPECT_FALSE(Shown("RewardLeaveConfirm"));
    EXPECT_FALSE(boss->_rewordUI->activeSelf());
    EXPECT_EQ(boss->bossLv[1], 1) << "the draw was given up";

    boss->_rewordUI->SetActive(true);
    // A losing threshold on purpose: a lost draw also counts as the free draw used, so the close
    // button no longer asks.
    RewordControl::Instance()->CardRate = {-1, -1, -1, -1, -1};
    ASSERT_TRUE(Press("RewardDrawButton"));
    ASSERT_TRUE(Press("RewardCloseButton"));
    EXPECT_FALSE(Shown("RewardLeaveConfirm"));
    EXPECT_FALSE(boss->_rewordUI->activeSelf());
}

TEST_F(CardSceneTest, AnOwnedCardOfTheListOpensItsView) {
    boss->UnlockCard(5);
    boss->CardUpgrade(5);
    boss->CardUpgrade(5);  // stored 3 (from 1): card level 2
    // Opened only after the upgrades, because the list reads ownership and levels at that moment.
    world.engine().FindIncludingInactive("CardListPopup")->SetActive(true);
    EXPECT_FALSE(Press("CardEntry4Button"));  // not owned
    EXPECT_EQ(world.engine().Find("CardEntry5Level")->GetComponent<engine::Text>()->text, "LV.2");
    ASSERT_TRUE(Press("CardEntry5Button"));
    ASSERT_TRUE(Shown("CardPanel"));
    // Card level 2 reaches the view through the list entry, so the effect comes from the level_2
    // column, 10 for this card.
    EXPECT_EQ(world.engine().Find("CardPanelViewEffect")->GetComponent<engine::Text>()->text, "Tank reload boost +10%");
    ASSERT_TRUE(Press("CardPanelCloseButton"));
    EXPECT_FALSE(Shown("CardPanel"));
}

// Cards not held show their lock; the line under the grid sums the held bonuses by the
// pair rule: card 11 alone counts, cards 8 and 11 add up, a count has no percent sign.
TEST_F(CardSceneTest, TheListMarksCardsNotHeldAndSumsTheBonusesHeld) {
    engine::GameObject* popup = world.engine().FindIncludingInactive("CardListPopup");
    // Find sees active objects only, so this may be called only while the popup is open.
    auto text = [&] { return world.engine().Find("CardListBonusText")->GetComponent<engine::Text>()->text; };
    popup->SetActive(true);
    EXPECT_EQ(text(), "No card bonuses held yet.");
    // The steps build on each other. Card 11 at stored 2 gives 5; card 8 at stored 3 adds 10,
    // which makes 15; card 0 at stored 3 then adds its own entry of +2 in front, and the fire rate
    // stays at 15.
    const struct {
        int card, stored;
        const char* shown;
    } steps[] = {{11, 2, "Bonuses held: Tank fire rate +5%"},
                 {8, 3, "Bonuses held: Tank fire rate +15%"},
                 {0, 3, "Bonuses held: Tank magazine +2   Tank fire rate +15%"}};
    for (const auto& step : steps) {
        boss->UnlockCard(step.card);
        // Unlocking leaves the stored level at 1, so reaching `stored` takes one upgrade fewer
        // than its number: two for 3.
        for (int lv = 1; lv < step.stored; ++lv) boss->CardUpgrade(step.card);
        popup->SetActive(false);
        popup->SetActive(true);
        EXPECT_EQ(text(), step.shown);
        EXPECT_FALSE(
            world.engine().FindIncludingInactive("CardEntry" + std::to_string(step.card) + "Lock")->activeSelf());
    }
    // Card 1 was not unlocked in any step, so its lock must have stayed through all the
    // reopenings.
    EXPECT_TRUE(world.engine().FindIncludingInactive("CardEntry1Lock")->activeSelf());
}

}  // namespace
