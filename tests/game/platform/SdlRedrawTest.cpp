// Redrawing only what changed, on the software renderer offscreen: a frame equal to the
// one shown draws and presents nothing, and a damaged rectangle redraws the items under
// it and no others, into a picture pixel for pixel the one a full redraw makes, for
// hand-made lists and for the game's own frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SdlTestSupport.h"
#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"
#include "platform/sdl/SdlPlatform.h"

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using sdltest::Picture;

namespace {

// "" when the pictures are the same; else how many pixels differ, where, and by how much.
std::string Differences(const Picture& a, const Picture& b) {
    int count = 0, most = 0, x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const sdltest::Rgba p = a.At(x, y), q = b.At(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d == 0) continue;
            ++count, most = std::max(most, d);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, by up to " + std::to_string(most) + ", within x " +
           std::to_string(x0) + ".." + std::to_string(x1) + " y " + std::to_string(y0) + ".." + std::to_string(y1);
}

class SdlRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::UseDummyDrivers();
        std::string error;  // offscreen, English, silent
        platform_ = platform::SdlPlatform::Create({true, false, "Barrage", "en", false}, &error);
        ASSERT_TRUE(platform_) << error;
    }
    platform::SdlRenderer& renderer() { return platform_->renderer(); }

    Picture Shot(const std::string& name) {
        const std::string path = sdltest::ShotPath(name);
        EXPECT_TRUE(renderer().SaveScreenshot(path));
        return Picture(path);
    }
    // The picture the renderer holds now against the same list drawn from nothing.
    void ExpectSameAsFullRedraw(const DrawList& list, const std::string& name) {
        const Picture kept = Shot(name + "-kept");
        renderer().Invalidate();
        renderer().Present(list);
        ASSERT_TRUE(renderer().damage().full());
        const Picture full = Shot(name + "-full");
        ASSERT_TRUE(kept.ok() && full.ok());
        EXPECT_EQ(Differences(kept, full), "") << name;
    }

    std::unique_ptr<platform::SdlPlatform> platform_;
};

engine::SpritePtr Checker(int w, int h) {
    auto bitmap = std::make_shared<engine::Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bitmap->at(x, y) = ((x / 4 + y / 4) % 2) ? 0xff3020c0u : 0x20c0ff80u;
    auto s = std::make_shared<engine::Sprite>();
    s->bitmap = bitmap;
    return s;
}

DrawItem Quad(engine::SpritePtr sprite, float x, float y, float w, float h, float rotation = 0) {
    DrawItem item;
    item.quad.sprite = std::move(sprite);
    item.quad.center = {x, y};
    item.quad.size = {w, h};
    item.quad.rotation = rotation;
    return item;
}

}  // namespace

TEST_F(SdlRedraw, AnUnchangedFrameDrawsAndPresentsNothingAndAMoveRedrawsOnlyWhatIsUnderIt) {
    const auto sky = Checker(64, 64), box = Checker(30, 20);
    DrawList list;
    list.clearColor = Color::Rgb(20, 30, 40);
    list.items = {Quad(sky, 288, 512, 576, 1024), Quad(box, 100, 100, 90, 60, 30), Quad(box, 450, 900, 60, 40),
                  Quad(nullptr, 300, 600, 80, 80), Quad(box, 120, 130, 50, 50, 75)};
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    label.text.text = "TAP TO START";
    label.text.topLeft = {88, 700};
    label.text.size = {400, 60};
    label.text.fontSize = 40;
    label.text.outline = true;
    list.items.push_back(label);
    renderer().Present(list);
    ASSERT_TRUE(renderer().damage().full());
    const long long presented = renderer().frameCount();

    DrawList same = list;  // equal, not the same object
    renderer().Present(same);
    EXPECT_TRUE(renderer().damage().none());
    EXPECT_EQ(renderer().itemsDrawn(), 0);
    EXPECT_EQ(renderer().frameCount(), presented);
    EXPECT_EQ(renderer().framesSkipped(), 1);

    // The turned box at the top moves a little: the sky and the two boxes there are under
    // the damage, the far box, the plain square and the label are not.
    DrawList moved = list;
    moved.items[1].quad.center = {110, 104};
    moved.items[1].quad.rotation = 33;
    renderer().Present(moved);
    EXPECT_EQ(renderer().frameCount(), presented + 1);
    ASSERT_FALSE(renderer().damage().none());
    EXPECT_FALSE(renderer().damage().full());
    for (size_t i = 0; i < moved.items.size(); ++i) {
        bool under = false;
        for (const engine::PixelBox& b : renderer().damage().boxes())
            under = under || renderer().bounds().Of(moved.items[i]).Overlaps(b);
        EXPECT_EQ(under, i <= 1 || i == 4) << "item " << i;
    }
    // Those three are drawn, each once, and nothing else.
    EXPECT_EQ(renderer().itemsDrawn(), 3);
    ExpectSameAsFullRedraw(moved, "redraw-moved");

    // The label fades, as the title's blink does.
    DrawList faded = moved;
    faded.items.back().text.color.a = 0.4f;
    renderer().Present(faded);
    EXPECT_TRUE(renderer().damage().onlyColour());
    ExpectSameAsFullRedraw(faded, "redraw-faded");
}

// The game's own frames, title and play, each drawn over the one before: every picture
// is the one a full redraw makes.
TEST_F(SdlRedraw, TheGamesFramesDrawnOverEachOtherMatchFullRedraws) {
    engine::Log::SetQuiet(true);
    platform::NullSystem system;
    platform::NullAudio audio;
    system.SetLanguage("en");
    auto rt = GameRuntime::Create({BARRAGE_ASSETS, ":memory:", 3, &system, &audio}, nullptr);
    ASSERT_TRUE(rt);
    rt->Start();
    DrawList list;
    int partial = 0, skipped = 0;
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            rt->Frame(1.f / 60);
            rt->engine().BuildDrawList(list);
            renderer().Present(list);
            partial += !renderer().damage().none() && !renderer().damage().full();
            skipped += renderer().damage().none();
        }
    };
    run(240);  // the splash and the title, blinking
    ExpectSameAsFullRedraw(list, "redraw-title");
    engine::GameObject* tap = rt->engine().Find("TitleTapButton");
    ASSERT_TRUE(tap);
    tap->GetComponent<engine::Button>()->Press();
    for (int shot = 0; shot < 3; ++shot) {
        run(150);  // play: shells, boxes, numbers
        ExpectSameAsFullRedraw(list, "redraw-play-" + std::to_string(shot));
    }
    EXPECT_GT(partial, 100);
    EXPECT_GT(skipped, 0);
}
