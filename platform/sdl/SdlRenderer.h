// Draws the engine's draw lists with an SDL renderer: sprites as textures (rotated,
// flipped, tinted, filled from the left, scrolled with wrap), plain colour rectangles,
// and labels through SDL_ttf.
//
// Only what changed is drawn (engine::FrameDamage): a list equal to the one shown draws
// and presents nothing; otherwise only the items under the damaged rectangles are drawn
// again and only those rectangles of the kept frame are replaced. The frame is kept in a
// texture of the logical screen (a window's back buffer is gone after presenting, and
// the window scales it into its letterbox), or, offscreen, is the target surface itself.
//
// The items are drawn whole into a work texture and the rectangles copied from there:
// SDL's clip changes how a scaled picture is sampled, so clipped drawing would not give
// the pixels a full redraw gives, and an unscaled copy does. The work texture starts
// each rectangle from the base layer: the bottom items (sky, ground, frames of panels)
// composed once, kept while the list starts with them unchanged and composed again when
// a longer start of the list has stayed still for a while. Without render targets every
// changed frame is drawn in full.
//
// Screenshots save the kept frame (what is on screen), or draw the last frame again
// into a texture of the logical screen where none is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/FrameDamage.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlItemBounds.h"
#include "platform/sdl/SdlScaledCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlRenderer : public engine::Renderer {
public:
    // renderer must outlive this object. preferredLanguage picks the font's region.
    // toWindow: the renderer draws into a window (letterboxed, its back buffer lost at
    // each present), not into a surface that keeps its pixels.
    SdlRenderer(SDL_Renderer* renderer, const std::string& preferredLanguage, bool toWindow = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Present(const engine::DrawList& list) override;
    bool SaveScreenshot(const std::string& path, int width = 0) override;
    engine::TextLayouter* textLayouter() override { return &layout_; }
    // Frees each sprite bitmap's pixels once it is a texture (the window's choice: the
    // art is not held twice). Only for a renderer that is the bitmaps' sole user.
    void ReleasePixelsOnUpload(bool on) { textures_.ReleasePixelsOnUpload(on); }

    // A frame whose only change is a small fade or a new colour (a blink) is shown at
    // most once per this many seconds, the window's choice; 0 (the default) shows every
    // change. A frame held back is not lost: the next one is compared with what is shown.
    void SetSlowChangeInterval(double seconds) { slowInterval_ = seconds; }

    // The window's picture is gone or stale (uncovered, resized, the device's textures
    // lost): the next Present draws the whole frame and presents it, changed or not.
    void Invalidate();
    // What the last Present did: nothing (none()), some rectangles, or the whole screen.
    const engine::FrameDamage& damage() const { return damage_; }
    const engine::DrawItemBounds& bounds() const { return bounds_; }

    long long frameCount() const { return frameCount_; }  // frames presented
    long long framesSkipped() const { return skipped_; }  // Present calls that changed nothing
    int itemsDrawn() const { return lastDrawn_; }         // by the last Present
    // Pixels the last Present wrote: items by their boxes, copies and fills, the screen's
    // copy into a window aside.
    long long pixelsDrawn() const { return pixelsDrawn_; }
    const SdlFontLibrary::Face& fontFace() const { return fonts_.face(); }

private:
    void Draw(const engine::DrawList& list);
    void DrawItem(const engine::DrawItem& item);
    bool HoldBack() const;
    // Whether the item comes out the same clipped or whole (an unscaled copy, a plain
    // rectangle, a label); *w, *h: an unturned picture's size in whole pixels.
    bool ClipExact(const engine::DrawItem& item) const;
    bool CopiedUnscaled(const engine::DrawQuad& q, int* w, int* h) const;
    static bool PlainFill(const engine::DrawQuad& q);
    void Fill(const engine::Color& c, const engine::PixelBox* box);
    // Draws the damage into the kept frame; false when no frame can be kept.
    bool UpdateKeptFrame(const engine::DrawList& list);
    void RedrawBoxes(const engine::DrawList& list);
    void KeepBase(const engine::DrawList& list);
    bool MakeTargets();
    SDL_Texture* MakeTarget();
    SDL_Texture* keptTarget() const { return toWindow_ ? kept_ : nullptr; }
    void CopyBoxes(SDL_Texture* from, SDL_Texture* to);
    void ShowKeptFrame(bool whole);
    void DrawQuad(const engine::DrawQuad& quad);
    void DrawText(const engine::DrawText& text);
    SDL_Texture* CaptureTarget();

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlScaledCache scaled_;
    bool prescale_ = false;  // SDL's software renderer: large pictures are scaled once
    SdlFontLibrary fonts_;
    SdlTextLayout layout_;
    SdlTextCache texts_;
    SdlItemBounds bounds_;
    engine::FrameDamage damage_;
    std::vector<size_t> boxFrom_;              // per damaged box, the first item drawn into it
    std::vector<engine::DrawItem> baseItems_;  // what the base layer holds, from the list's start
    engine::Color baseClear_;
    int stillFrames_ = 0;  // changed frames whose start outgrew the base
    engine::DrawList last_;
    bool toWindow_;
    bool shown_ = false;    // last_ is what the kept frame holds
    bool repaint_ = false;  // the window must be presented again, changed or not
    bool noTargets_ = false;
    long long frameCount_ = 0;
    long long skipped_ = 0;
    int drawn_ = 0, lastDrawn_ = 0;
    SDL_Texture* capture_ = nullptr;
    SDL_Texture* kept_ = nullptr;  // the frame on screen (a window's)
    SDL_Texture* work_ = nullptr;
    SDL_Texture* base_ = nullptr;
    long long pixelsDrawn_ = 0;
    double slowInterval_ = 0;
    uint64_t lastShown_ = 0;  // performance counter at the last present
};

}  // namespace platform
