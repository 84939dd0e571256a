#include "app/WindowMode.h"

#include <iostream>

#include "app/GameRuntime.h"
#include "app/SavePath.h"
#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/InputField.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/art/IconPainter.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr double kMinFrameSeconds = 1.0 / 120;  // frame cap when the display gives no vsync
constexpr int kWindowIconSize = 64;  // the desktop scales it; the installed hicolor icons serve menus

// A table fault keeps the game from starting: the window shows what is wrong, in the
// same words as the log, until it is closed.
void ShowFaults(platform::SdlPlatform& p, const std::string& headline, const std::vector<std::string>& faults) {
    engine::DrawList list;
    list.clearColor = engine::Color::Rgb(40, 16, 16);
    auto add = [&](const std::string& text, float y, int size) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.text.text = text;
        item.text.topLeft = {16, y};
        item.text.size = {544, float(size) + 12};
        item.text.fontSize = size;
        item.text.align = engine::TextAlign::Left;
        list.items.push_back(item);
    };
    add(headline, 40, 24);
    float y = 100;
    for (size_t i = 0; i < faults.size() && y < 980; ++i, y += 28) add(faults[i], y, 16);
    while (!p.input().Poll().quit) {
        p.renderer().Present(list);
        p.SecondsSinceLastFrame();
        p.WaitForFrameEnd(kMinFrameSeconds * 4);  // a still page needs few frames
    }
}

// Keyboard text goes to the focused input field (the coupon field); Enter ends the entry.
void RouteTyping(engine::Engine& engine, const platform::FrameInput& in) {
    engine::InputField* field = engine::InputField::Focused(engine);
    if (!field) return;
    if (in.backspace) field->Backspace();
    if (!in.typed.empty()) field->Type(in.typed);
    if (in.enter) field->DeactivateInputField();
}

}  // namespace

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
    p->window().SetIcon(IconPainter::Paint(kWindowIconSize));
    // The window is the art's only user: once a picture is a texture, its pixels go.
    p->renderer().ReleasePixelsOnUpload(true);
    std::vector<std::string> faults;
    bool secondCopy = false;
    const std::string save = SavePath::For(o);
    auto rt = GameRuntime::Create({assetsDir, save, o.seed.value_or(1), &p->system(), &p->audio(), save != ":memory:"},
                                  &faults, &secondCopy);
    if (!rt) {
        for (const auto& f : faults) std::cerr << (secondCopy ? "barrage: " : "") << f << "\n";
        // The message first, then exit 1: a second copy must not play on a save it cannot keep.
        if (secondCopy) ShowFaults(*p, faults.front(), {});
        else ShowFaults(*p, "Barrage cannot start: a game table is broken.", faults);
        return 1;
    }
    rt->store().OnWriteProblem([](const std::string& line) { std::cerr << "barrage: " << line << std::endl; });
    // As on a phone: the ad services have videos, each loaded a moment after it is asked for.
    SimulatedAdNetwork::defaults.fill = true;
    SimulatedAdNetwork::defaults.loadDelay = 2;
    rt->Start();
    engine::DrawList list;
    p->SecondsSinceLastFrame();
    for (;;) {
        platform::FrameInput in = p->input().Poll();
        if (in.quit) break;
        if (in.suspended) rt->engine().SetPaused(*in.suspended);
        RouteTyping(rt->engine(), in);
        rt->engine().input().SetBackPressed(in.back);
        rt->engine().input().SetFrameTouches(std::move(in.touches));
        const float dt = static_cast<float>(p->SecondsSinceLastFrame());
        // Nothing is drawn away from the screen (a phone may take the surface away).
        if (!rt->engine().paused()) {
            rt->Frame(dt);
            rt->engine().BuildDrawList(list);
            p->renderer().Present(list);
        }
        rt->Idle();
        // Away from the screen nothing moves: a few frames a second keep the events coming.
        p->WaitForFrameEnd(rt->engine().paused() ? kMinFrameSeconds * 12 : kMinFrameSeconds);
    }
    return 0;
}
