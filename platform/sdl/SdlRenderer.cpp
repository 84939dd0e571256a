#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "platform/sdl/QuadPieces.h"

namespace platform {

namespace {

constexpr int kWidth = engine::Camera::kScreenWidth;
constexpr int kHeight = engine::Camera::kScreenHeight;
constexpr long long kPruneEveryFrames = 300;

// Clamped first, since a value above 1 would wrap round in a Uint8; 0.5 gives 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

void Tint(SDL_Texture* t, const engine::Color& c, float alpha) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(alpha));
}

// One piece of a quad, turned about the quad's centre (SDL turns clockwise on screen).
void DrawPiece(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& quad, const QuadPiece& p,
               float rotation, SDL_RendererFlip flip) {
    // Flipped horizontally, a piece covering 0..0.25 of the quad lands on 0.75..1, so a partial
    // fill then grows from the right edge.
    const bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
    // A flipped quad is the unflipped one mirrored about its centre, pieces included.
    const float x0 = fx ? 1 - p.dstX1 : p.dstX0, x1 = fx ? 1 - p.dstX0 : p.dstX1;
    const float y0 = fy ? 1 - p.dstY1 : p.dstY0, y1 = fy ? 1 - p.dstY0 : p.dstY1;
    const SDL_FRect dst{quad.x + x0 * quad.w, quad.y + y0 * quad.h, (x1 - x0) * quad.w, (y1 - y0) * quad.h};
    // SDL measures the pivot from the piece's own corner. For a quad at x 100, 80 wide, a piece
    // starting at 140 gets pivot x 0, the quad's centre, so the pieces turn as one picture.
    const SDL_FPoint pivot{quad.x + quad.w / 2 - dst.x, quad.y + quad.h / 2 - dst.y};
    SDL_RenderCopyExF(r, t, src, &dst, -double(rotation), &pivot, flip);
}

// Rounds the two edges rather than the width, so pieces that share a cut meet without a gap: in a
// 100-pixel texture a cut at 0.333 ends one piece at 33 and starts the next there.
SDL_Rect SourceRect(SDL_Texture* t, const QuadPiece& p) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    const int x0 = int(std::lround(p.srcX0 * w)), x1 = int(std::lround(p.srcX1 * w));
    const int y0 = int(std::lround(p.srcY0 * h)), y1 = int(std::lround(p.srcY1 * h));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// The frame at `width` across, smoothly filtered; takes the full frame over.
SDL_Surface* ScaledDown(SDL_Surface* full, int width) {
    // Keeps the proportions: 576 x 1024 at width 288 becomes 288 x 512.
    const int height = std::max(1, full->h * width / full->w);
    // The linear stretch needs both surfaces in the same 32-bit format, so the small one copies
    // the full one's.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, full->format->format);
    if (small && SDL_SoftStretchLinear(full, nullptr, small, nullptr) != 0) {
        SDL_FreeSurface(small);
        small = nullptr;
    }
    SDL_FreeSurface(full);
    return small;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& preferredLanguage, bool toWindow)
    : renderer_(renderer),
      textures_(renderer),
      scaled_(renderer),
      fonts_(preferredLanguage),
      layout_(fonts_, preferredLanguage),
      texts_(renderer, fonts_, layout_),
      bounds_(texts_, textures_),
      toWindow_(toWindow) {
    SDL_RendererInfo info;
    prescale_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software";
}

bool SdlRenderer::CopiedUnscaled(const engine::DrawQuad& q, int* w, int* h) const {
    constexpr int kPrescaleArea = 32 * 32;  // smaller pictures are drawn whole, scaled as they come
    if (!prescale_ || !q.sprite || !q.sprite->bitmap || q.rotation != 0 || q.flipX || q.size.x <= 0 || q.size.y <= 0 ||
        q.textureOffset.x != 0 || q.textureOffset.y != 0 || !(q.fillAmount >= 1))
        return false;
    // Whole pixels as the renderer rounds a rectangle.
    *w = int(q.size.x), *h = int(q.size.y);
    const bool unscaled = *w == q.sprite->bitmap->width && *h == q.sprite->bitmap->height;
    return *w > 0 && *h > 0 && (unscaled || int64_t(*w) * *h >= kPrescaleArea);
}

// An unturned plain rectangle is filled, not drawn as a stretched pixel: the same
// pixels under any clip, and no picture to scale.
bool SdlRenderer::PlainFill(const engine::DrawQuad& q) { return !q.sprite && q.rotation == 0 && q.fillAmount >= 1; }

bool SdlRenderer::ClipExact(const engine::DrawItem& item) const {
    if (item.kind == engine::DrawItem::Kind::Text) return true;
    const engine::DrawQuad& q = item.quad;
    if (!q.sprite) return PlainFill(q);
    int w = 0, h = 0;
    return CopiedUnscaled(q, &w, &h);
}

SdlRenderer::~SdlRenderer() {
    if (capture_) SDL_DestroyTexture(capture_);
    for (SDL_Texture* t : {kept_, work_, base_})
        if (t) SDL_DestroyTexture(t);
}

void SdlRenderer::Invalidate() {
    shown_ = false;
    repaint_ = true;
    baseItems_.clear();  // the device may have lost every texture drawn into
}

void SdlRenderer::Present(const engine::DrawList& list) {
    damage_.Compare(shown_ ? &last_ : nullptr, list, bounds_);
    drawn_ = lastDrawn_ = 0;
    pixelsDrawn_ = 0;
    if ((damage_.none() || HoldBack()) && !repaint_) {
        ++skipped_;
        return;  // the screen already shows this frame, or near enough for a moment
    }
    lastShown_ = SDL_GetPerformanceCounter();
    const bool ok = UpdateKeptFrame(list);
    if (ok) {
        if (toWindow_) ShowKeptFrame(!shown_ || repaint_ || damage_.full());
        shown_ = true;
    } else {
        Draw(list);
    }
    SDL_RenderPresent(renderer_);
    repaint_ = false;
    lastDrawn_ = drawn_;
    last_ = list;
    if (++frameCount_ % kPruneEveryFrames == 0) textures_.PruneExpired();
}

// A slow blink or fade over a small area: a lower rate shows it as well.
bool SdlRenderer::HoldBack() const {
    constexpr int64_t kSmallShare = 16;  // at most a sixteenth of the screen
    if (slowInterval_ <= 0 || !damage_.onlyColour() || damage_.pixels() * kSmallShare > int64_t(kWidth) * kHeight)
        return false;
    const double since = double(SDL_GetPerformanceCounter() - lastShown_) / double(SDL_GetPerformanceFrequency());
    return since < slowInterval_;
}

SDL_Texture* SdlRenderer::MakeTarget() {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

bool SdlRenderer::MakeTargets() {
    if (noTargets_) return false;
    if (work_) return true;
    if (SDL_RenderTargetSupported(renderer_)) {
        work_ = MakeTarget();
        base_ = MakeTarget();
        if (toWindow_) kept_ = MakeTarget();
    }
    noTargets_ = !work_ || !base_ || (toWindow_ && !kept_);
    if (noTargets_) engine::Log::Info("no render targets: every changed frame is drawn in full");
    return !noTargets_;
}

bool SdlRenderer::UpdateKeptFrame(const engine::DrawList& list) {
    if (!MakeTargets()) return false;
    if (damage_.full()) {
        // The whole frame, over the base layer where it still holds the list's start.
        KeepBase(list);
        SDL_SetRenderTarget(renderer_, keptTarget());
        if (baseItems_.empty()) {
            Fill(list.clearColor, nullptr);
        } else {
            SDL_RenderCopy(renderer_, base_, nullptr, nullptr);
            pixelsDrawn_ += int64_t(kWidth) * kHeight;
        }
        for (size_t i = baseItems_.size(); i < list.items.size(); ++i) {
            DrawItem(list.items[i]);
            pixelsDrawn_ += bounds_.Of(list.items[i]).Intersect({0, 0, kWidth, kHeight}).area();
        }
    } else if (!damage_.none()) {
        RedrawBoxes(list);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

// Each damaged box of the work texture starts from the base layer (or the clear colour),
// then every later item over any box is drawn whole, in order: inside a box that gives
// exactly the items under it, since the others' pixels lie elsewhere.
void SdlRenderer::RedrawBoxes(const engine::DrawList& list) {
    KeepBase(list);
    SDL_SetRenderTarget(renderer_, work_);
    if (baseItems_.empty()) {
        for (const engine::PixelBox& box : damage_.boxes()) Fill(list.clearColor, &box);
    } else {
        CopyBoxes(base_, work_);
    }
    const auto& boxes = damage_.boxes();
    // Each box is drawn from the topmost item that hides all of it, if any.
    boxFrom_.assign(boxes.size(), baseItems_.size());
    for (size_t d = 0; d < boxes.size(); ++d)
        for (size_t i = list.items.size(); i-- > baseItems_.size();) {
            const engine::PixelBox o = bounds_.OpaqueBox(list.items[i]);
            if (o.x0 <= boxes[d].x0 && o.y0 <= boxes[d].y0 && boxes[d].x1 <= o.x1 && boxes[d].y1 <= o.y1) {
                boxFrom_[d] = i;
                break;
            }
        }
    auto under = [&](size_t i, const engine::PixelBox& b, size_t d) {
        return i >= boxFrom_[d] && b.Overlaps(boxes[d]);
    };
    for (size_t i = baseItems_.size(); i < list.items.size(); ++i) {
        const engine::DrawItem& item = list.items[i];
        const engine::PixelBox b = bounds_.Of(item);
        bool any = false;
        for (size_t d = 0; d < boxes.size() && !any; ++d) any = under(i, b, d);
        if (!any) continue;
        if (!ClipExact(item)) {  // whole, and its pixels outside the boxes are never copied
            DrawItem(item);
            pixelsDrawn_ += b.Intersect({0, 0, kWidth, kHeight}).area();
            continue;
        }
        for (size_t d = 0; d < boxes.size(); ++d) {
            if (!under(i, b, d)) continue;
            const engine::PixelBox part = b.Intersect(boxes[d]);
            const SDL_Rect clip{part.x0, part.y0, part.width(), part.height()};
            SDL_RenderSetClipRect(renderer_, &clip);
            DrawItem(item);
            pixelsDrawn_ += part.area();
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    CopyBoxes(work_, keptTarget());
}

// The base layer holds the list's first items while they stay the same. When the items
// unchanged since the last frame have reached past it for a while, it is composed again
// from them.
void SdlRenderer::KeepBase(const engine::DrawList& list) {
    constexpr int kStillFrames = 30;
    size_t same = 0;
    while (same < baseItems_.size() && same < list.items.size() && bounds_.Same(baseItems_[same], list.items[same]))
        ++same;
    if (same < baseItems_.size() || !(baseClear_ == list.clearColor)) baseItems_.clear();
    const size_t still = damage_.unchangedHead();
    stillFrames_ = still > baseItems_.size() ? stillFrames_ + 1 : 0;
    if (stillFrames_ < kStillFrames) return;
    stillFrames_ = 0;
    SDL_SetRenderTarget(renderer_, base_);
    Fill(list.clearColor, nullptr);
    for (size_t i = 0; i < still; ++i) DrawItem(list.items[i]);
    baseItems_.assign(list.items.begin(), list.items.begin() + long(still));
    baseClear_ = list.clearColor;
    pixelsDrawn_ += int64_t(kWidth) * kHeight;
}

void SdlRenderer::CopyBoxes(SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(renderer_, to);
    for (const engine::PixelBox& box : damage_.boxes()) {
        const SDL_Rect r{box.x0, box.y0, box.width(), box.height()};
        SDL_RenderCopy(renderer_, from, &r, &r);
        pixelsDrawn_ += box.area();
    }
}

void SdlRenderer::Fill(const engine::Color& c, const engine::PixelBox* box) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    if (!box) {
        SDL_RenderFillRect(renderer_, nullptr);
        pixelsDrawn_ += int64_t(kWidth) * kHeight;
        return;
    }
    const SDL_Rect r{box->x0, box->y0, box->width(), box->height()};
    SDL_RenderFillRect(renderer_, &r);
    pixelsDrawn_ += box->area();
}

// Letterbox bars black, the kept frame scaled into the rest.
//
// SDL's software renderer draws into the window's own surface, which keeps its pixels
// between presents: there only the damaged rectangles are copied, widened by a tile so
// that the filtering at their edges meets pixels that did not change. That is done only
// where tiles land on whole window pixels (the window's scale times 16 is whole, as it
// is at every scale the window opens with), so no seam shows.
void SdlRenderer::ShowKeptFrame(bool whole) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float tile = engine::FrameDamage::kTile * sx;
    const bool aligned = sx == sy && std::fabs(tile - std::round(tile)) < 1e-4f;
    if (!whole && prescale_ && aligned) {
        for (const engine::PixelBox& box : damage_.boxes()) {
            const engine::PixelBox wide =
                engine::PixelBox{box.x0 - engine::FrameDamage::kTile, box.y0 - engine::FrameDamage::kTile,
                                 box.x1 + engine::FrameDamage::kTile, box.y1 + engine::FrameDamage::kTile}
                    .Intersect({0, 0, kWidth, kHeight});
            const SDL_Rect r{wide.x0, wide.y0, wide.width(), wide.height()};
            SDL_RenderCopy(renderer_, kept_, &r, &r);
        }
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

void SdlRenderer::Draw(const engine::DrawList& list) {
    // Letterbox bars black, the screen itself in the clear colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const engine::Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    for (const engine::DrawItem& item : list.items) DrawItem(item);
}

void SdlRenderer::DrawItem(const engine::DrawItem& item) {
    ++drawn_;
    if (item.kind == engine::DrawItem::Kind::Quad)
        DrawQuad(item.quad);
    else
        DrawText(item.text);
}

void SdlRenderer::DrawQuad(const engine::DrawQuad& q) {
    if (q.color.a <= 0 || q.size.x == 0 || q.size.y == 0) return;
    SDL_Texture* t = q.sprite ? textures_.Get(q.sprite->bitmap) : textures_.WhitePixel();
    if (!t) return;
    // A negative size (a mirrored scale) draws flipped.
    int flip = q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (q.size.x < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (q.size.y < 0) flip ^= SDL_FLIP_VERTICAL;
    const float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
    const SDL_FRect quad{q.center.x - w / 2, q.center.y - h / 2, w, h};
    if (PlainFill(q)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(q.color.r), Channel(q.color.g), Channel(q.color.b),
                               Channel(q.color.a));
        SDL_RenderFillRectF(renderer_, &quad);
        return;
    }
    int pw = 0, ph = 0;
    if (CopiedUnscaled(q, &pw, &ph)) {
        SDL_Texture* scaled = pw == q.sprite->bitmap->width && ph == q.sprite->bitmap->height
                                  ? t
                                  : scaled_.Get(q.sprite->bitmap, t, pw, ph);
        if (scaled) {
            Tint(scaled, q.color, q.color.a);
            SDL_RenderCopyF(renderer_, scaled, nullptr, &quad);
            return;
        }
    }
    Tint(t, q.color, q.color.a);
    // A plain rectangle has no picture to scroll; its fill cuts the rectangle only.
    const engine::Vec2 offset = q.sprite ? q.textureOffset : engine::Vec2{};
    for (const QuadPiece& p : QuadPieces::Split(offset, q.fillAmount)) {
        if (!q.sprite) {
            DrawPiece(renderer_, t, nullptr, quad, p, q.rotation, SDL_RendererFlip(flip));
            continue;
        }
        const SDL_Rect src = SourceRect(t, p);
        if (src.w > 0 && src.h > 0) DrawPiece(renderer_, t, &src, quad, p, q.rotation, SDL_RendererFlip(flip));
    }
}

void SdlRenderer::DrawText(const engine::DrawText& text) {
    if (text.color.a <= 0) return;
    const SdlTextCache::Entry* e = texts_.Get(text);
    if (!e) return;
    const engine::Vec2 at = SdlTextLayout::Place(text, e->width, e->height);
    // The texture is pad pixels larger than the text block on each side, so it starts that much
    // earlier: a block placed at x 10 with a pad of 2 is copied to x 8.
    const SDL_Rect dst{int(at.x) - e->pad, int(at.y) - e->pad, e->width + 2 * e->pad, e->height + 2 * e->pad};
    if (e->outline) {
        // Multiplied by the label's own alpha so the outline fades with the letters: 0.5 of 0.5
        // draws at 0.25.
        Tint(e->outline, text.outlineColor, text.outlineColor.a * text.color.a);
        SDL_RenderCopy(renderer_, e->outline, nullptr, &dst);
    }
    Tint(e->letters, text.color, text.color.a);
    SDL_RenderCopy(renderer_, e->letters, nullptr, &dst);
}

SDL_Texture* SdlRenderer::CaptureTarget() {
    if (!capture_ && SDL_RenderTargetSupported(renderer_))
        capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    return capture_;
}

bool SdlRenderer::SaveScreenshot(const std::string& path, int width) {
    auto fail = [&](const std::string& why) {
        engine::Log::Error("cannot save screenshot " + path + ": " + why);
        return false;
    };
    if (frameCount_ == 0) return fail("no frame shown yet");
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return fail(SDL_GetError());
    // The kept frame is what the screen shows; without one the last frame is drawn again.
    SDL_Texture* target = shown_ ? (toWindow_ ? kept_ : nullptr) : CaptureTarget();
    if (!shown_ && !target) {
        SDL_FreeSurface(shot);
        return fail(std::string("no render target: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(renderer_, target);
    if (!shown_) Draw(last_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read == 0 && width > 0 && width < kWidth) shot = ScaledDown(shot, width);
    const bool saved = read == 0 && shot && IMG_SavePNG(shot, path.c_str()) == 0;
    const std::string why = read == 0 ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(shot);
    return saved ? true : fail(why);
}

}  // namespace platform
