#include "app/WindowMode.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "app/HangupSignal.h"
#include "app/SaveNotice.h"
#include "app/SavePath.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "game/art/IconPainter.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlPlatform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/WebPage.h"
#endif

namespace {

constexpr double kStillPageSeconds = 0.05;       // a page that never changes (and draws nothing again)
constexpr double kSlowChangeSeconds = 1.0 / 15;  // a small blink or fade alone is shown 15 times a second
constexpr int kWindowIconSize = 64;              // the desktop scales it; the installed hicolor icons serve menus

// Runs a loop's frames until it says stop. The desktop loops here; the browser calls one
// frame per animation frame and this returns at once, the loop living as long as the page.
template <class Loop>
void RunFrames(std::unique_ptr<Loop> loop) {
#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop_arg([](void* self) { static_cast<Loop*>(self)->Frame(); }, loop.release(), 0, 1);
#else
    while (loop->Frame()) {}
#endif
}

// A table fault keeps the game from starting: the window shows what is wrong, in the
// same words as the log, until it is closed.
class FaultScreen {
public:
    FaultScreen(std::unique_ptr<platform::SdlPlatform> p, const std::string& headline,
                const std::vector<std::string>& faults)
        : p_(std::move(p)) {
        list_.clearColor = engine::Color::Rgb(40, 16, 16);
        Add(headline, 40, 24);
        float y = 100;
        for (size_t i = 0; i < faults.size() && y < 980; ++i, y += 28) Add(faults[i], y, 16);
    }

    bool Frame() {
        const platform::FrameInput in = p_->input().Poll();
        if (in.quit || HangupSignal::Received()) return false;
        if (in.repaint) p_->renderer().Invalidate();
        p_->renderer().Present(list_);
        p_->SecondsSinceLastFrame();
        p_->WaitForFrameEnd(kStillPageSeconds);
        return true;
    }

private:
    void Add(const std::string& text, float y, int size) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.text.text = text;
        item.text.topLeft = {16, y};
        item.text.size = {544, float(size) + 12};
        item.text.fontSize = size;
        item.text.align = engine::TextAlign::Left;
        list_.items.push_back(item);
    }

    std::unique_ptr<platform::SdlPlatform> p_;
    engine::DrawList list_;
};

// One frame of play after another: events, the game step, the picture, the store's idle
// work. The desktop calls Frame in a loop; the browser once per animation frame.
class WindowLoop {
public:
    WindowLoop(std::unique_ptr<platform::SdlPlatform> p, std::unique_ptr<GameRuntime> rt, int maxFps)
        : p_(std::move(p)), rt_(std::move(rt)), maxFps_(maxFps) {
        UpdatePacer();
        p_->SecondsSinceLastFrame();
#ifdef __EMSCRIPTEN__
        // The page's tests find the running game through this handle (see barrage_state);
        // the loop lives as long as the page, at this address.
        EM_ASM({ globalThis.barrageGame = $0; }, this);
        web_.WatchStore(rt_->store(), SaveNotice::In(rt_->assets().writesRefusedNotice, p_->system().Language()));
#endif
    }

    // False once the player closed the window.
    bool Frame() {
        platform::FrameInput in = p_->input().Poll();
        engine::Engine& engine = rt_->engine();
        if (in.quit || HangupSignal::Received() || engine.quitRequested()) return false;
#ifdef __EMSCRIPTEN__
        if (web_.ReturnedFromAway()) {
            engine.SetPaused(true);
            if (!in.suspended) in.suspended = false;
        }
#endif
        if (in.suspended) engine.SetPaused(*in.suspended);
        if (in.repaint) {
            p_->renderer().Invalidate();
            UpdatePacer();  // the window may have moved to a display of another rate
        }
        engine.input().SetFrameTyping(std::move(in.typing));  // the focused field's, in order
        engine.input().SetBackPressed(in.back);
        engine.input().SetFrameTouches(std::move(in.touches));
        const float dt = static_cast<float>(p_->SecondsSinceLastFrame());
        // Nothing is drawn away from the screen (a phone may take the surface away).
        bool presented = false;
        if (!engine.paused()) {
            rt_->Frame(dt);
            engine.BuildDrawList(list_);
            const long long before = p_->renderer().frameCount();
            p_->renderer().Present(list_);  // draws and presents only what changed
            presented = p_->renderer().frameCount() != before;
        }
        rt_->Idle();
#ifdef __EMSCRIPTEN__
        web_.AfterFrame();
#endif
#ifndef __EMSCRIPTEN__  // the browser calls back at the display's pace itself
        // The loop's pace while the game is off the screen.
        constexpr double kAwayFrameSeconds = 0.1;
        const double now = platform::SdlPlatform::Now();
        // Away from the screen nothing moves: a few frames a second keep the events coming.
        platform::SdlPlatform::WaitUntil(engine.paused() ? now + kAwayFrameSeconds
                                                         : pacer_.NextFrameAt(now, presented));
#else
        (void)presented;
#endif
        return true;
    }

#ifdef __EMSCRIPTEN__
    // The running game as the script driver's dump (JSON, one line), valid until the next call.
    const char* StateJson() {
        stateText_ = StateDump::Json(rt_->engine());
        return stateText_.c_str();
    }
#endif

private:
    // The display's rate, at most the player's cap (60 unless --max-fps asks for more).
    void UpdatePacer() { pacer_ = platform::FramePacer(p_->RefreshRate(), maxFps_, p_->PresentWaitsForDisplay()); }

    std::unique_ptr<platform::SdlPlatform> p_;
    std::unique_ptr<GameRuntime> rt_;
    engine::DrawList list_;
    int maxFps_;
    platform::FramePacer pacer_{0, 0, false};
#ifdef __EMSCRIPTEN__
    platform::WebPage web_;
    std::string stateText_;
#endif
};

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's tests read the running game as the script driver's dump (JSON, one line):
// `_barrage_state(globalThis.barrageGame)`, the handle the game's loop hands the page.
extern "C" EMSCRIPTEN_KEEPALIVE const char* barrage_state(void* game) {
    return game ? static_cast<WindowLoop*>(game)->StateJson() : "{}";
}
#endif

int WindowMode::Run(const AppOptions& o, const std::string& assetsDir) {
    platform::SdlPlatform::Options po;
    po.fullscreen = o.fullscreen;
    po.langOverride = o.language;
    std::string error;
    auto p = platform::SdlPlatform::Create(po, &error);
    if (!p) {
        std::cerr << "barrage: " << error << "\n";
        return 1;
    }
    HangupSignal::Install();  // after SDL's own handlers: SIGHUP ends the window as SIGTERM does
    p->window().SetIcon(IconPainter::Paint(kWindowIconSize));
    // The window is the art's only user: once a picture is a texture, its pixels go.
    p->renderer().ReleasePixelsOnUpload(true);
    p->renderer().SetSlowChangeInterval(kSlowChangeSeconds);
    std::vector<std::string> faults;
    bool secondCopy = false;
    const std::string save = SavePath::For(o);
    GameRuntime::Config config{assetsDir, save, o.seed.value_or(1), &p->system(), &p->audio(), save != ":memory:"};
#ifdef __EMSCRIPTEN__
    platform::WebPage::Configure(config.savePath, config.claimedElsewhere, config.storageRefused);
    config.backups = !config.storageRefused;
#endif
    // As on a phone: the ad services have videos, each loaded a moment after it is asked for.
    config.ads.fill = true;
    config.ads.loadDelay = 2;
    auto rt = GameRuntime::Create(config, &faults, &secondCopy);
    if (!rt) {
        for (const auto& f : faults) std::cerr << (secondCopy ? "barrage: " : "") << f << "\n";
        // The message first, then exit 1: a second copy must not play on a save it cannot keep.
        const std::string headline = secondCopy ? faults.front() : "Barrage cannot start: a game table is broken.";
        RunFrames(
            std::make_unique<FaultScreen>(std::move(p), headline, secondCopy ? std::vector<std::string>{} : faults));
        return 1;
    }
    rt->store().OnWriteProblem([](const std::string& line) { std::cerr << "barrage: " << line << std::endl; });
    rt->Start();
    RunFrames(std::make_unique<WindowLoop>(std::move(p), std::move(rt), o.maxFps));
    return 0;
}
