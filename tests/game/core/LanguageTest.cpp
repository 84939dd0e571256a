// The language rule, TextChange, and the components that switch texts, objects and
// sprites by language.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ButtonChanger.h"
#include "game/core/ButtonSpriteChange.h"
#include "game/core/SpriteChange.h"
#include "game/core/TankCommon.h"
#include "game/core/TextLangCheck.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// Checks how the system language becomes an index (0 Korean, 1 Japanese, 2 anything else) and how
// that choice reaches texts, font sizes, objects and sprites. The TankCommon functions read the
// language when called, so their tests switch it within one world. The components are tested
// through LangScene, which sets the language first, then builds one object set and runs a frame;
// each case therefore needs a new LangScene. Sprites are told apart by name alone, with the
// language index as the last character.
engine::SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

TEST(Language, TheSystemLanguageChoosesKoreanJapaneseOrElseEnglish) {
    struct Case {
        const char* code;
        int index;
    };
    // Letter case and a region after "-" or "_" do not matter, but the language part must match as
    // a whole: "kok" begins with "ko" and still gives English.
    const Case cases[] = {{"ko", 0}, {"ko-KR", 0}, {"ko_KR", 0}, {"KO", 0}, {"ja", 1}, {"ja-JP", 1},
                          {"en", 2}, {"zh", 2},    {"fr", 2},    {"", 2},   {"kok", 2}};
    GameTestScene world;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("language \"") + c.code + "\"");
        world.system().SetLanguage(c.code);
        EXPECT_EQ(TankCommon::LanguageIndex(), c.index);
        // The order Korean, Japanese, English matches the indexes 0, 1, 2, so the expected text
        // can be looked up with c.index.
        const std::string versions[3] = {"kr", "jp", "en"};
        EXPECT_EQ(TankCommon::Pick(versions[0], versions[1], versions[2]), versions[c.index]);
    }
}

TEST(Language, TextChangeSetsTheTextAndOnlyANonZeroSize) {
    struct Case {
        const char* code;
        int krSize, jpSize, enSize;
        const char* text;
        int fontSize;  // 24 = the label's own size, untouched
    };
    // A size of 0 means "leave the label's size": "ko" with krSize 0 stays at 24, and so does "zh"
    // with enSize 0. The sizes of the languages not chosen have no effect, as "ja" shows by taking
    // 25 although krSize is 0.
    const Case cases[] = {
        {"ko", 0, 25, 25, "가", 24},
        {"ja", 0, 25, 25, "あ", 25},
        {"fr", 30, 28, 27, "A", 27},
        {"zh", 30, 28, 0, "A", 24},
    };
    GameTestScene world;
    world.options.world = GameTestScene::World::Tables;
    // Null until Load runs the hook that creates the label.
    engine::Text* label = nullptr;
    world.options.addObjects = [&](engine::Scene& s) { label = &s.CreateObject("Label").AddComponent<engine::Text>(); };
    world.Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        world.system().SetLanguage(c.code);
        // The label is shared by the cases, so without this reset the 25 set for "ja" would carry
        // over into the next one.
        label->fontSize = 24;
        TankCommon::TextChange(label, "가", c.krSize, "あ", c.jpSize, "A", c.enSize);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->fontSize, c.fontSize);
    }
}

// One object per language-switching component, built for the given language.
struct LangScene {
    // The language must be set before Load, since the components make their choice while the scene
    // starts. The hook stores this and fills the members during Load, so the object must stay at
    // its address while the hook can still run.
    explicit LangScene(const char* code, bool tuto) {
        world.system().SetLanguage(code);
        world.options.world = GameTestScene::World::Tables;
        world.options.addObjects = [this, tuto](engine::Scene& s) {
            engine::GameObject& label = s.CreateObject("Hint");
            text = &label.AddComponent<engine::Text>();
            // 20 differs from the tutorial sizes 27, 28 and 30, so an untouched label can be told
            // from a resized one.
            text->fontSize = 20;
            auto& check = label.AddComponent<TextLangCheck>();
            check._tuto = tuto;
            check._string = text;
            check.kr = "안녕";
            check.jp = "こんにちは";
            check.etc = "Hello";
            for (size_t i = 0; i < 3; ++i) {
                companions[i] = &s.CreateObject("Companion" + std::to_string(i));
                // Starting inactive means that a companion found active later was switched on by
                // TextLangCheck.
                companions[i]->SetActive(false);
                check.dia[i] = companions[i];
            }
            engine::GameObject& changer = s.CreateObject("Changer");
            auto& bc = changer.AddComponent<ButtonChanger>();
            for (size_t i = 0; i < 3; ++i) {
                versions[i] = &s.CreateObject("Version" + std::to_string(i));
                versions[i]->SetActive(i == 0);  // the scene shows the Korean one
            }
            bc.kr = versions[0];
            bc.jp = versions[1];
            bc.en = versions[2];
            engine::GameObject& button = s.CreateObject("Button");
            image = &button.AddComponent<engine::UIImage>();
            this->button = &button.AddComponent<engine::Button>();
            auto& bs = button.AddComponent<ButtonSpriteChange>();
            auto& sc = button.AddComponent<SpriteChange>();
            for (size_t i = 0; i < 3; ++i) {
                // The arrays are indexed by language, while SpriteChange has a named field per
                // language; numbering the names the same way lets one index check both components.
                bs._pressed[i] = MakeSprite("pressed" + std::to_string(i));
                bs._disable[i] = MakeSprite("disabled" + std::to_string(i));
            }
            sc.kr = MakeSprite("image0");
            sc.jp = MakeSprite("image1");
            sc.en = MakeSprite("image2");
        };
        world.Load();
        world.Frames(1);
    }
    GameTestScene world;
    engine::Text* text = nullptr;
    engine::GameObject* companions[3] = {};
    engine::GameObject* versions[3] = {};
    engine::UIImage* image = nullptr;
    engine::Button* button = nullptr;
};

TEST(Language, TextLangCheckFillsTheLabelAndATutorialHintShowsItsCompanion) {
    struct Case {
        const char* code;
        bool tuto;
        const char* text;
        int fontSize;
        int companion;  // -1: none shown
    };
    // Without the tutorial flag the text changes but the size stays 20 and no companion appears.
    // With it the size also depends on the language: 30 for Korean, 28 for Japanese, 27 for the
    // rest.
    const Case cases[] = {
        {"ja", false, "こんにちは", 20, -1}, {"ja", true, "こんにちは", 28, 1}, {"ko", true, "안녕", 30, 0},
        {"fr", true, "Hello", 27, 2},        {"en", false, "Hello", 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.tuto ? " tutorial" : ""));
        LangScene scene(c.code, c.tuto);
        EXPECT_EQ(scene.text->text, c.text);
        EXPECT_EQ(scene.text->fontSize, c.fontSize);
        // A companion of -1 equals no index, so the same loop then expects the three objects to be
        // inactive.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(scene.companions[i]->activeSelf(), i == c.companion) << i;
    }
}

TEST(Language, ButtonChangerOnlyActivatesTheVersionOfTheLanguage) {
    // English is the telling case: version 2 has to be switched on while version 0, active from
    // the start, is not switched off. Whoever sets up such a scene must not count on the changer
    // to hide the others.
    LangScene english("en", false);
    EXPECT_TRUE(english.versions[2]->activeSelf());
    EXPECT_TRUE(english.versions[0]->activeSelf());  // left as the scene had it
    EXPECT_FALSE(english.versions[1]->activeSelf());
}

TEST(Language, ButtonAndImageTakeTheSpritesOfTheLanguage) {
    for (int index : {0, 1, 2}) {
        // "de" has no version of its own and stands for the fallback to index 2.
        const char* codes[] = {"ko", "ja", "de"};
        SCOPED_TRACE(codes[index]);
        LangScene scene(codes[index], false);
        const std::string n = std::to_string(index);
        EXPECT_EQ(scene.image->sprite->name, "image" + n);
        const engine::SpriteState& state = scene.button->spriteState;
        EXPECT_EQ(state.pressedSprite->name, "pressed" + n);
        EXPECT_EQ(state.disabledSprite->name, "disabled" + n);
        EXPECT_EQ(state.highlightedSprite, nullptr);
        EXPECT_EQ(state.selectedSprite, nullptr);
        // Disabling the button shows the sprite state in use, not merely stored: the disabled
        // sprite arrives through overrideSprite.
        scene.button->SetInteractable(false);
        EXPECT_EQ(scene.image->overrideSprite->name, "disabled" + n);
    }
}

}  // namespace
