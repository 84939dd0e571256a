// Boxes: placing and depth, the kind draw, the random-box wait and its video condition,
// ageing (collider delay, auto-collection, fade, lifetime), drift, payout with the card
// pair rule in single precision, collection, the offer's prize line and its two choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/AdsCoinBoostControll.h"
#include "game/boxes/BoxController.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/boxes/RandomPopUp.h"
#include "game/combat/TankControll.h"
#include "game/core/GameManager.h"
#include "game/core/NewObjectPoolerScript.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using Type = BoxController::BoxType;

// Invader levels: 1 pays 100 coins / 50 diamonds, 2 pays 101 / 3.
const char* const kDummyTable =
    "level,name,info,price,maxcnt_coin,maxcnt_dia,maxcnt_box,maxhp,name_en,name_jp,info_en,info_jp\n"
    "1,A,a,0,100,50,3,30,A,A,a,a\n"
    "2,B,b,10,101,3,3,40,B,B,b,b\n"
    "3,C,c,20,102,4,3,50,C,C,c,c\n";

// Sixteen cards with no bonus, except the payout cards:
// card 12 (coins, first): +10, +15, +29, +1 at levels 1 to 4; card 13 (diamonds, first): +10;
// card 14 (coins, second): +5; card 15 (diamonds, second): +5.
std::string CardTableText() {
    std::string text = "index_card,info,info_en,info_jp,level_1,level_2,level_3,level_4,level_5\n";
    for (int card = 0; card < 16; ++card) {
        // The index_card column counts from 1 while the tests count cards from 0, so card 12 is
        // written as row 13. The column level_1 belongs to a stored bossLv of 2: the payout cases
        // give card 12 a bossLv of 2 for +10, 3 for +15, 4 for +29 and 5 for +1.
        std::string levels = "0,0,0,0,0";
        if (card == 12) levels = "10,15,29,1,0";
        if (card == 13) levels = "10,0,0,0,0";
        if (card == 14 || card == 15) levels = "5,0,0,0,0";
        text += std::to_string(card + 1) + ",c,c,c," + levels + "\n";
    }
    return text;
}

// Each test gets its own scene, so a test may change pools, timers or services without putting
// them back for the next one. The helpers go through the spawner instead of building boxes by
// hand, so that price, depth and destination are set the way the game sets them.
class BoxTest : public testing::Test {
protected:
    // The box corner of the game scene as the app builds it, the tank holding its fire.
    void SetUp() override {
        // The table texts have to be in place before the scene loads, because loading already runs
        // the first frame and with it every Start.
        world.options.tableTexts = {{"DummyTable", kDummyTable}, {"CardTable", CardTableText()}};
        world.LoadRealGameScene();  // and its first frame: every Start, the spawner's included
        world.tank()->_holdFire = true;
        boss = BossButtonControll::Instance();
        ads = AdsHelper::Instance();
        rewardAds = RewardAdManager::Instance();
        spawner = BoxSpawnner::Instance();
        coinPickups = world.engine().FindIncludingInactive("CoinPool")->GetComponent<NewObjectPoolerScript>();
        diaPickups = world.engine().FindIncludingInactive("DiaPool")->GetComponent<NewObjectPoolerScript>();
        // The offer is closed until a random box is tapped, so the lookup has to cover inactive
        // objects.
        offer = world.engine().FindIncludingInactive("RandomBoxPopup");
        offerChoices = offer->GetComponent<AdsCoinBoostControll>();
        prizeLabel = offer->GetComponent<RandomPopUp>()->_cost;
        start = spawner->_startPos;
        spawnPos = spawner->spawnPos;
        SetLevel(1);
    }

    // The level in the save and in play, as an upgrade leaves them.
    void SetLevel(int level) {
        // Both places are written so that the result does not depend on which of them the reader
        // of the level uses.
        world.store().SetInt("lv_dummy", level);
        world.gm()._lvDummy = level;
    }

    // Cards as (index, stored bossLv); `owned` lists the cards whose cardState is 1.
    void SetCards(const std::vector<std::pair<int, int>>& levels, const std::vector<int>& owned) {
        // Every card first goes back to level 1 and not owned, so no bonus is left over from an
        // earlier case. Level 1 adds nothing, even where the pair rule looks the card up.
        std::fill(boss->bossLv.begin(), boss->bossLv.end(), 1);
        std::fill(boss->cardState.begin(), boss->cardState.end(), 0);
        for (auto [card, lv] : levels) boss->bossLv[size_t(card)] = lv;
        for (int card : owned) boss->cardState[size_t(card)] = 1;
    }

    // SpawnNew takes this list before and after a spawn, so a pooled copy that was switched off in
    // between counts as new when it comes back.
    std::vector<BoxController*> ActiveBoxes() {
        std::vector<BoxController*> out;
        for (auto* o : world.engine().FindGameObjectsWithTag("box")) out.push_back(o->GetComponent<BoxController>());
        return out;
    }

    // Runs SpawnBox and returns the boxes it activated, in placing order.
    std::vector<BoxController*> SpawnNew(int count) {
        const std::vector<BoxController*> before = ActiveBoxes();
        spawner->SpawnBox(count);
        std::vector<BoxController*> added;
        for (auto* b : ActiveBoxes())
            if (std::find(before.begin(), before.end(), b) == before.end()) added.push_back(b);
        // The order comes from depth alone, so it holds only while the depth does not wrap within
        // one call: after a wrap from about -5 to -1 the later box would sort first.
        std::sort(added.begin(), added.end(), [](auto* a, auto* b) {
            return a->transform().position().z > b->transform().position().z;  // placed earlier = less deep
        });
        return added;
    }

    // One box of the given kind through the spawner.
    BoxController& Spawn(Type type) {
        // A random box needs both the raised flag and a ready video. The count of 0 keeps other
        // boxes out, and the video is withdrawn afterwards so that later spawns do not depend on
        // it. The spawner lowers the flag itself when it places the box.
        if (type == Type::Random) {
            spawner->_isCanSpawnRandBox = true;
            ads->videoReady = true;
            std::vector<BoxController*> added = SpawnNew(0);
            ads->videoReady = false;
            // An ASSERT cannot be used in a function that returns a value, so at(0) is what stops
            // the test, by throwing, when no box came out.
            EXPECT_EQ(added.size(), 1u);
            return *added.at(0);
        }
        // The kind is drawn at random, so both pool pointers are aimed at the wanted pool for one
        // call: whatever the draw, the box comes from there. They must be restored, or every later
        // spawn would give the same kind.
        NewObjectPoolerScript* coins = spawner->_coinBoxPool;
        NewObjectPoolerScript* dias = spawner->_diaBoxPool;
        NewObjectPoolerScript* only = type == Type::Coin ? coins : dias;
        spawner->_coinBoxPool = spawner->_diaBoxPool = only;
        std::vector<BoxController*> added = SpawnNew(1);
        spawner->_coinBoxPool = coins;
        spawner->_diaBoxPool = dias;
        EXPECT_EQ(added.size(), 1u);
        return *added.at(0);
    }

    // Any kind other than Dia reads the coins, the random box included.
    int64_t Held(Type type) { return type == Type::Dia ? world.gm()._dia : world.gm()._coin; }

    bool Hit(const BoxController& box) {
        const engine::Vec3 p = box.transform().position();
        // Other colliders may lie under the same point, so the whole list is searched for the one
        // that belongs to this box.
        for (auto* c : engine::Physics2D::OverlapPointAll(world.engine(), {p.x, p.y}))
            if (&c->gameObject() == &box.gameObject()) return true;
        return false;
    }

    // The raw pointers below refer to objects inside this scene. SetUp fills them in after
    // loading, and they are of no use once the scene is gone.
    GameTestScene world;
    BossButtonControll* boss = nullptr;
    AdsHelper* ads = nullptr;
    RewardAdManager* rewardAds = nullptr;
    NewObjectPoolerScript* coinPickups = nullptr;
    NewObjectPoolerScript* diaPickups = nullptr;
    engine::GameObject* offer = nullptr;
    engine::Text* prizeLabel = nullptr;
    AdsCoinBoostControll* offerChoices = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* spawnPos = nullptr;
    BoxSpawnner* spawner = nullptr;
};

TEST_F(BoxTest, PayoutFollowsThePairRuleInSinglePrecision) {
    struct Case {
        const char* what;
        Type type;
        int level;
        std::vector<std::pair<int, int>> cardLevels;
        std::vector<int> owned;
        int64_t cost;
    };
    // Owning the second card of a pair adds both cards' levels, while the first card alone adds
    // only its own and only when owned. With card 12 at +10 and card 14 at +5, owning both gives
    // 100 + 15 % = 115 and not 125, so card 12 is not counted twice.
    const Case cases[] = {
        {"no card", Type::Coin, 1, {}, {}, 100},
        {"cards 12 (+10) and 14 (+5)", Type::Coin, 1, {{12, 2}, {14, 2}}, {12, 14}, 115},
        {"card 12 at +15 on 101: 116.15 cut to 116", Type::Coin, 2, {{12, 3}}, {12}, 116},
        {"card 14 without card 12: card 12's lookup adds 0", Type::Coin, 1, {{14, 2}}, {14}, 105},
        {"card 14 owned adds card 12's level even when 12 is not owned", Type::Coin, 1, {{12, 2}, {14, 2}}, {14}, 115},
        {"card 12 with a level but not owned counts nothing alone", Type::Coin, 1, {{12, 2}}, {}, 100},
        {"+1 %: 0.01f x 100 rounds to 1 in floats (doubles would give 100)", Type::Coin, 1, {{12, 5}}, {12}, 101},
        {"+29 % on 100", Type::Coin, 1, {{12, 4}}, {12}, 129},
        {"diamonds, cards 13 and 15: 57.5 cut to 57", Type::Dia, 1, {{13, 2}, {15, 2}}, {13, 15}, 57},
        {"coin cards do not touch diamonds", Type::Dia, 1, {{12, 2}, {14, 2}}, {12, 14}, 50},
        {"a random box pays nothing itself", Type::Random, 1, {{12, 2}, {14, 2}}, {12, 14}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(c.level);
        SetCards(c.cardLevels, c.owned);
        // The price is worked out while the box is being placed, so level and cards have to be set
        // before this call.
        BoxController& box = Spawn(c.type);
        EXPECT_EQ(box._cost, c.cost);
        // Switching the box off directly, without Check, frees the copy and pays nothing.
        box.gameObject().SetActive(false);
    }
}

TEST_F(BoxTest, ACollectedBoxPaysOnceWhatItWasWorthWhenPlacedAndBurstsIntoAPickup) {
    struct Case {
        Type type;
        NewObjectPoolerScript* pickups;
        int64_t worth;
    };
    for (const Case& c : {Case{Type::Coin, coinPickups, 100}, Case{Type::Dia, diaPickups, 50}}) {
        SCOPED_TRACE(int(c.type));
        SetLevel(1);
        SetCards({}, {});
        BoxController& box = Spawn(c.type);
        // Half a second lets the box drift away from the start, yet stays below the age of one
        // second at which it would collect itself.
        world.RunSeconds(0.5);
        SetLevel(2);  // neither the level nor a new card changes a box already out
        // A box priced at collection would show up here: 101 coins with +29 % make 130 instead of
        // 100, and 3 diamonds with +10 % make 3 instead of 50.
        SetCards({{12, 4}, {13, 2}}, {12, 13});
        const int64_t before = Held(c.type);
        // Read before Check, to prove that the pickup appears where the box was and not at the
        // start or at the pool.
        const engine::Vec3 at = box.transform().position();

        box.Check();  // what the tank does for a box under a tap
        EXPECT_EQ(Held(c.type), before + c.worth);
        EXPECT_FALSE(box.gameObject().activeSelf());
        ASSERT_NE(box.obj, nullptr);
        EXPECT_TRUE(box.obj->activeSelf());
        // The parent tells which pool the pickup came from, so a coin box that burst into a
        // diamond would fail here.
        EXPECT_EQ(box.obj->parent(), &c.pickups->gameObject());
        EXPECT_EQ(box.obj->transform().position(), at);

        world.RunSeconds(2);  // past the auto-collection age: an inactive box cannot pay again
        EXPECT_EQ(Held(c.type), before + c.worth);
        box.obj->SetActive(false);
    }
}

TEST_F(BoxTest, UntouchedCoinAndDiaBoxesCollectThemselvesOnlyAfterOneSecond) {
    for (Type type : {Type::Coin, Type::Dia}) {
        SCOPED_TRACE(int(type));
        BoxController& box = Spawn(type);
        const int64_t before = Held(type);
        // Quarter seconds add up without rounding in binary floats, so the age is exactly 1 and
        // the strict limit is really tested. Steps of 1/60 could land on either side of it.
        world.Frames(4, 0.25f);  // age exactly 1: not yet
        EXPECT_TRUE(box.gameObject().activeSelf());
        EXPECT_EQ(Held(type), before);
        world.Frames(1, 0.25f);
        EXPECT_FALSE(box.gameObject().activeSelf());
        EXPECT_EQ(Held(type), before + box._cost);
        // With a price of 0 the payout check above would pass even if nothing had been paid.
        EXPECT_GT(box._cost, 0);
    }
}

TEST_F(BoxTest, AnEmptyPickupPoolSkipsThePickupButNotThePayout) {
    // With growth off and every copy already active, the pool has nothing left to hand out.
    diaPickups->willGrow = false;
    for (auto* copy : diaPickups->pooledObjects) copy->SetActive(true);
    BoxController& box = Spawn(Type::Dia);
    const int64_t before = world.gm()._dia;
    box.Check();
    EXPECT_EQ(world.gm()._dia, before + 50);
    EXPECT_EQ(box.obj, nullptr);
    EXPECT_FALSE(box.gameObject().activeSelf());
}

TEST_F(BoxTest, TapsMissABoxInItsFirstThreeTenthsOfASecondOnEveryPlacement) {
    // The second round reuses a copy whose collider was already on at the end of the first, so it
    // fails if the delay is not started afresh at each placement.
    for (int placement = 0; placement < 2; ++placement) {
        SCOPED_TRACE(placement);
        BoxController& box = Spawn(Type::Coin);
        EXPECT_FALSE(Hit(box));
        for (int frame = 1; frame <= 6; ++frame) {  // ages 0.0625 .. 0.375
            // Sixteenths of a second are exact in floats. The fourth frame gives age 0.25 and no
            // hit, the fifth 0.3125 and the first hit.
            world.Frames(1, 0.0625f);
            EXPECT_EQ(Hit(box), box._time > 0.3f) << "age " << box._time;
        }
        EXPECT_TRUE(Hit(box));
        box.Check();  // the same copy comes back for the next placement
    }
}

TEST_F(BoxTest, PlacesEachBoxAtTheStartAndAimsItAtAPointDrawnAroundSpawnPos) {
    const float markerDepth = spawnPos->transform().localPosition.z;
    const engine::Vec3 from = start->transform().position();
    ASSERT_LT(spawner->min, spawner->max);
    // The destination is random, so the bounds are checked over twenty draws.
    for (int i = 0; i < 20; ++i) {
        // Read before spawning, because placing a box moves posZ on to the depth of the next one.
        const float depth = spawner->posZ;
        BoxController& box = Spawn(Type::Random);
        // Each spawn moves the marker itself, so its position must be read after the spawn. The
        // bounds apply to the local position, while the box aims at the marker's world position.
        const engine::Vec3 local = spawnPos->transform().localPosition;
        EXPECT_GE(local.x, spawner->min);
        EXPECT_LE(local.x, spawner->max);
        EXPECT_GE(local.y, spawner->min * 0.3f);
        EXPECT_LE(local.y, spawner->max * 0.1f);
        EXPECT_EQ(local.z, markerDepth);  // the marker keeps its depth
        EXPECT_EQ(box._towardPos, spawnPos->transform().position());
        EXPECT_EQ(box.transform().position(), (engine::Vec3{from.x, from.y, depth}));
        EXPECT_FLOAT_EQ(box.transform().rotation(), start->transform().rotation());
        box.gameObject().SetActive(false);
    }
}

TEST_F(BoxTest, DepthStartsAtMinusOneStepsBackAndWrapsAfterAboutFortyBoxes) {
    EXPECT_EQ(spawner->posZ, -1.f);
    std::vector<float> depths;
    // No frame runs between the spawns, so all fifty boxes stay where they were placed and none
    // collects itself.
    for (int i = 0; i < 50; ++i) depths.push_back(Spawn(Type::Coin).transform().position().z);
    EXPECT_EQ(depths[0], -1.f);
    // The search starts at 1 because the first box is at -1 without any wrap.
    size_t wrap = 1;
    while (wrap < depths.size() && depths[wrap] != -1.f) ++wrap;
    // In exact numbers box 40 would lie at -5 and box 41 back at -1. Repeated float steps of 0.1
    // drift a little, so one box either way is accepted. A second wrap would come near box 82,
    // beyond the fifty placed here.
    EXPECT_GE(wrap, 40u);
    EXPECT_LE(wrap, 42u);
    for (size_t i = 1; i < depths.size(); ++i) {
        EXPECT_GE(depths[i], -5.f) << i;
        if (i != wrap) {
            EXPECT_NEAR(depths[i], depths[i - 1] - 0.1f, 1e-4f) << i;
        }
    }
}

TEST_F(BoxTest, OneBoxInElevenIsADiamondBoxDrawnFromTheEngineRandom) {
    auto kinds = [this] {
        // Seeding inside the lambda gives both runs the same starting state. Any extra draw from
        // this generator during a spawn would shift the whole sequence.
        world.engine().random().Seed(7);
        std::vector<Type> seen;
        std::set<int32_t> draws;
        for (int i = 0; i < 100; ++i) {
            // One box per call, because rnd keeps only the latest draw and could not be matched to
            // several boxes.
            std::vector<BoxController*> added = SpawnNew(1);
            EXPECT_EQ(added.size(), 1u);
            draws.insert(spawner->rnd);
            EXPECT_EQ(added.at(0)->_boxType, spawner->rnd == 0 ? Type::Dia : Type::Coin);
            seen.push_back(added.at(0)->_boxType);
        }
        // Eleven equally likely draws, 0 to 10: over 100 boxes each shows up (with this seed).
        EXPECT_EQ(draws, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // Clears the field so that the second run starts without active boxes, like the first.
        for (auto* b : ActiveBoxes()) b->gameObject().SetActive(false);
        return seen;
    };
    const std::vector<Type> first = kinds();
    // Both kinds must occur, otherwise the replay check below would only compare two uniform
    // lists.
    EXPECT_NE(std::count(first.begin(), first.end(), Type::Dia), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), Type::Coin), 0);
    EXPECT_EQ(kinds(), first);  // the same seed replays the same boxes
}

TEST_F(BoxTest, ACountOfZeroPlacesNoBoxButAPendingRandomBoxComesWithAReadyVideo) {
    const float wait = spawner->_rndBoxTimer;
    // The loading frame has already used up part of the wait, so _time is subtracted to stop 0.1
    // seconds short of the end.
    world.RunSeconds(wait - 0.1 - spawner->_time);
    EXPECT_FALSE(spawner->_isCanSpawnRandBox);
    EXPECT_TRUE(SpawnNew(0).empty());

    world.RunSeconds(0.2);  // the wait has passed
    EXPECT_TRUE(spawner->_isCanSpawnRandBox);
    // The timer returns to 0 when the flag goes up and stands still until the random box has been
    // placed.
    EXPECT_EQ(spawner->_time, 0.f);
    EXPECT_TRUE(world.Logged("I You can spawn radbox now!"));

    // No video on either service: nothing is placed, the flag stays and no new wait runs.
    EXPECT_TRUE(SpawnNew(0).empty());
    // A pending random box without a video does not hold back the ordinary boxes.
    EXPECT_EQ(SpawnNew(3).size(), 3u);
    // The message of the first wait is still in the log and would spoil the check that no second
    // one came.
    world.ClearLog();
    world.RunSeconds(2);
    EXPECT_TRUE(spawner->_isCanSpawnRandBox);
    EXPECT_EQ(spawner->_time, 0.f);
    EXPECT_FALSE(world.Logged("I You can spawn radbox now!"));
    EXPECT_FALSE(world.Logged("I Radbox spawned now!"));

    // The second service's video is enough; the random box comes before the count's boxes.
    ads->videoReady = true;
    std::vector<BoxController*> added = SpawnNew(0);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->_boxType, Type::Random);
    EXPECT_FALSE(spawner->_isCanSpawnRandBox);
    EXPECT_TRUE(world.Logged("I Radbox spawned now!"));
    EXPECT_TRUE(SpawnNew(0).empty());  // one random box per wait
    ads->videoReady = false;

    // The wait runs again; next time the first service's video is enough too.
    world.RunSeconds(wait + 0.1);
    EXPECT_TRUE(spawner->_isCanSpawnRandBox);
    rewardAds->videoReady = true;
    // The random box is not part of the count: 2 gives three boxes, and being placed first it is
    // the least deep and sorts to the front.
    added = SpawnNew(2);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0]->_boxType, Type::Random);
    EXPECT_NE(added[1]->_boxType, Type::Random);
    EXPECT_NE(added[2]->_boxType, Type::Random);
}

TEST_F(BoxTest, ARandomBoxIsNeverCollectedByItselfFadesFromSixSecondsAndLeavesUnpaid) {
    BoxController& box = Spawn(Type::Random);
    // The lifetime is set here so that the ages do not depend on the scene. Both limits are
    // strict: age 6 is frame 24 and still idle, frame 25 at 6.25 starts the fade, frame 28 at age
    // 7 keeps the box, frame 29 at 7.25 removes it.
    box._coolTime = 7;
    const int64_t coins = world.gm()._coin;
    world.Frames(24, 0.25f);  // age 6: not yet fading
    EXPECT_TRUE(box.gameObject().activeSelf());
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(box._anim->currentStateName(), "Box_Idle");
    world.Frames(1, 0.25f);
    EXPECT_EQ(box._anim->currentStateName(), "Box_Disapper");
    world.Frames(3, 0.25f);  // age 7: still there
    EXPECT_TRUE(box.gameObject().activeSelf());
    world.Frames(1, 0.25f);
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(world.gm()._coin, coins);
}

TEST_F(BoxTest, ABoxDriftsToItsDestinationAndNeverPastIt) {
    BoxController& box = Spawn(Type::Random);
    // The drift may take up to 600 frames, so the lifetime is raised to keep the box from
    // vanishing on the way.
    box._coolTime = 100;
    const engine::Vec3 target = box._towardPos;
    const engine::Vec3 from = box.transform().position();
    const engine::Vec3 way = target - from;
    float last = way.Length();
    ASSERT_GT(last, 1.f);
    // The frame limit lets a box that never arrives fail the check after the loop instead of
    // running for ever.
    for (int frame = 0; frame < 600 && !(box.transform().position() == target); ++frame) {
        world.Frames(1);
        const engine::Vec3 left = target - box.transform().position();
        EXPECT_LE(left.Length(), last);
        // The dot product with the original way turns negative once the box has passed the target,
        // and is 0 on arrival. The distance alone would not show a small overshoot.
        EXPECT_GE(left.x * way.x + left.y * way.y + left.z * way.z, 0.f);  // still on this side
        last = left.Length();
    }
    EXPECT_EQ(box.transform().position(), target);
    world.Frames(10);
    EXPECT_EQ(box.transform().position(), target);

    // A step longer than the way left lands on the destination exactly.
    BoxController& fast = Spawn(Type::Random);
    fast.speed = 1000;
    world.Frames(1, 1.f / 3);
    EXPECT_EQ(fast.transform().position(), fast._towardPos);
}

TEST_F(BoxTest, ATappedRandomBoxOpensTheOfferInThePlayersLanguage) {
    const int fontSize = prizeLabel->fontSize;  // the scene's, kept whatever the language
    struct Case {
        const char* language;
        int level;
        const char* line;
        int64_t coins;
    };
    // The prize is three times the level's coin amount, 3 x 100 = 300 and 3 x 101 = 303. With the
    // cards below counted in, level 1 would give 345. French has no line of its own and falls back
    // to English.
    const Case cases[] = {
        {"ko", 1, "코인 300 얻기", 300},  {"ja", 1, "コイン300を貰う", 300}, {"en", 1, "Earn 300 coins", 300},
        {"fr", 1, "Earn 300 coins", 300}, {"en", 2, "Earn 303 coins", 303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(c.level));
        world.system().SetLanguage(c.language);
        SetLevel(c.level);
        SetCards({{12, 2}, {14, 2}}, {12, 14});  // the prize has no card bonus
        BoxController& box = Spawn(Type::Random);
        const int64_t coins = world.gm()._coin;
        box.Check();
        EXPECT_FALSE(box.gameObject().activeSelf());
        ASSERT_TRUE(offer->activeSelf());
        EXPECT_EQ(world.gm()._coin, coins);  // opening the offer pays nothing
        EXPECT_EQ(prizeLabel->text, c.line);
        EXPECT_EQ(prizeLabel->fontSize, fontSize);
        EXPECT_EQ(offerChoices->_cost, c.coins);
        EXPECT_TRUE(world.gm()._isShopPopUp);

        offerChoices->EurnCoinForRanbox();
        EXPECT_EQ(world.gm()._coin, coins + c.coins);
        EXPECT_FALSE(world.gm()._isShopPopUp);
        // Closed by hand so that the next case proves its own tap opened the offer.
        offer->SetActive(false);
    }
}

TEST_F(BoxTest, ASavedLevelWithoutATableRowIsLoggedAndPaysNothing) {
    // The table has rows for levels 1 to 3 only.
    SetLevel(9);
    BoxController& box = Spawn(Type::Coin);
    EXPECT_EQ(box._cost, 0);
    EXPECT_TRUE(world.Logged("E DummyTable row 9 column maxcnt_coin: no such row"));

    // A known text shows that the label is left alone, not filled with a prize of 0.
    prizeLabel->text = "before";
    Spawn(Type::Random).Check();
    EXPECT_EQ(prizeLabel->text, "before");
    EXPECT_EQ(offerChoices->_cost, 0);
    EXPECT_TRUE(world.gm()._isShopPopUp);  // the offer still blocks the battlefield while open
}

TEST_F(BoxTest, TheOffersVideoGoesToAReadyServiceForTheCoinDoubling) {
    // Both services share one indicator object, so it lights up whichever of them is asked.
    engine::GameObject& loading = world.engine().activeScene()->CreateObject("Loading");
    loading.SetActive(false);
    ads->_loading = &loading;
    rewardAds->loading = &loading;
    struct Asked {
        // The field ads is the second service and rewardAds the first. This struct and the
        // arguments of ask both name the second one first.
        bool second, first;
    };
    auto ask = [&](bool secondReady, bool firstReady) {
        ads->videoReady = secondReady;
        rewardAds->videoReady = firstReady;
        // Everything is reset before each request: 0 stands for not asked, and 2 is the number
        // expected with this offer's request.
        ads->_AdType = 0;
        rewardAds->_rewardNo = 0;
        loading.SetActive(false);
        offerChoices->ShowAds();
        // No indicator before the choice: only the service that shows the video raises it.
        EXPECT_EQ(loading.activeSelf(), secondReady || firstReady);
        EXPECT_TRUE(ads->_AdType == 0 || ads->_AdType == 2);
        EXPECT_TRUE(rewardAds->_rewardNo == 0 || rewardAds->_rewardNo == 2);
        return Asked{ads->_AdType == 2, rewardAds->_rewardNo == 2};
    };
    Asked a = ask(true, false);
    EXPECT_TRUE(a.second && !a.first);
    a = ask(false, true);
    EXPECT_TRUE(!a.second && a.first);
    a = ask(false, false);
    EXPECT_TRUE(!a.second && !a.first);

    int second = 0, first = 0;
    for (int i = 0; i < 400; ++i) {
        a = ask(true, true);
        EXPECT_NE(a.second, a.first);
        second += a.second;
        first += a.first;
    }
    // If both services are equally likely, each gets about 200 of 400 requests with a standard
    // deviation of 10, so 150 leaves five deviations of room.
    EXPECT_GT(second, 150);
    EXPECT_GT(first, 150);
}

}  // namespace
