// The SDL renderer drawing offscreen with the software renderer, checked on the saved
// PNG: labels in all three languages (which proves a CJK face was found), and quads
// with every drawing option.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>
#include "SdlTestSupport.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlTextLayout.h"

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::TextAlign;
using sdltest::Box;
using sdltest::Picture;
using sdltest::Rgba;

namespace {

// Dark but not black, so both black outlines and white letters stand apart from it. The Rgba form
// below must be changed together with this one, and so must the 'h' colour in Expected, which is
// worked out from it.
const Color kBackground = Color::Rgb(20, 30, 40);
const Rgba kBackgroundRgba{20, 30, 40, 255};

// gtest builds a new fixture for each test, so each one starts with a renderer that has presented
// nothing. Settings such as ReleasePixelsOnUpload therefore do not carry over to the next test.
class SdlOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Create, because SDL chooses its drivers when a subsystem is
        // initialised.
        sdltest::UseDummyDrivers();
        platform::SdlPlatform::Options o;
        o.offscreen = true;
        o.audio = false;
        std::string error;
        platform_ = platform::SdlPlatform::Create(o, &error);
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // platform_ without checking it.
        ASSERT_TRUE(platform_) << error;
    }

    // Presents the items on the background, saves the frame and reads it back.
    Picture Shoot(const std::vector<DrawItem>& items, const std::string& name) {
        DrawList list;
        list.clearColor = kBackground;
        list.items = items;
        platform_->renderer().Present(list);
        const std::string path = sdltest::ShotPath(name);
        // EXPECT and not ASSERT: gtest's ASSERT macros need a function returning void. A failed
        // save still goes on to build the Picture, so callers check ok() before they trust the
        // pixels.
        EXPECT_TRUE(platform_->renderer().SaveScreenshot(path)) << path;
        return Picture(path);
    }

    // The box is given by its top left corner, in pixels of the 576 x 1024 frame, whereas quads
    // are placed by their centre.
    static DrawItem Label(const std::string& text, Box box, TextAlign align = TextAlign::Center, bool outline = false,
                          int size = 40) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text.text = text;
        item.text.topLeft = {float(box.x), float(box.y)};
        item.text.size = {float(box.w), float(box.h)};
        item.text.fontSize = size;
        item.text.color = Color::White();
        item.text.outline = outline;
        item.text.align = align;
        return item;
    }

    std::unique_ptr<platform::SdlPlatform> platform_;
};

TEST_F(SdlOffscreen, LabelsInKoreanJapaneseAndEnglishAreDrawnWithRealGlyphs) {
    // The rows are 120 px apart and 80 px high, so 40 px of background separates them and ink from
    // one label is not counted for its neighbour.
    const Box ko{40, 100, 496, 80}, ja{40, 220, 496, 80}, en{40, 340, 496, 80};
    DrawItem quad;
    // Centre 288, 700 and size 300 x 200 put the quad's top left at 288 - 150 = 138 and 700 - 100
    // = 600, the box measured below. Of its 60000 pixels, fewer than 10 may look like background.
    quad.quad.center = {288, 700};
    quad.quad.size = {300, 200};
    quad.quad.color = Color::Rgb(230, 120, 30);
    const Picture a =
        Shoot({quad, Label("한국어 텍스트", ko), Label("日本語のテキスト", ja), Label("English text", en)},
              "three-languages");
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.width(), 576);
    EXPECT_EQ(a.height(), 1024);
    for (Box b : {ko, ja, en}) EXPECT_GT(a.Ink(b, kBackgroundRgba), 300) << "label at y " << b.y;
    EXPECT_GT(a.Ink({138, 600, 300, 200}, kBackgroundRgba), 300 * 200 - 10);

    // Missing glyphs would all be the same box: different words of the same length
    // must give different pixels.
    const Picture b = Shoot({quad, Label("일본어 문자들", ko), Label("ひらがなカナ", ja), Label("English text", en)},
                            "three-languages-other-words");
    ASSERT_TRUE(b.ok());
    EXPECT_FALSE(a.SameArea(b, ko));
    EXPECT_FALSE(a.SameArea(b, ja));
    // The unchanged English label is the control: it must match pixel for pixel, so the
    // differences above come from the words and not from noise between two frames.
    EXPECT_TRUE(a.SameArea(b, en));
    // This checks the path of the chosen face, so a machine whose font has no "CJK" in its path
    // fails here even if the glyphs were drawn.
    EXPECT_NE(platform_->renderer().fontFace().path.find("CJK"), std::string::npos)
        << platform_->renderer().fontFace().path;
}

TEST_F(SdlOffscreen, LabelAlignmentAndWrapping) {
    const Box row{40, 100, 496, 60};
    const Picture p = Shoot({Label("Left", {row.x, 100, row.w, 60}, TextAlign::Left),
                             Label("Centre", {row.x, 200, row.w, 60}, TextAlign::Center),
                             Label("Right", {row.x, 300, row.w, 60}, TextAlign::Right),
                             Label("a long sentence that cannot fit on one line", {40, 500, 200, 300})},
                            "alignment");
    ASSERT_TRUE(p.ok());
    // Each band spans the full 576 px, not just the label's box, so text that strays outside its
    // box still shows up in the bounds.
    const Box left = p.InkBounds({0, 100, 576, 60}, kBackgroundRgba);
    const Box centre = p.InkBounds({0, 200, 576, 60}, kBackgroundRgba);
    const Box right = p.InkBounds({0, 300, 576, 60}, kBackgroundRgba);
    // The few pixels of tolerance cover the blank margin a glyph has beside its ink. The box runs
    // from x 40 to 536, with its middle at 288.
    EXPECT_NEAR(left.x, row.x, 6);
    EXPECT_NEAR(right.x + right.w, row.x + row.w, 6);
    EXPECT_NEAR(centre.x + centre.w / 2, row.x + row.w / 2, 6);
    // Vertically centred in the rectangle.
    EXPECT_NEAR(centre.y + centre.h / 2, 230, 8);

    // Searched from y 450 to 850, 50 px beyond the label's box at both ends, so overflowing lines
    // would be measured too. The box's own middle is 500 + 150 = 650.
    const Box wrapped = p.InkBounds({0, 450, 576, 400}, kBackgroundRgba);
    EXPECT_LE(wrapped.w, 200);
    EXPECT_GT(wrapped.h, 3 * 40);  // at least four lines of a 40 px font
    EXPECT_NEAR(wrapped.y + wrapped.h / 2, 650, 12);
}

TEST_F(SdlOffscreen, OutlineIsDrawnBeneathInItsColour) {
    const Box plain{40, 100, 496, 80}, outlined{40, 300, 496, 80};
    const Picture p = Shoot({Label("Outline", plain), Label("Outline", outlined, TextAlign::Center, true)}, "outline");
    ASSERT_TRUE(p.ok());
    // Counts the pixels whose r + g + b passes the test; the sum runs from 0 to 765. The
    // background sums to 90, so neither test below counts it: dark wants under 20, bright over
    // 700. White letters smoothed into the background stay at 90 or more, which is why the plain
    // label must have no dark pixel.
    auto count = [&](Box b, auto&& test) {
        int n = 0;
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) n += test(p.At(x, y).r + p.At(x, y).g + p.At(x, y).b);
        return n;
    };
    auto dark = [](int sum) { return sum < 20; };
    auto bright = [](int sum) { return sum > 700; };
    EXPECT_EQ(count(plain, dark), 0);
    EXPECT_GT(count(outlined, dark), 200);
    // The letters stay on top of their outline.
    EXPECT_GT(count(outlined, bright), count(plain, bright) * 8 / 10);
}

// An 8 x 8 picture in four colours: red top left, blue top right, green bottom left,
// white bottom right.
engine::SpritePtr Quadrants() {
    // Pixels are packed with red in the highest byte and alpha in the lowest, so 0xFF0000FF is
    // opaque red. Row 0 is the top. Each call returns a new sprite with its own bitmap, which the
    // pixel release test relies on.
    auto bmp = std::make_shared<engine::Bitmap>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bmp->at(x, y) = y < 4 ? (x < 4 ? 0xFF0000FFu : 0x0000FFFFu) : (x < 4 ? 0x00FF00FFu : 0xFFFFFFFFu);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->bitmap = bmp;
    return sprite;
}

struct QuadCase {
    // Becomes part of both the gtest name and the screenshot's name, so it must be unique among
    // the cases and, by gtest's rule, hold only letters, digits and underscores.
    const char* name;
    // Changes a quad that already has its sprite, centre and size, so a case states only what
    // differs from the plain one.
    std::function<void(engine::DrawQuad&)> set;
    // Colours seen at the centres of the quad's four quarters (top left, top right,
    // bottom left, bottom right) of the quad at (288, 300), 200 x 100 unless set.
    std::array<char, 4> seen;  // r g b w (white), x (black), k (background), h (half white on it)
};

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class QuadCases : public SdlOffscreen, public ::testing::WithParamInterface<QuadCase> {};

// 'h' is white at alpha 0.5 over the background: (255 + 20) / 2 = 137.5, read back as about 138,
// and likewise 143 and 148. Letters without a case, 'k' among them, give the background, so a
// mistyped letter is not reported as such.
Rgba Expected(char c) {
    switch (c) {
        case 'r': return {255, 0, 0, 255};
        case 'g': return {0, 255, 0, 255};
        case 'b': return {0, 0, 255, 255};
        case 'w': return {255, 255, 255, 255};
        case 'h': return {138, 143, 148, 255};
        case 'x': return {0, 0, 0, 255};
        default: return kBackgroundRgba;
    }
}

TEST_P(QuadCases, Draw) {
    const QuadCase& c = GetParam();
    DrawItem item;
    item.quad.sprite = Quadrants();
    item.quad.center = {288, 300};
    item.quad.size = {200, 100};
    c.set(item.quad);
    const Picture p = Shoot({item}, std::string("quad-") + c.name);
    ASSERT_TRUE(p.ok());
    // A quarter of the size is the distance from the quad's centre to the centre of each quarter:
    // 50 and 25 for 200 x 100, giving probes at x 238 and 338, y 275 and 325. The size is read
    // after the case has changed it, and fabs keeps the probe order for a negative width. Each
    // probe lies two of the picture's eight pixels from the nearest change of colour, so smoothing
    // at the edges does not reach it.
    const int dx = int(std::fabs(item.quad.size.x)) / 4, dy = int(std::fabs(item.quad.size.y)) / 4;
    const int probes[4][2] = {{288 - dx, 300 - dy}, {288 + dx, 300 - dy}, {288 - dx, 300 + dy}, {288 + dx, 300 + dy}};
    for (int i = 0; i < 4; ++i) {
        const Rgba got = p.At(probes[i][0], probes[i][1]), want = Expected(c.seen[i]);
        EXPECT_NEAR(got.r, want.r, 6) << "quarter " << i;
        EXPECT_NEAR(got.g, want.g, 6) << "quarter " << i;
        EXPECT_NEAR(got.b, want.b, 6) << "quarter " << i;
    }
}

// The fill cases keep the left part of the quad: at 0.5 the 200 px quad covers x 188 to 288, so
// the probes at x 338 see the background.
INSTANTIATE_TEST_SUITE_P(
    Options, QuadCases,
    ::testing::Values(QuadCase{"plain", [](engine::DrawQuad&) {}, {'r', 'b', 'g', 'w'}},
                      QuadCase{"flipX", [](engine::DrawQuad& q) { q.flipX = true; }, {'b', 'r', 'w', 'g'}},
                      QuadCase{
                          "negativeWidthFlips", [](engine::DrawQuad& q) { q.size.x = -200; }, {'b', 'r', 'w', 'g'}},
                      QuadCase{"fillHalf", [](engine::DrawQuad& q) { q.fillAmount = 0.5f; }, {'r', 'k', 'g', 'k'}},
                      QuadCase{"fillNothing", [](engine::DrawQuad& q) { q.fillAmount = 0; }, {'k', 'k', 'k', 'k'}},
                      QuadCase{"offsetHalfAcross",
                               [](engine::DrawQuad& q) {
                                   // The picture wraps round: the left half of the quad shows the
                                   // texture from 0.5 to 1, blue over white, and the right half
                                   // starts again at 0 with red over green.
                                   q.textureOffset = {0.5f, 0};
                               },
                               {'b', 'r', 'w', 'g'}},
                      QuadCase{"offsetWholeTurnIsNoOffset",
                               [](engine::DrawQuad& q) {
                                   // Whole turns in both directions, so wrapping has to work for a
                                   // negative offset as well as for one above 1.
                                   q.textureOffset = {-2, 3};
                               },
                               {'r', 'b', 'g', 'w'}},
                      // v points up: a positive y offset moves the picture down.
                      QuadCase{"offsetHalfUp",
                               [](engine::DrawQuad& q) {
                                   q.textureOffset = {0, 0.5f};
                               },
                               {'g', 'w', 'r', 'b'}},
                      QuadCase{"offsetAndFill",
                               [](engine::DrawQuad& q) {
                                   // Fill cuts the quad, not the picture: the offset first brings
                                   // blue and white to the left, and the left half is what
                                   // remains.
                                   q.textureOffset = {0.5f, 0};
                                   q.fillAmount = 0.5f;
                               },
                               {'b', 'k', 'w', 'k'}},
                      QuadCase{"tinted",
                               [](engine::DrawQuad& q) {
                                   // The tint multiplies each channel: red and blue have no green
                                   // and turn black, while green and white both come out green.
                                   q.color = {0, 1, 0, 1};
                               },
                               {'x', 'x', 'g', 'g'}},
                      QuadCase{"halfTransparentWhite",
                               [](engine::DrawQuad& q) {
                                   // Without a sprite the quad is a plain rectangle of its colour,
                                   // here blended with the background.
                                   q.sprite = nullptr;
                                   q.color = Color::White(0.5f);
                               },
                               {'h', 'h', 'h', 'h'}},
                      // Counter-clockwise: the right edge goes to the top (a square, so the quarters
                      // stay where they were).
                      QuadCase{"rotated90",
                               [](engine::DrawQuad& q) {
                                   q.size = {100, 100};
                                   q.rotation = 90;
                               },
                               {'b', 'w', 'r', 'g'}},
                      QuadCase{"rotated90WithScroll",
                               [](engine::DrawQuad& q) {
                                   q.size = {100, 100};
                                   q.rotation = 90;
                                   // The scroll acts in the quad's own axes, before the turn. It
                                   // makes the rows blue red and white green; the turn then takes
                                   // the right edge, red above green, to the top.
                                   q.textureOffset = {0.5f, 0};
                               },
                               {'r', 'g', 'b', 'w'}}),
    [](const ::testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

TEST_F(SdlOffscreen, RotatedPlainRectangle) {
    DrawItem item;
    item.quad.center = {288, 300};
    item.quad.size = {200, 40};
    item.quad.rotation = 45;
    item.quad.color = Color::Rgb(0, 255, 0);
    const Picture p = Shoot({item}, "rotated-rect");
    ASSERT_TRUE(p.ok());
    // Asks for little red as well as much green, so neither the background nor a white pixel
    // passes.
    auto green = [&](int x, int y) { return p.At(x, y).g > 200 && p.At(x, y).r < 50; };
    EXPECT_TRUE(green(288, 300));
    // This point is about 85 px from the centre along the turned bar, inside its half length of
    // 100. The point 90 px to the right is about 64 px off the bar's axis, well beyond its half
    // width of 20.
    EXPECT_TRUE(green(288 + 60, 300 - 60));  // up and to the right: turned counter-clockwise
    EXPECT_FALSE(green(288 + 60, 300 + 60));
    EXPECT_FALSE(green(288 + 90, 300));  // where the unturned bar would reach
}

// The window frees a picture's pixels once it is a texture: later frames and the
// screenshot still draw it from the texture, and the bitmap keeps the size sprites read.
TEST_F(SdlOffscreen, ReleasedPixelsLeaveTheSizeAndTheTextureDrawsOn) {
    DrawItem item;
    item.quad.sprite = Quadrants();
    item.quad.center = {288, 300};
    item.quad.size = {200, 100};
    // Refers into the first sprite's bitmap, so do not use it once item.quad.sprite is replaced
    // below.
    const engine::Bitmap& bitmap = *item.quad.sprite->bitmap;
    Shoot({item}, "pixels-kept");
    EXPECT_TRUE(bitmap.hasPixels());  // kept unless asked: tests and tools read them

    platform_->renderer().ReleasePixelsOnUpload(true);
    // A new picture is needed because release happens on upload, and the first one has already
    // been uploaded with its pixels kept.
    item.quad.sprite = Quadrants();
    const engine::Bitmap& released = *item.quad.sprite->bitmap;
    Shoot({item}, "pixels-released");
    EXPECT_FALSE(released.hasPixels());
    EXPECT_EQ(released.width, 8);
    // The world width is still worked out from the bitmap's size: 8 pixels at 100 to the unit.
    EXPECT_FLOAT_EQ(item.quad.sprite->worldWidth(), 0.08f);
    // By now the bitmap has no pixels, so the right colours can only come from the texture made by
    // the previous shot.
    const Picture p = Shoot({item}, "pixels-released-again");
    ASSERT_TRUE(p.ok());
    const Rgba topLeft = p.At(238, 275), bottomRight = p.At(338, 325);
    EXPECT_NEAR(topLeft.r, 255, 6);
    EXPECT_NEAR(topLeft.g + topLeft.b, 0, 6);
    EXPECT_NEAR(bottomRight.r + bottomRight.g + bottomRight.b, 3 * 255, 6);
}

TEST_F(SdlOffscreen, TextCacheReusesLabelsAcrossColoursAndStaysBounded) {
    platform::SdlFontLibrary fonts("en");
    platform::SdlTextLayout layout(fonts, "en");
    // Room for two labels. The cache's textures belong to the window's renderer, and SDL frees a
    // renderer's textures with it, so the cache must go first. As a local it does, before the
    // fixture's platform_, and also before the fonts and layout it was built on.
    platform::SdlTextCache cache(platform_->window().renderer(), fonts, layout, 2);
    engine::DrawText a = Label("Coin 100", {0, 0, 300, 50}).text;
    const auto* first = cache.Get(a);
    ASSERT_NE(first, nullptr);
    // The texture pointer is copied out so that the next Get can be compared with it: the same
    // texture means the label was not rendered again.
    SDL_Texture* letters = first->letters;
    a.color = Color::Rgb(255, 0, 0, 0.5f);  // fading or tinting keeps the rendered label
    EXPECT_EQ(cache.Get(a)->letters, letters);
    EXPECT_EQ(cache.size(), 1u);
    engine::DrawText b = a;
    b.text = "Coin 101";
    engine::DrawText c = a;
    // Same text as a, but the outline makes it a label of its own. With a and b that is three for
    // two places, so the size must still be 2 below.
    c.outline = true;
    ASSERT_NE(cache.Get(b), nullptr);
    ASSERT_NE(cache.Get(c), nullptr);
    EXPECT_NE(cache.Get(c)->outline, nullptr);
    EXPECT_EQ(cache.size(), 2u);
    // Empty text gives null and not an empty entry, so callers have to check the result.
    a.text = "";
    EXPECT_EQ(cache.Get(a), nullptr);
}

TEST_F(SdlOffscreen, OneFontObjectPerOutlineWhateverTheSizes) {
    platform::SdlFontLibrary fonts("en");
    TTF_Font* letters = fonts.Get(20, 0);
    ASSERT_NE(letters, nullptr);
    // Asking for another size resizes the one font object and returns it again. A pointer from an
    // earlier Get therefore has whatever size was asked for last.
    EXPECT_EQ(fonts.Get(48, 0), letters);
    EXPECT_EQ(TTF_FontHeight(letters), TTF_FontHeight(fonts.Get(48, 0)));
    // Kept as a number, because the Get(48, 0) on the next line resizes the very font this height
    // was read from.
    const int small = TTF_FontHeight(fonts.Get(20, 0));
    EXPECT_GT(TTF_FontHeight(fonts.Get(48, 0)), small);
    TTF_Font* outlined = fonts.Get(30, 2);
    EXPECT_NE(outlined, letters);
    EXPECT_EQ(TTF_GetFontOutline(outlined), 2);
    EXPECT_EQ(TTF_GetFontOutline(fonts.Get(44, 2)), 2);  // a resize keeps the outline
    // Four sizes were asked for, 20, 48, 30 and 44, but only two outlines, 0 and 2.
    EXPECT_EQ(fonts.openFonts(), 2u);
}

// The reported line boxes are where the letters are drawn; a label that may shrink does,
// one that may not keeps its size and reports where it spills.
TEST_F(SdlOffscreen, LayoutReportsTheDrawnLinesAndShrinksOnlyWhereAllowed) {
    engine::TextLayouter* layouter = platform_->renderer().textLayouter();
    ASSERT_NE(layouter, nullptr);
    DrawItem fixed = Label("Quick Challenge", {100, 100, 160, 40}, TextAlign::Center, false, 30);
    const engine::TextLayout spill = layouter->Layout(fixed.text);
    EXPECT_EQ(spill.fontSize, 30);
    ASSERT_EQ(spill.lines.size(), 2u);  // "Quick" / "Challenge"
    EXPECT_EQ(spill.lines[1].text, "Challenge");
    // The block of lines is centred on the box, so what does not fit sticks out at the top as well
    // as at the bottom.
    EXPECT_LT(spill.lines[0].topLeft.y, 100);  // two lines of 30 px do not fit 40 px
    EXPECT_FALSE(spill.brokeInsideWord);

    DrawItem shrinking = fixed;
    // A minimum below the font size is what allows shrinking; the layout may settle anywhere from
    // 12 up to 30. The box spans x 100 to 260 and y 100 to 140, the limits checked for each line.
    shrinking.text.minFontSize = 12;
    const engine::TextLayout fit = layouter->Layout(shrinking.text);
    EXPECT_LT(fit.fontSize, 30);
    EXPECT_GE(fit.fontSize, 12);
    for (const engine::TextLine& line : fit.lines) {
        EXPECT_GE(line.topLeft.x, 100);
        EXPECT_LE(line.topLeft.x + line.size.x, 260);
        EXPECT_GE(line.topLeft.y, 100);
        EXPECT_LE(line.topLeft.y + line.size.y, 140);
    }

    const Picture p = Shoot({shrinking}, "shrunk-label");
    ASSERT_TRUE(p.ok());
    // One box round the lines: top left from the first line, bottom from the last, and the right
    // edge moved out to the furthest line end, since the widest line need not be the last.
    Box ink{int(fit.lines[0].topLeft.x), int(fit.lines[0].topLeft.y), 0, 0};
    ink.w = int(fit.lines.back().topLeft.x + fit.lines.back().size.x) - ink.x;
    for (const engine::TextLine& line : fit.lines) ink.w = std::max(ink.w, int(line.topLeft.x + line.size.x) - ink.x);
    ink.h = int(fit.lines.back().topLeft.y + fit.lines.back().size.y) - ink.y;
    const int inside = p.Ink(ink, kBackgroundRgba);
    EXPECT_GT(inside, 100);
    // The ink of the whole frame equals the ink in the box, so not one pixel was drawn elsewhere.
    EXPECT_EQ(p.Ink({0, 0, 576, 1024}, kBackgroundRgba), inside);  // no letter outside the boxes
}

TEST_F(SdlOffscreen, ScreenshotFailuresAreReportedNotFatal) {
    std::vector<std::string> lines;
    engine::Log::Capture(&lines);
    // Must stay ahead of the Present below: once a frame has been shown, this save would no longer
    // fail for want of one.
    EXPECT_FALSE(platform_->renderer().SaveScreenshot(sdltest::ShotPath("never")));  // nothing shown yet
    platform_->renderer().Present(DrawList{});
    EXPECT_FALSE(platform_->renderer().SaveScreenshot("/nonexistent-dir/shot.png"));
    // Ends the capture before the ASSERT, which may leave the test early. The log was given a
    // pointer to the local vector and must not keep it past the end of the test.
    engine::Log::Capture(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no frame"), std::string::npos);
    EXPECT_NE(lines[1].find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
