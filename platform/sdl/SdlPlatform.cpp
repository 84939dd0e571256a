#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cstring>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace platform {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options, std::string* error) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    // On failure p is destroyed on return, which shuts down just the parts already started.
    if (!p->Start(options, error)) return nullptr;
    return p;
}

bool SdlPlatform::Start(const Options& options, std::string* error) {
    auto fail = [&](const std::string& what, const char* why) {
        if (error) *error = what + ": " + why;
        return false;
    };
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // Offscreen needs no video driver at all: frames go to a surface.
    const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.offscreen ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) return fail("cannot start SDL", SDL_GetError());
    sdlStarted_ = true;
    if (TTF_Init() != 0) return fail("cannot start the font library", TTF_GetError());
    ttfStarted_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail("cannot start the image library", IMG_GetError());
    imgStarted_ = true;

    window_ = SdlWindow::Create(options.offscreen, options.fullscreen, options.title, error);
    if (!window_) return false;
    const std::string language =
        options.langOverride.empty() ? SdlSystem::SystemLanguage() : SdlSystem::NormalizeLanguage(options.langOverride);
    renderer_ = std::make_unique<SdlRenderer>(window_->renderer(), language, !options.offscreen);
    audio_ = std::make_unique<SdlAudio>(options.audio);
    // A window that already covers the display is left as it is.
    system_ = std::make_unique<SdlSystem>(window_->window(), options.langOverride,
                                          options.fullscreen && !window_->coversDisplay());
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

SdlPlatform::~SdlPlatform() {
    system_.reset();
    audio_.reset();
    renderer_.reset();  // textures and fonts before the renderer and TTF go
    window_.reset();
    if (imgStarted_) IMG_Quit();
    if (ttfStarted_) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
}

double SdlPlatform::SecondsSinceLastFrame() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return seconds;
}

void SdlPlatform::WaitForFrameEnd(double minSeconds) {
#ifdef __EMSCRIPTEN__
    // The browser paces frames (requestAnimationFrame); a wait here would block the page.
    (void)minSeconds;
    return;
#endif
    const double elapsed = double(SDL_GetPerformanceCounter() - lastCounter_) / double(SDL_GetPerformanceFrequency());
    WaitUntil(Now() + (minSeconds - elapsed));
}

double SdlPlatform::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlPlatform::WaitUntil(double when) {
    // The last stretch is spun: a sleep may overrun by the kernel's timer slack and its
    // wake-up latency. Linux lets a thread shrink its slack from 50 us to 1 us.
    constexpr double kSpin = 0.0002;
#if defined(__linux__)
    static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0) == 0;
    (void)slackSet;
#endif
    const double sleep = when - Now() - kSpin;
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (Now() < when) std::this_thread::yield();
}

double SdlPlatform::RefreshRate() const {
    SDL_Window* w = window_ ? window_->window() : nullptr;
    if (!w) return 0;
    const int display = SDL_GetWindowDisplayIndex(w);
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool SdlPlatform::PresentWaitsForDisplay() const {
    SDL_RendererInfo info;
    if (!window_ || !window_->window() || SDL_GetRendererInfo(window_->renderer(), &info) != 0) return false;
    // SDL 2's software renderer reports vsync when asked but does not wait for it.
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::strcmp(info.name, "software") != 0;
}

std::string SdlPlatform::PrefPath() {
    char* path = SDL_GetPrefPath("", "barrage");
    if (!path) return "";
    std::string result = path;
    SDL_free(path);
    return result;
}

}  // namespace platform
