// Coupons: a valid code, upper-cased as it is typed, pays 100 diamonds once (and stays
// redeemed across starts); the real settings pop-up carries the panel on Korean systems
// only, and a click on its field focuses it for typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/CouponField.h"
#include "game/ui/CuponChecker.h"
#include "game/ui/InputFieldControl.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// A coupon panel with its field "InputField" and message, on a Korean system.
class CouponTest : public testing::Test {
protected:
    // Only registers the builder; the objects appear when Start loads the scene. That lets a test
    // change the language first. The builder sets the pointers afresh when it runs, so after a
    // reload they refer to the new panel.
    void SetUp() override {
        world.system().SetLanguage("ko");
        world.options.addObjects = [this](engine::Scene& s) {
            panel = &s.CreateObject("CouponPanel");
            engine::GameObject& fieldObj = s.CreateObject("InputField");
            fieldObj.SetParent(panel);
            field = &fieldObj.AddComponent<engine::InputField>();
            engine::GameObject& msgObj = s.CreateObject("CouponMessage");
            msgObj.SetParent(panel);
            message = &msgObj.AddComponent<engine::Text>();
            // The checker gets its codes, field and message by hand here.
            checker = &panel->AddComponent<CuponChecker>();
            checker->cuponNum = codes;
            checker->input = field;
            checker->messageText = message;
            // Upper-cases what is typed. The checker's codes are in capitals, so lower-case input
            // depends on this component to match.
            panel->AddComponent<InputFieldControl>();
        };
    }
    void Start() {
        world.Load();
        world.Frames(1);
    }
    // Types as the player does and presses confirm; returns the diamonds it paid.
    int64_t Enter(const std::string& typed) {
        // Returns the change in diamonds, so a refused or repeated code gives 0.
        const int64_t before = world.gm()._dia;
        field->Type(typed);
        checker->CompareNum();
        return world.gm()._dia - before;
    }

    // A code's position is also the number in its save key: BARRAGE100 is cuponNum0 and the two
    // TWIN entries are cuponNum1 and cuponNum2.
    std::vector<std::string> codes{"BARRAGE100", "TWIN", "TWIN"};
    GameTestScene world;
    // These point at objects the scene owns and are null until the first load.
    engine::GameObject* panel = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* message = nullptr;
    CuponChecker* checker = nullptr;
};

TEST_F(CouponTest, ValidCodeTypedInLowerCasePaysOnceEvenAfterARestart) {
    Start();
    EXPECT_EQ(message->text, CuponChecker::kPrompt);
    field->Type("barrage100");
    // Checked before confirming, so the capitals come from the typing itself and not from the
    // comparison.
    EXPECT_EQ(field->text, "BARRAGE100");
    checker->CompareNum();
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(message->text, CuponChecker::kPaid);
    EXPECT_EQ(world.store().GetInt("cuponNum0"), 1);
    EXPECT_EQ(checker->cuponCheck, (std::vector<int32_t>{1, 0, 0}));

    // The second try pays nothing and brings the prompt back in place of the paid message.
    EXPECT_EQ(Enter("BARRAGE100"), 0);
    EXPECT_EQ(message->text, CuponChecker::kPrompt);

    world.Load();  // a restart on the same save: the code stays redeemed
    world.Frames(1);
    // The checker is a new one after the reload, so the 1 can only have come from the save.
    EXPECT_EQ(checker->cuponCheck, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(Enter("barrage100"), 0);
}

TEST_F(CouponTest, EmptyEntryChangesNothingNotEvenTheMessage) {
    Start();
    // A paid code goes first so that the message differs from the prompt. From a fresh panel, an
    // empty entry that wrongly reset the message would go unnoticed.
    ASSERT_EQ(Enter("BARRAGE100"), CuponChecker::kReward);
    EXPECT_EQ(Enter(""), 0);
    EXPECT_EQ(message->text, CuponChecker::kPaid);
    EXPECT_EQ(checker->cuponCheck, (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(CouponTest, WrongCodeShowsThePromptAndClearsTheField) {
    Start();
    // One character short of a valid code, which shows that a matching beginning is not enough.
    EXPECT_EQ(Enter("BARRAGE10"), 0);
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(message->text, CuponChecker::kPrompt);
    EXPECT_EQ(world.store().GetInt("cuponNum0"), 0);
}

// The field shakes for a wrong or a used code, not for a paid one or an empty entry.
TEST_F(CouponTest, RefusedCodesShakeTheField) {
    CouponField* look = nullptr;
    auto build = world.options.addObjects;
    world.options.addObjects = [&](engine::Scene& s) {
        build(s);
        look = &field->gameObject().AddComponent<CouponField>();
        look->field = field;
        checker->fieldLook = look;
    };
    Start();
    const struct {
        const char* typed;
        bool shakes;
        const std::string& message;
    } cases[] = {{"", false, CuponChecker::kPrompt},
                 {"BARRAGE100", false, CuponChecker::kPaid},
                 {"BARRAGE100", true, CuponChecker::kPrompt},  // used
                 {"NOPE", true, CuponChecker::kPrompt}};
    for (const auto& c : cases) {
        Enter(c.typed);
        EXPECT_EQ(look->shaking(), c.shakes) << c.typed;
        EXPECT_EQ(message->text, c.message) << c.typed;
        world.Frames(60);  // the shake dies down within a second
        EXPECT_FALSE(look->shaking());
    }
}

TEST_F(CouponTest, TwoEntriesWithTheSameCodeAreBothRedeemedForOnePayment) {
    Start();
    // Both matching entries are marked by one confirmation, yet the reward is added once, not once
    // per entry. Were only the first marked, typing the code again would pay through the second.
    EXPECT_EQ(Enter("twin"), CuponChecker::kReward);
    EXPECT_EQ(checker->cuponCheck, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(world.store().GetInt("cuponNum1"), 1);
    EXPECT_EQ(world.store().GetInt("cuponNum2"), 1);
    EXPECT_EQ(Enter("TWIN"), 0);
}

TEST_F(CouponTest, PanelSwitchesItselfOffOnOtherLanguages) {
    // Each round sets the language before loading, and the builder replaces the panel pointer for
    // the next check.
    for (const char* lang : {"en", "ja", "fr"}) {
        world.system().SetLanguage(lang);
        Start();
        EXPECT_FALSE(panel->activeSelf()) << lang;
    }
}

TEST(CouponUpperCase, MapsLettersToTheirSingleUpperCaseAndLeavesTheRest) {
    const std::vector<std::pair<char32_t, char32_t>> cases{
        {U'a', U'A'}, {U'z', U'Z'}, {U'Q', U'Q'},   {U'7', U'7'},   {U'-', U'-'}, {U'é', U'É'},
        {U'þ', U'Þ'}, {U'÷', U'÷'}, {U'ÿ', U'Ÿ'},   {U'ß', U'ß'},   {U'ā', U'Ā'}, {U'Ā', U'Ā'},
        {U'ı', U'I'}, {U'ĺ', U'Ĺ'}, {U'ž', U'Ž'},   {U'ſ', U'S'},   {U'ω', U'Ω'}, {U'ς', U'Σ'},
        {U'ж', U'Ж'}, {U'ё', U'Ё'}, {U'한', U'한'}, {U'か', U'か'},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(InputFieldControl::ToUpper(in), out) << "U+" << std::hex << uint32_t(in);
}

// The real settings pop-up: press the field to focus it, type, confirm.
class CouponSceneTest : public testing::Test {
protected:
    void Open(const std::string& lang) {
        world.system().SetLanguage(lang);
        world.LoadRealGameScene();
        ASSERT_TRUE(Press("SettingsButton"));
        world.Frames(1);
    }
    // False covers three failures alike: no active object of that name, no button on it, or a
    // press the button refused.
    bool Press(const std::string& name) {
        engine::GameObject* o = world.engine().Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Press();
    }
    GameTestScene world;
};

// Typing arrives through the engine's input, a frame's keys in the order typed: here the
// last letters and a Backspace come in one frame, as fast typing gives them.
TEST_F(CouponSceneTest, KoreanPanelTakesTypingInTheOrderTypedAfterAClickOnTheField) {
    Open("ko");
    EXPECT_EQ(engine::InputField::Focused(world.engine()), nullptr);
    using engine::KeyEntry;
    world.engine().input().SetFrameTyping({KeyEntry::Typed("lost")});  // no focus: goes nowhere
    world.Frames(1);
    ASSERT_TRUE(Press("InputField"));
    engine::InputField* field = engine::InputField::Focused(world.engine());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text, "");
    world.engine().input().SetFrameTyping({KeyEntry::Typed("barrage10")});
    world.Frames(1);
    world.engine().input().SetFrameTyping(
        {KeyEntry::Typed("0"), KeyEntry::Typed("1"), KeyEntry::Of(KeyEntry::Kind::Backspace)});
    world.Frames(1);
    EXPECT_EQ(field->text, "BARRAGE100");
    world.Frames(1);  // the typing was used up: nothing is typed twice
    EXPECT_EQ(field->text, "BARRAGE100");
    // The focused field shows a blinking caret in its label, never in its text.
    auto* shown = world.engine().Find("InputFieldText")->GetComponent<engine::Text>();
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i, world.Frames(1)) seen.push_back(shown->text);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "BARRAGE100|"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "BARRAGE100"), seen.end());
    const int64_t before = world.gm()._dia;
    ASSERT_TRUE(Press("CouponConfirmButton"));
    EXPECT_EQ(world.gm()._dia - before, CuponChecker::kReward);
    auto* message = world.engine().Find("CouponMessage")->GetComponent<engine::Text>();
    EXPECT_EQ(message->text, CuponChecker::kPaid);

    ASSERT_TRUE(Press("SettingsCloseButton"));
    EXPECT_EQ(engine::InputField::Focused(world.engine()), nullptr);  // a hidden field loses the focus
}

TEST_F(CouponSceneTest, EnterEndsTheEntryAndWhatFollowsGoesNowhere) {
    Open("ko");
    ASSERT_TRUE(Press("InputField"));
    engine::InputField* field = engine::InputField::Focused(world.engine());
    ASSERT_NE(field, nullptr);
    using engine::KeyEntry;
    world.engine().input().SetFrameTyping(
        {KeyEntry::Typed("ab"), KeyEntry::Of(KeyEntry::Kind::Enter), KeyEntry::Typed("c")});
    world.Frames(1);
    EXPECT_EQ(field->text, "AB");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(world.engine().Find("InputFieldText")->GetComponent<engine::Text>()->text, "AB");  // no caret
}

TEST_F(CouponSceneTest, OtherLanguagesShowNoCouponPanel) {
    Open("en");
    // Proves the pop-up itself is open, so the missing panel is not just a pop-up that never
    // appeared.
    EXPECT_NE(world.engine().Find("SettingsPopup"), nullptr);
    EXPECT_EQ(world.engine().Find("CouponPanel"), nullptr);
    EXPECT_EQ(world.engine().Find("CouponConfirmButton"), nullptr);
}

}  // namespace
