// Draws the engine's draw lists with an SDL renderer: sprites as textures (rotated,
// flipped, tinted, filled from the left, scrolled with wrap), plain colour rectangles,
// and labels through SDL_ttf. Screenshots draw the last frame again into a texture of
// the logical screen and save it as PNG, so they work the same in a window (whose back
// buffer is gone after presenting) and offscreen.
#pragma once

#include <string>

#include "engine/gfx/DrawList.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlRenderer : public engine::Renderer {
public:
    // renderer must outlive this object. preferredLanguage picks the font's region.
    SdlRenderer(SDL_Renderer* renderer, const std::string& preferredLanguage);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Present(const engine::DrawList& list) override;
    bool SaveScreenshot(const std::string& path, int width = 0) override;
    engine::TextLayouter* textLayouter() override { return &layout_; }
    // Frees each sprite bitmap's pixels once it is a texture (the window's choice: the
    // art is not held twice). Only for a renderer that is the bitmaps' sole user.
    void ReleasePixelsOnUpload(bool on) { textures_.ReleasePixelsOnUpload(on); }

    long long frameCount() const { return frameCount_; }
    const SdlFontLibrary::Face& fontFace() const { return fonts_.face(); }

private:
    void Draw(const engine::DrawList& list);
    void DrawQuad(const engine::DrawQuad& quad);
    void DrawText(const engine::DrawText& text);
    SDL_Texture* CaptureTarget();

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlFontLibrary fonts_;
    SdlTextLayout layout_;
    SdlTextCache texts_;
    engine::DrawList last_;
    long long frameCount_ = 0;
    SDL_Texture* capture_ = nullptr;
};

}  // namespace platform
