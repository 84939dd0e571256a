// Labels that pile up in one place (the floating damage numbers): the newest keeps its
// colour, older ones still showing darken by how many came after them, and alpha stays
// with whatever fades them; a shadow follows its label's text and alpha.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/FadeUnderNewer.h"
#include "game/ui/TextShadow.h"
#include "tests/game/GameTestScene.h"

namespace {

TEST(PiledLabels, OlderLabelsDarkenUnderNewerOnesAndARepeatStartsFromItsOwnColour) {
    gametest::GameTestScene world;
    std::array<engine::GameObject*, 3> numbers{};
    std::array<engine::Text*, 3> labels{};
    engine::Text* shadow = nullptr;
    const engine::Color orange{1, 0.6f, 0.1f, 1};
    world.options.addObjects = [&](engine::Scene& s) {
        engine::GameObject& pile = s.CreateObject("Pile");
        pile.AddComponent<FadeUnderNewer::Newest>();
        engine::GameObject& pool = s.CreateObject("Pool", &pile);
        for (size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = &s.CreateObject("", &pool);
            labels[i] = &numbers[i]->AddComponent<engine::Text>();
            labels[i]->color = orange;
            numbers[i]->AddComponent<FadeUnderNewer>().label = labels[i];
            numbers[i]->SetActive(false);
        }
        engine::GameObject& under = s.CreateObject("", numbers[0]);
        shadow = &under.AddComponent<engine::Text>();
        under.AddComponent<TextShadow>().source = labels[0];
    };
    world.Load();
    for (engine::GameObject* n : numbers) {
        n->SetActive(true);
        world.Frames(1);
    }
    labels[0]->color.a = 0.5f;  // its own fading, elsewhere
    labels[0]->text = "1234";
    world.Frames(1);
    const float expected[] = {FadeUnderNewer::kOlder, FadeUnderNewer::kOnceOlder, 1};
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_FLOAT_EQ(labels[i]->color.g, orange.g * expected[i]) << i;
        EXPECT_FLOAT_EQ(labels[i]->color.b, orange.b * expected[i]) << i;
    }
    EXPECT_FLOAT_EQ(labels[0]->color.a, 0.5f) << "alpha is not the pile's";
    EXPECT_EQ(shadow->text, "1234");
    EXPECT_FLOAT_EQ(shadow->color.a, 0.5f * TextShadow().opacity);

    numbers[0]->SetActive(false);  // put away and shown again: the newest, in its own colour
    numbers[0]->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(labels[0]->color, (engine::Color{orange.r, orange.g, orange.b, 0.5f}));
    EXPECT_FLOAT_EQ(labels[2]->color.r, orange.r * FadeUnderNewer::kOnceOlder);
}

}  // namespace
