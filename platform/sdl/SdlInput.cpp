/*
 * Drains SDL's event queue and sorts each event into the frame's flags, its typed keys or the
 * touch tracker. Mouse and finger events go through their own handlers, which drop SDL's synthetic
 * duplicates and pass positions in screen units to tracker_. fingerIds_ links SDL's finger
 * identifiers to the small ids the tracker uses, from press to release. Poll reads the touches
 * last, once every waiting event has been applied.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/gfx/Camera.h"

namespace platform {

namespace {
constexpr float kWidth = engine::Camera::kScreenWidth;
constexpr float kHeight = engine::Camera::kScreenHeight;

// Runs of text join; a key between them keeps them apart.
void Typed(FrameInput& frame, const char* utf8) {
    // "a" then "b" gives one entry "ab"; after a Backspace entry, "c" starts a new one.
    if (!frame.typing.empty() && frame.typing.back().kind == engine::KeyEntry::Kind::Text)
        frame.typing.back().text += utf8;
    else
        frame.typing.push_back(engine::KeyEntry::Typed(utf8));
}

void Key(FrameInput& frame, engine::KeyEntry::Kind kind) { frame.typing.push_back(engine::KeyEntry::Of(kind)); }
}  // namespace

FrameInput SdlInput::Poll() {
    FrameInput frame;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, frame);
    frame.touches = tracker_.Frame();
    return frame;
}

void SdlInput::Handle(const SDL_Event& e, FrameInput& frame) {
    switch (e.type) {
        case SDL_QUIT: frame.quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) frame.quit = true;
            // The release may go to another window once focus is gone, which would leave the press
            // held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) tracker_.CancelAll();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) frame.suspended = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) frame.suspended = false;
            // A browser tab in the background, a window hidden by its desktop.
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN) frame.suspended = true;
            if (e.window.event == SDL_WINDOWEVENT_SHOWN) frame.suspended = false;
            // SdlRenderer::Present skips unchanged frames, so events that may cost the window its
            // pixels have to ask for a repaint.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                frame.repaint = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: frame.repaint = true; break;
        // Phones: the app leaves the screen (a call, the home key) and comes back.
        case SDL_APP_WILLENTERBACKGROUND:
            tracker_.CancelAll();
            frame.suspended = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND: frame.suspended = false; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(e); break;
        // Text and editing keys keep their order: "abc", Backspace leaves "ab".
        case SDL_TEXTINPUT: Typed(frame, e.text.text); break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) Key(frame, engine::KeyEntry::Kind::Backspace);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                Key(frame, engine::KeyEntry::Kind::Enter);
            // Key repeats are ignored here, so holding Escape goes back once; Backspace and Enter
            // do repeat.
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                frame.back = true;
            break;
        default: break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        // Motion counts only while the left button is held: a hovering mouse is not a touch.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
        tracker_.Move(0, {float(e.motion.x), float(e.motion.y)});
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 at{float(e.button.x), float(e.button.y)};
    if (e.type == SDL_MOUSEBUTTONDOWN)
        tracker_.Down(0, at);
    else
        tracker_.Up(0, at);
}

void SdlInput::HandleFinger(const SDL_Event& e) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    const FingerKey key{e.tfinger.touchId, e.tfinger.fingerId};
    // Only a press may hand out an id. A move or release of an unknown finger gets -1 and is
    // dropped.
    const int id = FingerId(key, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    // Finger positions come as fractions: (0.5, 0.25) on the 576 x 1024 screen becomes (288, 256).
    const engine::Vec2 at{e.tfinger.x * kWidth, e.tfinger.y * kHeight};
    if (e.type == SDL_FINGERDOWN) {
        tracker_.Down(id, at);
    } else if (e.type == SDL_FINGERMOTION) {
        tracker_.Move(id, at);
    } else {
        tracker_.Up(id, at);
        // Erased after Up has used the id; the finger's next press is then given an id afresh.
        fingerIds_.erase(key);
    }
}

int SdlInput::FingerId(FingerKey key, bool pressed) {
    if (auto it = fingerIds_.find(key); it != fingerIds_.end()) return it->second;
    if (!pressed) return -1;
    // Starts at 1 because 0 is the mouse. With 1 and 2 held, a third finger gets 3; if 1 has
    // lifted and the tracker has let it go, the next press gets 1 again.
    int id = 1;
    // A finger whose end is still to be reported keeps its id until then.
    auto taken = [&](int candidate) {
        if (tracker_.Has(candidate)) return true;
        // The map is checked as well as the tracker: CancelAll leaves it alone, so a finger still
        // on the glass keeps its number reserved until its release arrives.
        for (const auto& [k, v] : fingerIds_)
            if (v == candidate) return true;
        return false;
    };
    while (taken(id)) ++id;
    fingerIds_[key] = id;
    return id;
}

}  // namespace platform
