/*
 * Opens the target that frames are drawn to, together with its SDL renderer. Offscreen that is a
 * plain surface with a software renderer; otherwise a window sized from the display, with
 * renderers tried in turn until one is made. A failed step puts SDL's message in the caller's
 * string and returns false, and the destructor releases whatever had been made by then.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "platform/sdl/SdlBitmapSurface.h"

namespace platform {

namespace {
constexpr int kWidth = engine::Camera::kScreenWidth;
constexpr int kHeight = engine::Camera::kScreenHeight;

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
}
}  // namespace

float SdlWindow::FitScale(int usableWidth, int usableHeight) {
    // For a usable area of 1920 x 1040 the height decides: 0.9 * 1040 / 1024 is about 0.914, which
    // rounds down in steps of 0.125 to 0.875, a window of 504 x 896.
    const float fit = 0.9f * std::min(float(usableWidth) / kWidth, float(usableHeight) / kHeight);
    const float step = fit >= 1 ? 0.5f : 0.125f;
    return std::max(0.25f, std::floor(fit / step) * step);
}

bool SdlWindow::GlIsSoftwareOnly(bool graphicsDevice, const char* libglAlwaysSoftware) {
    // Unset, empty and "0" count as not forced; any other text forces software.
    const bool forced = libglAlwaysSoftware && *libglAlwaysSoftware && std::strcmp(libglAlwaysSoftware, "0") != 0;
    return forced || !graphicsDevice;
}

bool SdlWindow::GraphicsDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // With the error_code overload a failed lookup reads as absent instead of throwing.
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;  // elsewhere the system's renderer is trusted
#endif
}

std::unique_ptr<SdlWindow> SdlWindow::Create(bool offscreen, bool fullscreen, const std::string& title,
                                             std::string* error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    const bool ok = offscreen ? w->OpenOffscreen(error) : w->OpenWindow(fullscreen, title, error);
    return ok ? std::move(w) : nullptr;
}

void SdlWindow::SetIcon(const engine::Bitmap& icon) {
    if (!window_ || icon.width <= 0 || icon.height <= 0) return;
    const SdlBitmapSurface surface(icon);
    if (surface.get()) SDL_SetWindowIcon(window_, surface.get());
}

bool SdlWindow::OpenOffscreen(std::string* error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return Fail(error, "cannot make the offscreen frame");
    // The renderer draws straight into surface_, which therefore has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return Fail(error, "cannot make the software renderer");
    return true;
}

bool SdlWindow::OpenWindow(bool fullscreen, const std::string& title, std::string* error) {
    SDL_Rect usable{0, 0, kWidth, kHeight};
    // If neither call fills the rectangle in, the logical screen size set above stands, giving a
    // scale of 0.875.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float scale = FitScale(usable.w, usable.h);
    const bool software = !std::getenv("SDL_RENDER_DRIVER") &&
                          GlIsSoftwareOnly(GraphicsDevicePresent(), std::getenv("LIBGL_ALWAYS_SOFTWARE"));
    // Otherwise SDL would present the software renderer's frames through OpenGL anyway.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), int(std::lround(kWidth * scale)),
                   int(std::lround(kHeight * scale))};
    // The bounds are asked for last, so place keeps its centred window values unless the
    // borderless case applies. If that query fails, coversDisplay_ stays false and SDL's desktop
    // full screen is used instead.
    coversDisplay_ =
        fullscreen && BorderlessFullscreen(SDL_GetCurrentVideoDriver()) && SDL_GetDisplayBounds(0, &place) == 0;
    if (coversDisplay_)
        flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI;
    else if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window_) return Fail(error, "cannot open the game window");
    if (software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Each attempt runs only while renderer_ is still null, so a failed software renderer also
    // falls through to the accelerated one.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);  // any renderer, software included
    if (!renderer_) return Fail(error, "cannot draw into the game window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        engine::Log::Info(std::string("renderer: ") + info.name + (software ? " (no graphics device for OpenGL)" : ""));
    // Letterboxing: SDL scales the logical screen into the window and maps mouse and
    // finger events back into it.
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
    return true;
}

bool SdlWindow::BorderlessFullscreen(const char* videoDriver) {
    return videoDriver && std::string(videoDriver) == "x11";
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window or surface it draws into. Just one of those two is ever
    // set, depending on how the object was opened.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace platform
