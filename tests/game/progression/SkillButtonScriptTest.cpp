// The skill buttons: buying levels with coins, starting a timed skill with diamonds, its
// countdown and its end, the burst switch, the gunship's picture steps and the level
// label in the three languages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Resources.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/combat/TankControll.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/heli/HeliChanger.h"
#include "game/heli/HeliControll.h"
#include "game/progression/SkillButtonScript.h"
#include "tests/game/GameTestScene.h"

namespace {

using engine::GameObject;
using SkillType = SkillButtonScript::SkillType;

const engine::Color kIdle{0, 0, 1, 1};
const engine::Color kRunning{1, 0, 0, 1};

// One button as the scene builds it: a root with the script, hidden until bought (the
// burst button's root is shown), and its parts.
struct Skill {
    SkillButtonScript* script = nullptr;
    GameObject* root = nullptr;
    GameObject* highlight = nullptr;
    GameObject* buttonObj = nullptr;
    engine::Button* button = nullptr;
    GameObject* timer = nullptr;
    GameObject* cost = nullptr;
    GameObject* popUp = nullptr;
    engine::Text* level = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* time = nullptr;
    engine::UIImage* image = nullptr;
};

// The table cells of one timed skill, and where its level lives.
struct Kind {
    SkillType type;
    const char* saveKey;
    int32_t GameManager::*level;
    LongCell SkillTableRow::*price;
    LongCell SkillTableRow::*cost;
    IntCell SkillTableRow::*duration;
};

const Kind kDual{SkillType::Dual,
                 "lv_dual",
                 &GameManager::_lvDual,
                 &SkillTableRow::price_dual,
                 &SkillTableRow::reqdia_dual,
                 &SkillTableRow::maxtime_dual};
const Kind kRapid{SkillType::Rapid,
                  "lv_rapid",
                  &GameManager::_lvRapid,
                  &SkillTableRow::price_rapid,
                  &SkillTableRow::reqdia_rapid,
                  &SkillTableRow::maxtime_rapid};
const Kind kHeli{SkillType::Gunship,          "lv_heli",
                 &GameManager::_lvHeli,       &SkillTableRow::price_heli,
                 &SkillTableRow::reqdia_heli, &SkillTableRow::maxtime_heli};
const Kind kTimed[] = {kDual, kRapid, kHeli};

template <class C>
int64_t Cell(int level, C SkillTableRow::*column) {
    return DecimalText::ToInt64((SkillTable::Instance()->Find_level(std::to_string(level))->*column).text()).value();
}

engine::SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

engine::Text& Label(engine::Scene& scene, const std::string& name, GameObject* parent) {
    engine::Text& text = scene.CreateObject(name, parent).AddComponent<engine::Text>();
    text.outline = true;
    text.outlineColor = kIdle;
    return text;
}

GameObject& Hidden(engine::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& o = scene.CreateObject(name, parent);
    o.SetActive(false);
    return o;
}

Skill AddSkill(engine::Scene& scene, const std::string& name, SkillType type) {
    Skill s;
    s.root = &scene.CreateObject(name);
    s.highlight = &Hidden(scene, name + "Active", s.root);
    s.buttonObj = &scene.CreateObject(name + "Button", s.root);
    s.image = &s.buttonObj->AddComponent<engine::UIImage>();
    s.button = &s.buttonObj->AddComponent<engine::Button>();
    s.timer = &Hidden(scene, name + "Timer", s.root);
    s.time = &Label(scene, name + "TimeText", s.timer);
    s.cost = &scene.CreateObject(name + "Cost", s.root);
    s.costText = &Label(scene, name + "CostText", s.cost);
    s.level = &Label(scene, name + "LevelText", s.root);
    s.popUp = &Hidden(scene, name + "PopUp", nullptr);

    SkillButtonScript& b = s.root->AddComponent<SkillButtonScript>();
    b._skillType = type;
    b._ActivateImg = s.highlight;
    b._buttonObj = s.buttonObj;
    b._timerObj = s.timer;
    b._costObj = s.cost;
    b._skillLvText = s.level;
    b._costText = s.costText;
    b._timeText = s.time;
    b._defult = kIdle;
    b._active = kRunning;
    b._buttonImage = s.image;
    b._popUp = s.popUp;
    if (type == SkillType::Burst)
        b._cost = 1;
    else
        s.root->SetActive(false);  // GameManager shows it from level 1
    s.script = &b;
    return s;
}

// The four buttons, the gunship (animation, one weapon, three pictures) and the scene's
// shop binding: a purchase, then GameManager shows the bought buttons.
class SkillTest : public testing::Test {
protected:
    SkillTest() {
        world.options.world = gametest::GameTestScene::World::HandMade;  // not yet moved to the scene's objects
        world.options.configureGameManager = [this](GameManager& gm) { gm_ = &gm; };
        world.options.addObjects = [this](engine::Scene& scene) { Build(scene); };
        for (const char* name : {"heli0", "heli1", "heli2"})
            world.engine().resources().AddSprite("Heli", Picture(name));
    }
    void TearDown() override {
        for (const std::string& line : world.log()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
    }

    void Build(engine::Scene& scene) {
        dual = AddSkill(scene, "Dual", SkillType::Dual);
        rapid = AddSkill(scene, "Rapid", SkillType::Rapid);
        heli = AddSkill(scene, "Heli", SkillType::Gunship);
        burst = AddSkill(scene, "Burst", SkillType::Burst);
        gm_->dualBtnObj = dual.root;
        gm_->rapidBtnObj = rapid.root;
        gm_->heliBtnObj = heli.root;

        GameObject& copter = scene.CreateObject("Helicopter");
        heliAnim = &copter.AddComponent<engine::Animator>();
        HeliControll& control = copter.AddComponent<HeliControll>();
        gun = &Hidden(scene, "HeliGun", &copter);
        control._gun = gun;
        HeliChanger& changer = copter.AddComponent<HeliChanger>();
        heliPicture = &copter.AddComponent<engine::SpriteRenderer>();
        changer._target = {heliPicture};
    }

    // A first run (or the save as the test has seeded it) after its first frame.
    void Start() {
        world.Load();
        world.Frames(1);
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
    void SetCoins(int64_t coins) { gm().ChangeResourceVolue(GameManager::ResourceType::Coin, coins - gm()._coin); }
    void SetDia(int64_t dia) { gm().ChangeResourceVolue(GameManager::ResourceType::Dia, dia - gm()._dia); }
    void Buy(const Skill& s) {
        s.script->Upgreade();
        gm().SkillCheck();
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
        EXPECT_EQ(s.level->outlineColor, kIdle);
        EXPECT_EQ(s.time->outlineColor, kIdle);
    }

    gametest::GameTestScene world;
    GameManager* gm_ = nullptr;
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

        Buy(s);
        EXPECT_EQ(gm()._coin, price2 + 7);
        EXPECT_EQ(world.store().GetString("count_coin"), std::to_string(price2 + 7));
        EXPECT_EQ(gm().*k.level, 1);
        EXPECT_EQ(world.store().GetInt(k.saveKey), 1);
        EXPECT_TRUE(s.root->activeSelf());
        EXPECT_EQ(s.script->_costUpgrade, price2);
        EXPECT_EQ(s.level->text, "Lv.1");
        EXPECT_EQ(s.costText->text, std::to_string(Cell(1, k.cost)));
        EXPECT_EQ(s.popUp->activeSelf(), k.type != SkillType::Gunship);  // the gunship greets none

        s.popUp->SetActive(false);
        Buy(s);
        EXPECT_EQ(gm()._coin, 7);
        EXPECT_EQ(world.store().GetInt(k.saveKey), 2);
        EXPECT_EQ(s.level->text, "Lv.2");
        EXPECT_FALSE(s.popUp->activeSelf());  // only the first level greets
    }
    // The gunship re-armed at once for its new level (row 1 and 2 carry a gun).
    EXPECT_TRUE(gun->activeSelf());
}

TEST_F(SkillTest, ShortOfCoinsOrAtTheHighestLevelNothingChanges) {
    Start();
    for (const Kind& k : kTimed) {
        SCOPED_TRACE(k.saveKey);
        SetCoins(Cell(1, k.price) - 1);
        Of(k.type).script->Upgreade();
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
        Buy(s);
        EXPECT_EQ(gm()._coin, 0);
        EXPECT_EQ(s.script->_costUpgrade, Cell(rows, k->price));  // the last price is kept
        SetCoins(GameManager::kMaxCoin);
        s.script->Upgreade();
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
        heli.script->Upgreade();
        saved.push_back(world.store().GetInt("image_heli"));
    }
    EXPECT_EQ(saved, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    ASSERT_NE(heliPicture->sprite, nullptr);
    EXPECT_EQ(heliPicture->sprite->name, "heli2");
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

        s.script->ButtonActivate();
        EXPECT_EQ(gm()._dia, 3);
        EXPECT_EQ(world.store().GetString("count_dia"), "3");
        EXPECT_TRUE(s.script->_isActivate);
        EXPECT_TRUE(EffectOn(k.type));
        EXPECT_TRUE(s.highlight->activeSelf());
        EXPECT_FALSE(s.buttonObj->activeSelf());
        EXPECT_FALSE(s.cost->activeSelf());
        EXPECT_EQ(s.costText->text, "");
        EXPECT_TRUE(s.timer->activeSelf());
        EXPECT_EQ(s.level->outlineColor, kRunning);

        s.script->ButtonActivate();  // running: a second press spends nothing
        EXPECT_EQ(gm()._dia, 3);

        world.RunSeconds(duration - 2.2);
        EXPECT_EQ(s.time->text, "2");
        world.RunSeconds(1.8);  // 0.4 s left
        EXPECT_EQ(s.time->text, "0");
        EXPECT_TRUE(EffectOn(k.type));
        world.RunSeconds(0.45);
        EXPECT_FALSE(EffectOn(k.type));
        ExpectIdle(s, k, 1);
        EXPECT_EQ(s.time->text, std::to_string(Cell(1, k.duration)));  // the hidden timer's full time
        EXPECT_EQ(gm()._dia, 3);
    }
}

TEST_F(SkillTest, TooFewDiamondsRefuseTheSkillAndDisableItsButton) {
    StartAt("lv_rapid", 1);
    const int64_t cost = Cell(1, kRapid.cost);
    SetDia(cost - 1);
    world.Frames(1);
    EXPECT_FALSE(rapid.button->interactable());
    rapid.script->ButtonActivate();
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
    dual.script->ButtonActivate();
    world.RunSeconds(5);
    Buy(dual);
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
    world.options.configureGameManager = [this](GameManager& gm) {
        gm_ = &gm;
        gm._isBurstMode = true;  // always starts off
    };
    Start();
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "OFF");

    burst.script->BurstToggle();  // no diamonds
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_FALSE(burst.button->interactable());

    SetDia(3);
    world.Frames(1);
    EXPECT_TRUE(burst.button->interactable());
    burst.script->BurstToggle();
    EXPECT_TRUE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "ON");
    EXPECT_TRUE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(0));
    EXPECT_EQ(burst.costText->outlineColor, kRunning);
    EXPECT_EQ(gm()._dia, 3);  // switching costs nothing; the drain does

    burst.script->BurstToggle();
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_EQ(burst.costText->text, "OFF");
    EXPECT_FALSE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(1));
    EXPECT_EQ(burst.costText->outlineColor, kIdle);
}

TEST_F(SkillTest, BurstRunningOutOfDiamondsSwitchesTheButtonOff) {
    Start();
    SetDia(1);
    burst.script->BurstToggle();
    world.RunSeconds(1.1);
    EXPECT_EQ(gm()._dia, 0);
    EXPECT_FALSE(gm()._isBurstMode);
    EXPECT_FALSE(burst.button->interactable());
    EXPECT_EQ(burst.costText->text, "OFF");
    EXPECT_FALSE(burst.highlight->activeSelf());
    EXPECT_EQ(burst.image->color, engine::Color::White(1));
    EXPECT_EQ(burst.costText->outlineColor, kIdle);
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
