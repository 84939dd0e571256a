// The feedback objects: the magazine icons, the floating number, pickup amounts with
// cards, timed lives and explosion sizes and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/DamageControll.h"
#include "game/combat/ExplosionControll.h"
#include "game/combat/MagazineControll.h"
#include "game/combat/ObjDestroyer.h"
#include "game/core/GameManager.h"
#include "game/core/SoundPlayer.h"
#include "tests/game/GameTestScene.h"
#include "tests/game/combat/CombatRig.h"

namespace {

using combattest::Clip;
using gametest::GameTestScene;

// The game scene on a first run (its own sound players included) with one object of the
// test's own, built by `fill` and left inactive.
class FeedbackTest : public testing::Test {
protected:
    engine::GameObject& Load(const std::function<void(engine::GameObject&)>& fill) {
        // The function stays in world.options after Load() returns, so it holds its own copy of
        // `fill` instead of a reference to the parameter.
        world.options.addObjects = [this, fill](engine::Scene& scene) {
            object = &scene.CreateObject("Subject");
            // Switched off before `fill` adds components, so the first activation is the one the
            // test makes itself, after it has set the fields.
            object->SetActive(false);
            fill(*object);
        };
        world.Load();
        world.Frames(1);
        return *object;
    }
    GameTestScene world;
    engine::GameObject* object = nullptr;
};

TEST(MagazineIcons, ShowExactlyTheIconsBelowTheCount) {
    GameTestScene world;
    MagazineControll* magazine = nullptr;
    world.options.addObjects = [&](engine::Scene& scene) {
        magazine = &scene.CreateObject("Magazine").AddComponent<MagazineControll>();
        for (int i = 0; i < 5; ++i) magazine->_bullet.push_back(&scene.CreateObject("Icon" + std::to_string(i)));
    };
    world.Load();
    // The map runs in key order: -1, 0, 3, 5, 9. The first count must therefore hide all the icons
    // and the later ones bring them back. -1 is what a two-shell shot leaves from one shell, and 9
    // is more than the five icons there are.
    const std::map<int, std::string> cases = {{3, "11100"}, {0, "00000"}, {-1, "00000"}, {5, "11111"}, {9, "11111"}};
    for (const auto& [count, shown] : cases) {
        magazine->BulletControll(count);
        std::string icons;
        for (auto* icon : magazine->_bullet) icons += icon->activeSelf() ? '1' : '0';
        EXPECT_EQ(icons, shown) << "count " << count;
    }
}

TEST_F(FeedbackTest, TheNumberShowsPlainDigitsAndFadesAfterItsDelay) {
    DamageControll* number = nullptr;
    engine::GameObject& o = Load([&](engine::GameObject& g) {
        number = &g.AddComponent<DamageControll>();
        number->_coinText = &g.AddComponent<engine::Text>();
        number->_speed = 1;
        number->_timerTime = 0.5f;
    });
    // The text is written on activation, so each value is set while the object is off, and the
    // object is switched off again for the next one.
    for (const auto& [coin, text] : std::map<int, std::string>{{0, "0"}, {123456, "123456"}, {-5, "-5"}}) {
        number->_coin = coin;
        o.SetActive(true);
        EXPECT_EQ(number->_coinText->text, text);
        o.SetActive(false);
    }
    // Alpha and scale are spoiled on purpose while the object is off, as a previous use could
    // leave them; activation has to put both back to 1.
    number->_coin = 7;
    number->_coinText->color.a = 0.2f;
    o.transform().localScale = {3, 3, 1};
    o.SetActive(true);
    EXPECT_EQ(number->_coinText->color.a, 1);
    EXPECT_EQ(o.transform().localScale.x, 1);
    world.RunSeconds(0.45);
    EXPECT_EQ(number->_coinText->color.a, 1);
    world.RunSeconds(0.25);  // about 0.2 s of fading at 1.5 per second
    // After about 0.7 s the delay of 0.5 s has passed and 0.2 s of fading takes 0.3 off, leaving
    // about 0.7. The formula reads the number's own clock, so frame rounding hardly matters, and
    // 0.04 allows for more than one frame of fading (1.5 / 60 = 0.025).
    EXPECT_NEAR(number->_coinText->color.a, 1 - 1.5f * (number->_time - 0.5f), 0.04f);
    // Needed beside the formula: a clock stuck at 0.5 with alpha still 1 would satisfy that one.
    EXPECT_LT(number->_coinText->color.a, 0.75f);
    // A full fade takes 1 / 1.5, about 0.67 s, so it is over well within this second, and an exact
    // 0 shows that alpha does not run below zero.
    world.RunSeconds(1);
    EXPECT_EQ(number->_coinText->color.a, 0);  // stays faded
}

// Invader level 1 pays a coin base of 100 and a diamond base of 20; the payout cards are
// 12 and 14 (coins) and 13 and 15 (diamonds), index_card one higher.
const char* const kDummy =
    "level,name,info,price,maxcnt_coin,maxcnt_dia,maxcnt_box,maxhp,name_en,name_jp,info_en,info_jp\n"
    "1,a,b,0,100,20,1,31,a,a,b,b\n"
    "2,a,b,4,200,40,1,36,a,a,b,b\n";
// The level columns hold percentages of the base: card 12 reads row 13, and its level_1 value of
// 10 turns 100 coins into 110.
const char* const kCards =
    "index_card,info,info_en,info_jp,level_1,level_2,level_3,level_4,level_5\n"
    "13,c,c,c,10,20,30,40,50\n"
    "14,d,d,d,25,40,60,80,100\n"
    "15,c,c,c,5,10,15,20,25\n"
    "16,d,d,d,50,40,60,80,100\n";

TEST_F(FeedbackTest, APickupShowsWhatItsBoxPaidWithTheCardsAndLivesItsTime) {
    world.options.tableTexts = {{"DummyTable", kDummy}, {"CardTable", kCards}};
    ObjDestroyer* life = nullptr;
    engine::GameObject& o = Load([&](engine::GameObject& g) {
        life = &g.AddComponent<ObjDestroyer>();
        life->_text = &g.AddComponent<engine::Text>();
        life->_time = 0.5f;
    });
    BossButtonControll& boss = *BossButtonControll::Instance();
    auto own = [&](int card) {
        // The stored level is one above the column it selects, so 2 reads level_1.
        boss.cardState[size_t(card)] = 1;
        boss.bossLv[size_t(card)] = 2;  // card level 1
    };
    struct Case {
        ObjDestroyer::ObjType type;
        std::vector<int> cards;
        int shown;
    };
    // Percentages of several cards are added before they are applied. Cards 13 and 15 give 25 + 50
    // = 75 % of 20, so 20 + 15 = 35; applying them one after the other would give 37.5.
    const Case cases[] = {
        {ObjDestroyer::ObjType::Coin, {}, 100},       {ObjDestroyer::ObjType::Coin, {12}, 110},
        {ObjDestroyer::ObjType::Coin, {12, 14}, 115}, {ObjDestroyer::ObjType::Coin, {14}, 105},
        {ObjDestroyer::ObjType::Dia, {13}, 25},       {ObjDestroyer::ObjType::Dia, {13, 15}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards.size()) + " cards, shown " + std::to_string(c.shown));
        // Ownership and levels are cleared for every case, or the cards of the case before would
        // still count.
        std::fill(boss.cardState.begin(), boss.cardState.end(), 0);
        std::fill(boss.bossLv.begin(), boss.bossLv.end(), 1);
        for (int card : c.cards) own(card);
        life->_objType = c.type;
        o.SetActive(true);
        EXPECT_EQ(life->_cost, c.shown);
        EXPECT_EQ(life->_text->text, std::to_string(c.shown));
        o.SetActive(false);
    }

    // Reused after its lifetime: the amount follows the target level saved meanwhile.
    std::fill(boss.cardState.begin(), boss.cardState.end(), 0);
    // The last case left the type at diamonds, so it goes back to coins before the reuse.
    life->_objType = ObjDestroyer::ObjType::Coin;
    o.SetActive(true);
    world.RunSeconds(0.4);
    EXPECT_TRUE(o.activeSelf());
    world.RunSeconds(0.15);
    EXPECT_FALSE(o.activeSelf());
    // The stored level and the manager's live one are raised together to keep them in step; row 2
    // has a coin base of 200, and no card is owned any more.
    world.store().SetInt("lv_dummy", 2);
    world.gm()._lvDummy = 2;
    o.SetActive(true);
    EXPECT_EQ(life->_text->text, "200");
}

TEST_F(FeedbackTest, AReusedObjectForgetsItsPreviousLifetime) {
    ObjDestroyer* life = nullptr;
    engine::GameObject& o = Load([&](engine::GameObject& g) {
        life = &g.AddComponent<ObjDestroyer>();
        life->_time = 0.5f;
    });
    o.SetActive(true);
    world.RunSeconds(0.3);
    o.SetActive(false);  // handed back early, then out again
    o.SetActive(true);
    // The first activation would end at 0.5 s and the second, begun at 0.3 s, at 0.8 s. This check
    // falls at 0.6 s, between the two, and the last one at 0.85 s, after both.
    world.RunSeconds(0.3);
    EXPECT_TRUE(o.activeSelf());  // the first activation's end was cancelled
    world.RunSeconds(0.25);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(FeedbackTest, AnExplosionIsLargerInBurstModeAndSoundsOneOfThreeClips) {
    ExplosionControll* bang = nullptr;
    engine::GameObject& o = Load([&](engine::GameObject& g) {
        g.AddComponent<ObjDestroyer>()._objType = ObjDestroyer::ObjType::Explosion;
        bang = &g.AddComponent<ExplosionControll>();
        bang->_audio = &g.AddComponent<engine::AudioSource>();
        bang->_clip = {Clip("boom0"), Clip("boom1"), Clip("boom2")};
    });
    world.gm()._isBurstMode = false;
    o.SetActive(true);
    EXPECT_EQ(o.transform().localScale.x, 2);
    o.SetActive(false);
    world.gm()._isBurstMode = true;
    o.SetActive(true);
    EXPECT_EQ(o.transform().localScale.x, 2.5f);
    EXPECT_EQ(o.transform().localScale.z, 1);
    o.SetActive(false);

    // Drops what the scene and the two activations above have played. No frame runs in the loop
    // below, so the log then holds one entry per activation.
    world.audio().ClearLog();
    for (int i = 0; i < 400; ++i) {
        o.SetActive(true);
        o.SetActive(false);
    }
    std::map<std::string, int> heard;
    for (const std::string& name : world.audio().playLog()) ++heard[name];
    // Comes before the lookups by name, because operator[] would add a missing clip to the map and
    // so change its size.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard["boom0"] + heard["boom1"] + heard["boom2"], 400);
    // 400 draws should give about 200 of boom2 and 100 of each other clip, a gap near 100. Asking
    // for more than 40 leaves room for chance, while an even split of about 133 each would
    // normally fail.
    EXPECT_GT(heard["boom2"], heard["boom0"] + 40);  // half of the time against a quarter
    EXPECT_GT(heard["boom2"], heard["boom1"] + 40);
}

TEST_F(FeedbackTest, AnExplosionIsSilentWhileEffectsAreOff) {
    ExplosionControll* bang = nullptr;
    engine::GameObject& o = Load([&](engine::GameObject& g) {
        bang = &g.AddComponent<ExplosionControll>();
        bang->_audio = &g.AddComponent<engine::AudioSource>();
        bang->_clip = {Clip("boom0"), Clip("boom1"), Clip("boom2")};
    });
    // Set after Load(), since the sound player belongs to the loaded scene.
    SoundPlayer::Instance()->_isSoundMute = true;
    world.audio().ClearLog();
    o.SetActive(true);
    EXPECT_TRUE(world.audio().playLog().empty());
}

}  // namespace
