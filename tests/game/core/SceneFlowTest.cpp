// The splash and its load of the game scene, the title overlay's fade, and the screen
// set-up with the camera zoom by tank level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"
#include "game/core/LoadScene.h"
#include "game/core/ScreenSize.h"
#include "game/core/TitleConttoll.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;
using State = LoadScene::LoadState;

// Plays the screens on the way into the game and measures them in frames of 1/60 s. The splash is
// followed through its states until it replaces itself with the game scene, the title overlay is
// faded by a tap, and the camera size is checked against the tank level. Each test builds a world
// of its own, so no scene or saved state passes between them.
TEST(Splash, FadesInHoldsFadesOutThenLoadsTheGameScene) {
    GameTestScene world;
    ::LoadScene* splash = nullptr;
    // Scene 1 must be registered before the splash runs, because the splash itself asks for it
    // when its fade ends.
    world.engine().RegisterScene(1, world.GameSceneBuilder());
    world.engine().RegisterScene(0, [&](engine::Scene& s) {
        engine::GameObject& o = s.CreateObject("Splash");
        splash = &o.AddComponent<::LoadScene>();
        splash->logo1 = &s.CreateObject("Logo1").AddComponent<engine::UIImage>();
        splash->logo2 = &s.CreateObject("Logo2").AddComponent<engine::UIImage>();
    });
    world.engine().LoadSceneNow(0);

    int entered[4] = {0, 0, 0, 0};  // frame after which each state was first seen
    // The expected run is 0.9 + 1.0 + 0.6 = 2.5 s, or 150 frames; the limit of 400 ends the loop
    // if the splash gets stuck.
    for (int frame = 1; frame <= 400 && world.engine().activeScene()->buildIndex() == 0; ++frame) {
        world.Frames(1);
        if (frame == 30) {
            EXPECT_NEAR(splash->logo1->color.a, 0.5f, 1e-4);
            EXPECT_EQ(splash->logo1->color, splash->logo2->color);
            EXPECT_EQ(splash->logo1->color.r, 1);
        }
        // This check comes before splash->state() because the splash goes away with its scene, and
        // the pointer must not be used after the change.
        if (world.engine().activeScene()->buildIndex() != 0) {
            entered[int(State::Complite)] = frame;  // loaded in the frame the fade ended
            break;
        }
        const int s = int(splash->state());
        // 0 means "not seen yet", which works because frames are counted from 1; later frames in
        // the same state leave the entry alone.
        if (!entered[s]) entered[s] = frame;
    }
    const float fps = 60;
    // The three spans come to about 54, 60 and 36 frames, and the tolerance of one and a half
    // frames covers the rounding to whole frames.
    EXPECT_NEAR(entered[int(State::Apper)] / fps, 0.9f, 1.5f / fps);
    EXPECT_NEAR((entered[int(State::Disapper)] - entered[int(State::Apper)]) / fps, 1.0f, 1.5f / fps);
    EXPECT_NEAR((entered[int(State::Complite)] - entered[int(State::Disapper)]) / fps, 0.6f, 1.5f / fps);
    ASSERT_EQ(world.engine().activeScene()->buildIndex(), 1);
    EXPECT_EQ(world.gm().gameObject().scene().buildIndex(), 1);
}

TEST(Title, ATapHidesTheInvitationAtOnceAndTheOverlayFadesIn018Seconds) {
    GameTestScene world;
    world.Load();  // the game scene opens under its title overlay
    TitleConttoll* title = world.engine().FindObjectOfType<TitleConttoll>();
    ASSERT_NE(title, nullptr);
    world.Frames(30);  // the title waits for the tap
    EXPECT_EQ(title->back->color.a, 1);
    EXPECT_TRUE(world.gm()._isShopPopUp);

    title->FirstTap();
    EXPECT_FALSE(title->blinkObj->activeSelf());
    EXPECT_FALSE(title->copyloght->activeSelf());
    EXPECT_FALSE(title->caution->activeSelf());
    world.Frames(10);  // 0.167 s: opacity 1/6
    EXPECT_TRUE(title->gameObject().activeSelf());
    // The opacity matches a fall of 5 per second: 1 - 5 * 10/60 = 1/6. The eleventh frame, at
    // 0.183 s, is past 0.18 s, so the overlay is hidden and the popup flag released before the
    // opacity would reach 0.
    EXPECT_NEAR(title->logo->color.a, 1.f / 6, 1e-4);
    EXPECT_TRUE(world.gm()._isShopPopUp);
    world.Frames(1);
    EXPECT_FALSE(title->gameObject().activeSelf());
    EXPECT_FALSE(world.gm()._isShopPopUp);
}

TEST(Screen, KeepsTheScreenOnAsksForTheResolutionAndZoomsByTankLevel) {
    GameTestScene world;
    world.Load();
    ASSERT_NE(ScreenSize::Instance(), nullptr);
    const engine::Camera* cam = ScreenSize::Instance()->GetComponent<engine::Camera>();  // the scene's main camera
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(world.system().keepScreenOn(), std::optional<bool>(true));
    // The value is optional and empty until a resolution has been requested, so this must hold
    // before it is dereferenced below.
    ASSERT_TRUE(world.system().resolution().has_value());
    EXPECT_EQ(world.system().resolution()->width, 576);
    EXPECT_EQ(world.system().resolution()->height, 1024);
    EXPECT_TRUE(world.system().resolution()->fullscreen);

    // The levels sit on both sides of each step: 5 up to 54, 5.5 up to 66, 6 up to 83, and 7.5
    // from 85. Level 84 alone gets 6.8.
    const std::pair<int, float> cases[] = {{1, 5},  {54, 5},    {55, 5.5f}, {66, 5.5f}, {67, 6},
                                           {83, 6}, {84, 6.8f}, {85, 7.5f}, {250, 7.5f}};
    for (const auto& [level, size] : cases) {
        world.gm()._lvTank = level;
        // Writing _lvTank directly does not move the camera; the size follows when CamSizeCheck is
        // called.
        ScreenSize::Instance()->CamSizeCheck();
        EXPECT_FLOAT_EQ(cam->orthographicSize, size) << "tank level " << level;
    }
}

}  // namespace
