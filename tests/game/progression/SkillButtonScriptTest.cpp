// The skill buttons: buying levels with coins, starting a timed skill with diamonds, its
// countdown and its end, the burst switch, the gunship's picture steps and the level
// label in the three languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Resources.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TankControll.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/heli/HeliControll.h"
#include "game/progression/SkillButtonScript.h"
#include "tests/game/GameTestScene.h"

namespace {

using engine::GameObject;
using SkillType = SkillButtonScript::SkillType;

// One button of the game scene: the root with the script (hidden until the skill is
// bought; the burst button's from tank level 16) and its parts, found by name.
struct Skill {
    SkillButtonScript* script = nullptr;
    GameObject* root = nullptr;
    GameObject* highlight = nullptr;
    GameObject* buttonObj = nullptr;
    engine::Button* button = nullptr;
    GameObject* timer = nullptr;
    GameObject* cost = nullptr;
    GameObject* popUp = nullptr;  // the shop slot's notice of a first level
    engine::Text* level = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* time = nullptr;
    engine::UIImage* image = nullptr;  // the burst button's picture
};

// The table cells of one timed skill, where its level lives, and the scene's names for
// its button and its shop slot.
struct Kind {
    SkillType type;
    const char* saveKey;
    int32_t GameManager::*level;
    LongCell SkillTableRow::*price;
    LongCell SkillTableRow::*cost;
    IntCell SkillTableRow::*duration;
    const char* name;
    int shopSlot;
};

const Kind kDual{SkillType::Dual,
                 "lv_dual",
                 &GameManager::_lvDual,
                 &SkillTableRow::price_dual,
                 &SkillTableRow::reqdia_dual,
                 &SkillTableRow::maxtime_dual,
                 "Dual",
                 4};
const Kind kRapid{SkillType::Rapid,
                  "lv_rapid",
                  &GameManager::_lvRapid,
                  &SkillTableRow::price_rapid,
                  &SkillTableRow::reqdia_rapid,
                  &SkillTableRow::maxtime_rapid,
                  "Rapid",
                  3};
const Kind kHeli{SkillType::Gunship,
                 "lv_heli",
                 &GameManager::_lvHeli,
                 &SkillTableRow::price_heli,
                 &SkillTableRow::reqdia_heli,
                 &SkillTableRow::maxtime_heli,
                 "Heli",
                 5};
// Burst is not among them: it is a switch without a countdown and has its own tests.
const Kind kTimed[] = {kDual, kRapid, kHeli};

template <class C>
int64_t Cell(int level, C SkillTableRow::*column) {
    return DecimalText::ToInt64((SkillTable::Instance()->Find_level(std::to_string(level))->*column).text()).value();
}

// The game scene as the app builds it, its title tapped away: the three timed buttons
// on the left edge, the burst switch on the right, the gunship, and the shop whose
// skill page buys the levels.
class SkillTest : public testing::Test {
protected:
    void TearDown() override {
        for (const std::string& line : world.log()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
    }

    GameObject* Named(const std::string& name) {
        GameObject* o = world.engine().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << "the scene has no " << name;
        return o;
    }
    template <class T>
    T* Part(const std::string& name) {
        GameObject* o = Named(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool Press(const std::string& name) {
        auto* button = Part<engine::Button>(name);
        return button && button->Press();
    }

    Skill Timed(const Kind& k, GameObject* root) {
        const std::string name = k.name;
        Skill s;
        s.root = root;
        s.script = root->GetComponent<SkillButtonScript>();
        s.highlight = Named(name + "SkillActive");
        s.button = Part<engine::Button>(name + "SkillButton");
        s.buttonObj = &s.button->gameObject();
        s.timer = Named(name + "SkillTimer");
        s.time = Part<engine::Text>(name + "SkillTimeText");
        s.cost = Named(name + "SkillCost");
        s.costText = Part<engine::Text>(name + "SkillCostText");
        s.level = Part<engine::Text>(name + "SkillLevelText");
        if (k.type != SkillType::Gunship) s.popUp = Named("ShopSlot" + std::to_string(k.shopSlot) + "Learnt");
        return s;
    }
    // The buttons as GameManager knows them, and their parts by name.
    void FindButtons() {
        dual = Timed(kDual, gm().dualBtnObj);
        rapid = Timed(kRapid, gm().rapidBtnObj);
        heli = Timed(kHeli, gm().heliBtnObj);
        burst.root = Named("BurstSkill");
        burst.script = burst.root->GetComponent<SkillButtonScript>();
        burst.highlight = Named("BurstSkillActive");
        burst.button = Part<engine::Button>("BurstButton");
        burst.buttonObj = &burst.button->gameObject();
        burst.image = burst.button->targetGraphic;  // the picture the button shows
        burst.costText = Part<engine::Text>("BurstSkillCostText");
        for (const Skill* s : {&dual, &rapid, &heli, &burst}) ASSERT_NE(s->script, nullptr);
        ASSERT_NE(burst.image, nullptr);

        HeliControll* control = HeliControll::Instance();
        ASSERT_NE(control, nullptr);
        heliAnim = control->gameObject().GetComponent<engine::Animator>();
        heliPicture = control->gameObject().GetComponent<engine::SpriteRenderer>();
        gun = Named("HeliGun");
        ASSERT_TRUE(heliAnim && heliPicture && gun);
        for (const Skill* s : {&dual, &rapid, &heli, &burst}) ASSERT_NE(s->script->_defult, s->script->_active);
    }

    // A first run (or the save as the test has seeded it) after its first frame, with the
    // title tapped away.
    void Start() {
        world.Load();
        world.Frames(1);
        ASSERT_TRUE(Press("TitleTapButton"));
        FindButtons();
    }
    void StartAt(const char* key, int level) {
        world.Load();  // a first run writes every key; the test's level is then a restart's
        world.store().SetString("count_coin", "0");
        world.store().SetString("count_dia", "0");
        world.store().SetInt(key, level);
        Start();
    }

    GameManager& gm() { return world.gm(); }
    Skill& Of(SkillType type) {
        switch (type) {
            case SkillType::Dual: return dual;
            case SkillType::Rapid: return rapid;
            case SkillType::Gunship: return heli;
            default: return burst;
        }
    }
    // The diamonds the field's boxes have paid so far: the battle goes on while a skill runs.
    static int64_t FieldDia() {
        const BoxSpawnner* boxes = BoxSpawnner::InstanceIfAny();
        return boxes ? boxes->diaFromBoxes : 0;
    }
    void SetCoins(int64_t coins) { gm().ChangeResourceVolue(GameManager::ResourceType::Coin, coins - gm()._coin); }
    void SetDia(int64_t dia) { gm().ChangeResourceVolue(GameManager::ResourceType::Dia, dia - gm()._dia); }
    // The player's purchase: the skill's buy button on the shop's skill page.
    void Buy(const Kind& k) {
        if (!world.engine().Find("ShopPopup")) {
            ASSERT_TRUE(Press("ShopButton"));
        }
        ASSERT_TRUE(Press("ShopPage2Button"));
        ASSERT_TRUE(Press("ShopSlot" + std::to_string(k.shopSlot) + "Button"));
    }
    // The skill's effect is on: the second tank, rapid shot, the gunship flown in and armed.
    bool EffectOn(SkillType type) {
        switch (type) {
            case SkillType::Dual: return world.tank()->_doubleShot;
            case SkillType::Rapid: return gm()._isRapidshot;
            default: return heliAnim->GetBool("Activate") && gun->activeSelf();
        }
    }
    void ExpectIdle(const Skill& s, const Kind& k, int level) {
        EXPECT_FALSE(s.script->_isActivate);
        EXPECT_FALSE(s.highlight->activeSelf());
        EXPECT_TRUE(s.buttonObj->activeSelf());
        EXPECT_TRUE(s.cost->activeSelf());
        EXPECT_FALSE(s.timer->activeSelf());
        EXPECT_EQ(s.costText->text, std::to_string(Cell(level, k.cost)));
        EXPECT_FLOAT_EQ(s.script->_time, float(Cell(level, k.duration)));
        EXPECT_EQ(s.level->outlineColor, s.script->_defult);
        EXPECT_EQ(s.time->outlineColor, s.script->_defult);
    }

    gametest::GameTestScene world;
    Skill dual, rapid, heli, burst;
    engine::Animator* heliAnim = nullptr;
    GameObject* gun = nullptr;
    engine::SpriteRenderer* heliPicture = nullptr;
};

// ---------------------------------------------------------------- buying levels

TEST_F(SkillTest, BuyingSpendsTheExactPriceSavesTheLevelAndShowsTheButton) {
    Start();
    for (const Kind& k : kTimed) {
        SCOPED_TRACE(k.saveKey);
        Skill& s = Of(k.type);
        // Never shown yet, so never had a frame: the price still is that of level 1, and
        // a level-0 skill has read no cost or duration.
        ASSERT_FALSE(s.root->activeSelf());
        const int64_t price1 = Cell(1, k.price), price2 = Cell(2, k.price);
        SetCoins(price1 + price2 + 7);

        Buy(k);
        EXPECT_EQ(gm()._coin, price2 + 7);
        EXPECT_EQ(world.store().GetString("count_coin"), std::to_string(price2 + 7));
        EXPECT_EQ(gm().*k.level, 1);
        EXPECT_EQ(world.store().GetInt(k.saveKey), 1);
        EXPECT_TRUE(s.root->activeSelf());
        EXPECT_EQ(s.script->_costUpgrade, price2);
        EXPECT_EQ(s.level->text, "Lv.1");
        EXPECT_EQ(s.costText->text, std::to_string(Cell(1, k.cost)));
        if (k.type == SkillType::Gunship) {
            EXPECT_EQ(s.script->_popUp, nullptr);  // the gunship greets none
        } else {
            EXPECT_EQ(s.script->_popUp, s.popUp);
            EXPECT_TRUE(s.popUp->activeSelf());
            s.popUp->SetActive(false);
        }

        Buy(k);
        EXPECT_EQ(gm()._coin, 7);
        EXPECT_EQ(world.store().GetInt(k.saveKey), 2);
        EXPECT_EQ(s.level->text, "Lv.2");
        if (s.popUp) {
            EXPECT_FALSE(s.popUp->activeSelf());  // only the first level greets
        }
    }
    // The gunship re-armed at once for its new level (row 1 and 2 carry a gun).
    EXPECT_TRUE(gun->activeSelf());
}

TEST_F(SkillTest, ShortOfCoinsOrAtTheHighestLevelNothingChanges) {
    Start();
    for (const Kind& k : kTimed) {
        SCOPED_TRACE(k.saveKey);
        SetCoins(Cell(1, k.price) - 1);
        Of(k.type).script->Upgreade();  // the shop's button is grey then; the button refuses on its own too
        EXPECT_EQ(gm()._coin, Cell(1, k.price) - 1);
        EXPECT_EQ(gm().*k.level, 0);
        EXPECT_EQ(world.store().GetInt(k.saveKey), 0);
    }

    const int32_t skillRows = SkillTable::Instance()->NumRows();
    const int32_t heliRows = HeliTable::Instance()->NumRows();
    const std::pair<const Kind*, int32_t> caps[] = {{&kDual, skillRows}, {&kRapid, skillRows}, {&kHeli, heliRows}};
    for (const auto& [k, rows] : caps) {
        SCOPED_TRACE(k->saveKey);
        StartAt(k->saveKey, rows - 1);
        Skill& s = Of(k->type);
        SetCoins(Cell(rows, k->price));
        Buy(*k);
        EXPECT_EQ(gm()._coin, 0);
        EXPECT_EQ(s.script->_costUpgrade, Cell(rows, k->price));  // the last price is kept
        SetCoins(GameManager::kMaxCoin);
        s.script->Upgreade();  // past the last level, with coins enough
        EXPECT_EQ(gm()._coin, GameManager::kMaxCoin);
        EXPECT_EQ(gm().*k->level, rows);
        EXPECT_EQ(world.store().GetInt(k->saveKey), rows);
    }
}

TEST_F(SkillTest, TheGunshipPictureStepsOnAtLevelsFourAndSeven) {
    Start();
    SetCoins(GameManager::kMaxCoin);
    std::vector<int> saved;
    for (int level = 1; level <= 7; ++level) {
        Buy(kHeli);
        saved.push_back(world.store().GetInt("image_heli"));
    }
    EXPECT_EQ(saved, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    const engine::SpritePtr third = world.engine().resources().Sprite("Heli", 2);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, world.engine().resources().Sprite("Heli", 1));
    EXPECT_EQ(heliPicture->sprite, third);
}

// ---------------------------------------------------------------- running a skill

TEST_F(SkillTest, AStartedSkillSpendsItsDiamondsAndRunsForItsDuration) {
    for (const Kind& k : kTimed) {
        SCOPED_TRACE(k.saveKey);
        StartAt(k.saveKey, 1);
        Skill& s = Of(k.type);
        ExpectIdle(s, k, 1);
        const int64_t cost = Cell(1, k.cost);
        const float duration = float(Cell(1, k.duration));
        SetDia(cost + 3);
        world.Frames(1);  // the button follows the diamonds

        ASSERT_TRUE(s.button->Press());
        EXPECT_EQ(gm()._dia, 3);
        EXPECT_EQ(world.store().GetString("count_dia"), "3");
        EXPECT_TRUE(s.script->_isActivate);
        EXPECT_TRUE(EffectOn(k.type));
        EXPECT_TRUE(s.highlight->activeSelf());
        EXPECT_FALSE(s.buttonObj->activeSelf());
        EXPECT_FALSE(s.cost->activeSelf());
        EXPECT_EQ(s.costText->text, "");
        EXPECT_TRUE(s.timer->activeSelf());
        EXPECT_EQ(s.level->outlineColor, s.script->_active);

        EXPECT_FALSE(s.button->Press());  // running: the button is hidden,
        s.script->ButtonActivate();       // and a second start spends nothing
        EXPECT_EQ(gm()._dia, 3);
        const int64_t fieldPaid = FieldDia();

        world.RunSeconds(duration - 2.2);
        EXPECT_EQ(s.time->text, "2");
        world.RunSeconds(1.8);  // 0.4 s left
        EXPECT_EQ(s.time->text, "0");
        EXPECT_TRUE(EffectOn(k.type));
        world.RunSeconds(0.45);
        EXPECT_FALSE(EffectOn(k.type));
        ExpectIdle(s, k, 1);
        EXPECT_EQ(s.time->text, std::to_string(Cell(1, k.duration)));  // the hidden timer's full time
        EXPECT_EQ(gm()._dia, 3 + FieldDia() - fieldPaid);              // nothing spent while it ran or at its end
    }
}

TEST_F(SkillTest, TooFewDiamondsRefuseTheSkillAndDisableItsButton) {
    StartAt("lv_rapid", 1);
    const int64_t cost = Cell(1, kRapid.cost);
    SetDia(cost - 1);
    world.Frames(1);
    EXPECT_FALSE(rapid.button->interactable());
    EXPECT_FALSE(rapid.button->Press());
    rapid.script->ButtonActivate();  // nor does the skill start when asked directly
    EXPECT_EQ(gm()._dia, cost - 1);
    EXPECT_FALSE(rapid.script->_isActivate);
    EXPECT_FALSE(gm()._isRapidshot);
    EXPECT_TRUE(rapid.buttonObj->activeSelf());

    SetDia(cost);
    world.Frames(1);
    EXPECT_TRUE(rapid.button->interactable());
}

TEST_F(SkillTest, UpgradingARunningSkillRestartsItsCountdownAtTheNewDuration) {
    StartAt("lv_dual", 1);
    SetDia(100);
    SetCoins(Cell(2, kDual.price));
    world.Frames(1);
    ASSERT_TRUE(dual.button->Press());
    world.RunSeconds(5);
    Buy(kDual);
    EXPECT_TRUE(dual.script->_isActivate);
    EXPECT_FLOAT_EQ(dual.script->_time, float(Cell(2, kDual.duration)));
    EXPECT_EQ(dual.script->_cost, Cell(2, kDual.cost));
    world.RunSeconds(Cell(2, kDual.duration) - 0.5);
    EXPECT_TRUE(world.tank()->_doubleShot);
    world.RunSeconds(0.6);
    EXPECT_FALSE(world.tank()->_doubleShot);
}

// ---------------------------------------------------------------- burst

TEST_F(SkillTest, TheBurstSwitchTurnsBurstModeOnAndOff) {
    world.options.configureGameManager = [](GameManager& gm) {
        gm._isBurstMode = true;  // always starts off
    };
    StartAt("lv_tank", TankControll::kBurstLevel);
    ASSERT_TRUE(burst.root->activeSelf());
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "OFF");

    EXPECT_FALSE(burst.button->Press());  // no diamonds
    burst.script->BurstToggle();
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_FALSE(burst.button->interactable());

    SetDia(3);
    world.Frames(1);
    EXPECT_TRUE(burst.button->interactable());
    ASSERT_TRUE(burst.button->Press());
    EXPECT_TRUE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "ON");
    EXPECT_TRUE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(0));
    EXPECT_EQ(burst.costText->outlineColor, burst.script->_active);
    EXPECT_EQ(gm()._dia, 3);  // switching costs nothing; the drain does

    ASSERT_TRUE(burst.button->Press());
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "OFF");
    EXPECT_FALSE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(1));
    EXPECT_EQ(burst.costText->outlineColor, burst.script->_defult);
}

TEST_F(SkillTest, BurstRunningOutOfDiamondsSwitchesTheButtonOff) {
    StartAt("lv_tank", TankControll::kBurstLevel);
    SetDia(1);
    world.Frames(1);
    ASSERT_TRUE(burst.button->Press());
    world.RunSeconds(1.1);
    EXPECT_EQ(gm()._dia, 0);
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_FALSE(burst.button->interactable());
    EXPECT_EQ(burst.costText->text, "OFF");
    EXPECT_FALSE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(1));
    EXPECT_EQ(burst.costText->outlineColor, burst.script->_defult);
}

// ---------------------------------------------------------------- texts

TEST_F(SkillTest, TheLevelLabelFollowsTheSystemLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "레벨 5"}, {"ja", "Lv.5"}, {"en", "Lv.5"}, {"fr", "Lv.5"}};
    for (const auto& [language, label] : cases) {
        SCOPED_TRACE(language);
        world.system().SetLanguage(language);
        StartAt("lv_heli", 5);
        EXPECT_EQ(heli.level->text, label);
        EXPECT_EQ(heli.costText->text, std::to_string(Cell(5, kHeli.cost)));
    }
}

}  // namespace
