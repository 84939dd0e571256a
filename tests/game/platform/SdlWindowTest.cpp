// The SDL backend with a window of the dummy video driver, 800 x 1024 so the screen is
// letterboxed: input fed with pushed events comes out in the 576 x 1024 screen, and
// screenshots hold the screen only.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlPlatform.h"

using engine::TouchPhase;

namespace {

// Each test gets its own platform and window. Events go into SDL's queue, and nothing reaches the
// test until it calls Poll(), so the events pushed between two polls make up one input frame.
class SdlWindowed : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::UseDummyDrivers();
        platform::SdlPlatform::Options o;
        o.audio = false;
        std::string error;
        platform_ = platform::SdlPlatform::Create(o, &error);
        ASSERT_TRUE(platform_) << error;
        window_ = platform_->window().window();
        ASSERT_NE(window_, nullptr);
        // Wider than the screen's shape: 112 px bars left and right, scale 1.
        SDL_SetWindowSize(window_, 800, 1024);
        // Takes in what creating and resizing the window queued, so that a test's first Poll()
        // starts from its own events.
        platform_->input().Poll();
    }

    // x and y are window pixels, so tests add the 112 px left bar to a screen x. The type decides
    // which union member is filled, since motion and button events share the same storage. Passing
    // SDL_TOUCH_MOUSEID as `which` marks the event as one SDL made from a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window_);
            e.motion.which = which;
            // In a motion event the state is a mask of the buttons held, so this is a drag with
            // the left button down.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window_);
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    // x, y: window pixels; SDL_FINGER events carry them as fractions of the window.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = SDL_GetWindowID(window_);
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        // The divisors are the window size set in SetUp() and must change with it: window x 112 +
        // 288 = 400 is sent as 0.5, and y 256 as 0.25.
        e.tfinger.x = x / 800;
        e.tfinger.y = y / 1024;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<platform::SdlPlatform> platform_;
    // Obtained from platform_ and not freed here; it is of use only while platform_ lives.
    SDL_Window* window_ = nullptr;
};

TEST_F(SdlWindowed, MouseIsFingerZeroInScreenPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 112 + 100, 200);
    auto f = platform_->input().Poll();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(f.touches[0].position.x, 100);
    EXPECT_FLOAT_EQ(f.touches[0].position.y, 200);

    // No event came since the press, yet the held button is still reported as a touch.
    EXPECT_EQ(platform_->input().Poll().touches.at(0).phase, TouchPhase::Stationary);
    Mouse(SDL_MOUSEMOTION, 112 + 150, 260);
    f = platform_->input().Poll();
    EXPECT_EQ(f.touches.at(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(f.touches[0].position.x, 150);
    Mouse(SDL_MOUSEBUTTONUP, 112 + 150, 260);
    EXPECT_EQ(platform_->input().Poll().touches.at(0).phase, TouchPhase::Ended);
    // Ended is reported by one poll only; the touch is gone from the next.
    EXPECT_TRUE(platform_->input().Poll().touches.empty());
}

// Both events are queued before the first poll. The release is held back for the second one, so a
// click shorter than a frame is still seen as a press and then a release.
TEST_F(SdlWindowed, ClickWithinOneFrameBeginsThenEnds) {
    Mouse(SDL_MOUSEBUTTONDOWN, 112 + 10, 10);
    Mouse(SDL_MOUSEBUTTONUP, 112 + 10, 10);
    EXPECT_EQ(platform_->input().Poll().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(platform_->input().Poll().touches.at(0).phase, TouchPhase::Ended);
}

TEST_F(SdlWindowed, FingersGetIdsFromOneAndTheirMouseEchoIsDropped) {
    Finger(SDL_FINGERDOWN, 1001, 112 + 288, 256);
    // This is the bottom right corner of the screen: window x 688 less the 112 px bar is 576, and
    // the position is expected at that edge, not pulled in to the last pixel.
    Finger(SDL_FINGERDOWN, 2002, 112 + 576, 1024);
    Mouse(SDL_MOUSEBUTTONDOWN, 112 + 288, 256, SDL_TOUCH_MOUSEID);  // SDL's echo of the first finger
    auto f = platform_->input().Poll();
    // The echo would otherwise show up as a third touch, with the mouse's id 0.
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[0].fingerId, 1);
    EXPECT_FLOAT_EQ(f.touches[0].position.x, 288);
    EXPECT_FLOAT_EQ(f.touches[0].position.y, 256);
    EXPECT_EQ(f.touches[1].fingerId, 2);
    EXPECT_FLOAT_EQ(f.touches[1].position.x, 576);
    EXPECT_FLOAT_EQ(f.touches[1].position.y, 1024);

    // The first finger lifts; a new finger takes the lowest free id again.
    Finger(SDL_FINGERUP, 1001, 112 + 288, 256);
    EXPECT_EQ(platform_->input().Poll().touches.at(0).phase, TouchPhase::Ended);
    Finger(SDL_FINGERDOWN, 3003, 112 + 10, 10);
    f = platform_->input().Poll();
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[0].fingerId, 1);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    // The second finger keeps id 2 while the first is replaced, and it is Stationary because it
    // sent nothing new.
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
}

TEST_F(SdlWindowed, TypingKeysAndClosing) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    std::strcpy(e.text.text, "쿠폰");
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so the same one can be refilled and pushed again. With no
    // key in between, this text joins the one before it into a single entry.
    std::strcpy(e.text.text, "A1");
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&k);
    k.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&k);
    std::strcpy(e.text.text, "B");
    SDL_PushEvent(&e);
    auto f = platform_->input().Poll();
    using engine::KeyEntry;
    // In the order typed: the text before the Backspace is not merged with the text after.
    EXPECT_EQ(f.typing, (std::vector<KeyEntry>{KeyEntry::Typed("쿠폰A1"), KeyEntry::Of(KeyEntry::Kind::Backspace),
                                               KeyEntry::Of(KeyEntry::Kind::Enter), KeyEntry::Typed("B")}));
    EXPECT_FALSE(f.quit);

    // Typed entries belong to one frame: a second poll must not deliver them again.
    f = platform_->input().Poll();
    EXPECT_TRUE(f.typing.empty());
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    EXPECT_TRUE(platform_->input().Poll().quit);
}

TEST_F(SdlWindowed, ScreenshotIsTheLogicalScreenNotTheWindow) {
    engine::DrawList list;
    list.clearColor = engine::Color::Rgb(0, 0, 255);
    engine::DrawItem corner;
    // Centre 10 and size 20 cover pixels 0 to 19 both ways, so (5, 5) is red and (300, 500) keeps
    // the blue clear colour. With the bars in the picture, (5, 5) would fall in the left one.
    corner.quad.center = {10, 10};
    corner.quad.size = {20, 20};
    corner.quad.color = engine::Color::Rgb(255, 0, 0);
    list.items.push_back(corner);
    platform_->renderer().Present(list);
    const std::string path = sdltest::ShotPath("windowed");
    ASSERT_TRUE(platform_->renderer().SaveScreenshot(path));
    sdltest::Picture p(path);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 576);
    EXPECT_EQ(p.height(), 1024);
    EXPECT_EQ(p.At(5, 5).r, 255);
    EXPECT_EQ(p.At(5, 5).b, 0);
    EXPECT_EQ(p.At(300, 500).b, 255);
}

// The expected scales are not the largest that fit: a height of 1040 has room for 1.0 but gets
// 0.875. The last case shows a lower bound, as 0.25 still makes a 144 x 256 window on a 100 x 100
// display.
TEST(SdlWindowFit, ScaleSteps) {
    using platform::SdlWindow;
    EXPECT_FLOAT_EQ(SdlWindow::FitScale(1920, 1040), 0.875f);  // 1080p desktop: 504 x 896
    EXPECT_FLOAT_EQ(SdlWindow::FitScale(3840, 2100), 1.5f);
    EXPECT_FLOAT_EQ(SdlWindow::FitScale(1024, 768), 0.625f);
    EXPECT_FLOAT_EQ(SdlWindow::FitScale(300, 2000), 0.375f);  // a narrow display limits by width
    EXPECT_FLOAT_EQ(SdlWindow::FitScale(100, 100), 0.25f);
}

// Either condition is enough: no graphics device, whatever the text says, or a text of "1" or
// "true" asking for software. With a device, a null text or "0" leaves OpenGL in use.
TEST(SdlWindowRenderer, SoftwareWhenOpenGlCouldOnlyBeASoftwareRasteriser) {
    using platform::SdlWindow;
    EXPECT_TRUE(SdlWindow::GlIsSoftwareOnly(false, nullptr));  // no graphics device
    EXPECT_TRUE(SdlWindow::GlIsSoftwareOnly(true, "1"));
    EXPECT_TRUE(SdlWindow::GlIsSoftwareOnly(true, "true"));
    EXPECT_FALSE(SdlWindow::GlIsSoftwareOnly(true, nullptr));
    EXPECT_FALSE(SdlWindow::GlIsSoftwareOnly(true, "0"));
    EXPECT_FALSE(SdlWindow::GlIsSoftwareOnly(true, ""));
}

}  // namespace
