// The small visual behaviours: scale and sprite by tank level, the fading cover, the
// scrolling background and the bobbing motion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameManager.h"
#include "game/ui/BGscroll.h"
#include "game/ui/ImageDisapper.h"
#include "game/ui/ObjMovingControll.h"
#include "game/ui/ObjScaler.h"
#include "game/ui/SpriteChangeByLv.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// The game scene plus one inactive object per level-dependent helper.
class VisualTest : public testing::Test {
protected:
    // The objects are built switched off, because the helpers under test act at activation and
    // each test wants to choose that moment and the tank level.
    void SetUp() override {
        world.options.addObjects = [this](engine::Scene& s) {
            scaled = &s.CreateObject("Scaled");
            scaled->AddComponent<ObjScaler>();
            scaled->SetActive(false);
            banded = &s.CreateObject("Banded");
            renderer = &banded->AddComponent<engine::SpriteRenderer>();
            auto& byLv = banded->AddComponent<SpriteChangeByLv>();
            // Each sprite gets its index in its name, so a test can tell from the renderer which
            // slot was picked.
            for (size_t k = 0; k < 9; ++k) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = "band" + std::to_string(k);
                byLv._sprite[k] = sprite;
            }
            banded->SetActive(false);
            cover = &s.CreateObject("Cover");
            coverImage = &cover->AddComponent<engine::UIImage>();
            cover->AddComponent<ImageDisapper>()._img = coverImage;
            cover->SetActive(false);
        };
        world.Load();
        world.Frames(1);
    }
    // Activates o at tank level lv.
    void ActivateAt(engine::GameObject* o, int lv) {
        // Switched off first so that the last line is a real activation even if the object was
        // already on. The level is set in between because it has to be in place when the helper
        // reads it.
        o->SetActive(false);
        world.gm()._lvTank = lv;
        o->SetActive(true);
    }
    GameTestScene world;
    engine::GameObject* scaled = nullptr;
    engine::GameObject* banded = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    engine::GameObject* cover = nullptr;
    engine::UIImage* coverImage = nullptr;
};

TEST_F(VisualTest, ScaleAndSpriteFollowTheTankLevelAtEachActivation) {
    // 83 and 84 are the two sides of the single change of scale; 1 and 250 are the ends of the
    // level range. The z scale stays 1.
    for (auto [level, scale] : {std::pair{1, 2.f}, {83, 2.f}, {84, 4.f}, {250, 4.f}}) {
        ActivateAt(scaled, level);
        EXPECT_EQ(scaled->transform().localScale, (engine::Vec3{scale, scale, 1})) << "tank level " << level;
    }
    // Levels are paired across band edges: 135 is the last of band 0 and 136 the first of band 1.
    // Band 1 runs 136 to 150 and band 7 runs 226 to 240, 15 levels each. Anything from 241 up
    // stays on the last sprite, even 999, so the index cannot leave the nine slots.
    const std::pair<int, int> bands[] = {{1, 0},   {135, 0}, {136, 1}, {150, 1}, {151, 2},
                                         {225, 6}, {226, 7}, {240, 7}, {241, 8}, {999, 8}};
    for (auto [level, k] : bands) {
        ActivateAt(banded, level);
        EXPECT_EQ(renderer->sprite->name, "band" + std::to_string(k)) << "tank level " << level;
    }
}

TEST_F(VisualTest, TheCoverFadesOutIn03SecondsAndRestartsWhenActivatedAgain) {
    cover->SetActive(true);
    EXPECT_EQ(coverImage->color, engine::Color::Black(1));
    // Opacity drops by 0.05 a frame, so ten frames take it from 1 to 0.5.
    world.Frames(10);  // opacity 0.5
    EXPECT_NEAR(coverImage->color.a, 0.5f, 1e-4);
    // Switched off half faded, to show that the next activation starts again from full black and
    // does not resume at 0.5.
    cover->SetActive(false);
    cover->SetActive(true);
    EXPECT_EQ(coverImage->color, engine::Color::Black(1));
    // After 17 frames the opacity is about 0.15 and the cover is still on. Frame 18 lands almost
    // exactly on the 0.1 limit, where rounding decides, so the test skips it and looks again after
    // frame 19, at about 0.05.
    world.Frames(17);
    EXPECT_TRUE(cover->activeSelf());
    world.Frames(2);  // 19 frames: below 0.1
    EXPECT_FALSE(cover->activeSelf());
}

TEST(Visual, TheBackgroundScrollsWithTheRunningTimeOnlyWhileSwitchedOn) {
    GameTestScene world;
    BGscroll* bg = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    world.options.addObjects = [&](engine::Scene& s) {
        engine::GameObject& o = s.CreateObject("Background");
        renderer = &o.AddComponent<engine::SpriteRenderer>();
        bg = &o.AddComponent<BGscroll>();
        bg->speed = 0.5f;
    };
    world.Load();
    // Time runs on to 7.5 s while the scroll is off, and the offset must stay 0.
    world.Frames(30, 0.25f);
    EXPECT_EQ(renderer->textureOffset.x, 0);
    bg->_doScroll = true;
    world.Frames(1, 0.25f);
    // The 31st frame brings the time to 7.75 s, and 7.75 x 0.5 = 3.875. Counting only from the
    // switch-on would give 0.125.
    EXPECT_FLOAT_EQ(renderer->textureOffset.x, 7.75f * 0.5f);  // running time x speed
    EXPECT_EQ(renderer->textureOffset.y, 0);
    bg->_doScroll = false;
    // Four frames off take the time to 8.75 s without moving the texture.
    world.Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(renderer->textureOffset.x, 3.875f);  // left where it was
    bg->_doScroll = true;
    world.Frames(1, 0.25f);
    // The next frame makes it 9 s, so the offset jumps to 4.5. Resuming from 3.875 would give 4.0.
    EXPECT_FLOAT_EQ(bg->offset, 9.f * 0.5f);  // from the current time, not where it stopped
}

TEST(Visual, TheBobbingFollowsASineAroundTheHeightAtActivation) {
    GameTestScene world;
    engine::GameObject* bob = nullptr;
    world.options.addObjects = [&](engine::Scene& s) {
        bob = &s.CreateObject("Bob");
        bob->transform().localPosition = {1, 2, 0};
        // goY sets the height of the swing: 0.5 to either side of the starting height.
        bob->AddComponent<ObjMovingControll>().goY = 0.5f;
    };
    world.Load();
    // Taken after the load, as the height the motion is measured from.
    const float baseY = bob->transform().localPosition.y;
    float top = baseY;
    // Each step adds the cosine at its end, so the sum runs a little ahead of the sine:
    // up to amplitude x goY x omega x step = 0.04 at the defaults.
    for (int step = 1; step <= 100; ++step) {  // 2 s, more than one period (1.571 s)
        world.Frames(1, 0.02f);
        const float y = bob->transform().localPosition.y;
        const float t = 0.02f * float(step);
        // The expected curve has angular speed 4, hence the period of 2π / 4 = 1.571 s. The
        // tolerance of 0.05 leaves a little room above the 0.04 drift worked out above.
        EXPECT_NEAR(y - baseY, 0.5f * std::sin(4 * t), 0.05f) << "t = " << t;
        top = std::max(top, y);
    }
    // The sine peaks at t = π / 8, about 0.39 s or step 20, so the run surely passes the top and
    // the full swing must have been reached.
    EXPECT_NEAR(top - baseY, 0.5f, 0.05f);
    // The motion is vertical only, so x keeps the value it was built with.
    EXPECT_EQ(bob->transform().localPosition.x, 1);
}

}  // namespace
