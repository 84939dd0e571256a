// Where frames go: a resizable portrait window letterboxing the 576 x 1024 screen, or,
// offscreen, a 576 x 1024 32-bit surface drawn by SDL's software renderer (screenshots
// with no display). Owns the SDL renderer; textures made with it must go first.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class SdlWindow {
public:
    // nullptr with *error set when the window or renderer cannot be made. Needs SDL's
    // video subsystem unless offscreen.
    static std::unique_ptr<SdlWindow> Create(bool offscreen, bool fullscreen, const std::string& title,
                                             std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }  // nullptr offscreen
    SDL_Renderer* renderer() const { return renderer_; }
    bool offscreen() const { return window_ == nullptr; }
    // Full screen made as a borderless window the size of the display (on X11, where
    // SDL's desktop full screen needs a window manager to honour it: on a bare X server
    // the window stayed black). Such a window must not be switched to SDL's full screen.
    bool coversDisplay() const { return coversDisplay_; }
    static bool BorderlessFullscreen(const char* videoDriver);
    // The picture the desktop shows for the window (title bar, task switcher); SDL keeps
    // a copy. Does nothing offscreen or for an empty bitmap.
    void SetIcon(const engine::Bitmap& icon);

    // Window scale for a display's usable area: the screen fills about 90% of the
    // height (or width), rounded down to a step of 1/2 from 1 up and 1/8 below, never
    // under 1/4.
    static float FitScale(int usableWidth, int usableHeight);

    // Whether OpenGL here can only be a software rasteriser (Mesa's llvmpipe): on Linux
    // with no graphics device node (/dev/dri, NVIDIA's /dev/nvidiactl), or when
    // LIBGL_ALWAYS_SOFTWARE asks for it. The window then draws with SDL's own software
    // renderer instead: llvmpipe held about 90 MB more (LLVM and its buffers) and used
    // twice the CPU for the same frames. SDL_RENDER_DRIVER, when set, decides instead.
    static bool GlIsSoftwareOnly(bool graphicsDevice, const char* libglAlwaysSoftware);

private:
    bool coversDisplay_ = false;
    SdlWindow() = default;
    bool OpenWindow(bool fullscreen, const std::string& title, std::string* error);
    bool OpenOffscreen(std::string* error);
    static bool GraphicsDevicePresent();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
};

}  // namespace platform
