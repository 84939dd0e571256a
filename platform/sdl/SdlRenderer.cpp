/*
 * Draws a list's items in order, so later ones cover earlier ones. Present shows the list and
 * keeps a copy, which SaveScreenshot draws again into a texture to read the pixels back. A quad is
 * drawn as the pieces its scroll and fill split it into, all turned about one centre; a label is a
 * cached outline texture with the letters on top. Colour and alpha are set on a texture just
 * before it is copied, because the setting stays on the texture and would otherwise carry over to
 * its next use.
 */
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

// The layout is built on the font library and the text cache on both, so the header has to declare
// the members in this order.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& preferredLanguage)
    : renderer_(renderer), textures_(renderer), fonts_(preferredLanguage), layout_(fonts_, preferredLanguage), texts_(renderer, fonts_, layout_) {}

SdlRenderer::~SdlRenderer() {
    if (capture_) SDL_DestroyTexture(capture_);
}

void SdlRenderer::Present(const engine::DrawList& list) {
    Draw(list);
    SDL_RenderPresent(renderer_);
    last_ = list;
    if (++frameCount_ % kPruneEveryFrames == 0) textures_.PruneExpired();
}

void SdlRenderer::Draw(const engine::DrawList& list) {
    // Letterbox bars black, the screen itself in the clear colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The clear ignores the viewport and so reaches the bars; the fill below, given no rectangle,
    // covers the viewport only.
    SDL_RenderClear(renderer_);
    const engine::Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    for (const engine::DrawItem& item : list.items) {
        if (item.kind == engine::DrawItem::Kind::Quad)
            DrawQuad(item.quad);
        else
            DrawText(item.text);
    }
}

void SdlRenderer::DrawQuad(const engine::DrawQuad& q) {
    if (q.color.a <= 0 || q.size.x == 0 || q.size.y == 0) return;
    SDL_Texture* t = q.sprite ? textures_.Get(q.sprite->bitmap) : textures_.WhitePixel();
    if (!t) return;
    // A negative size (a mirrored scale) draws flipped.
    int flip = q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Toggled rather than set, so flipX together with a negative width cancels out.
    if (q.size.x < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (q.size.y < 0) flip ^= SDL_FLIP_VERTICAL;
    const float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
    const SDL_FRect quad{q.center.x - w / 2, q.center.y - h / 2, w, h};
    Tint(t, q.color, q.color.a);
    // A plain rectangle has no picture to scroll; its fill cuts the rectangle only.
    const engine::Vec2 offset = q.sprite ? q.textureOffset : engine::Vec2{};
    for (const QuadPiece& p : QuadPieces::Split(offset, q.fillAmount)) {
        if (!q.sprite) {
            DrawPiece(renderer_, t, nullptr, quad, p, q.rotation, SDL_RendererFlip(flip));
            continue;
        }
        const SDL_Rect src = SourceRect(t, p);
        // A thin piece can round to no pixels at all and is then left out.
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
    // Made at the first screenshot and reused; after a failure it stays null and the next call
    // tries again.
    if (!capture_ && SDL_RenderTargetSupported(renderer_))
        capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    return capture_;
}

bool SdlRenderer::SaveScreenshot(const std::string& path, int width) {
    auto fail = [&](const std::string& why) {
        engine::Log::Error("cannot save screenshot " + path + ": " + why);
        return false;
    };
    // Until the first Present, last_ holds no frame to draw.
    if (frameCount_ == 0) return fail("no frame shown yet");
    SDL_Texture* target = CaptureTarget();
    if (!target) return fail(std::string("no render target: ") + SDL_GetError());
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return fail(SDL_GetError());
    SDL_SetRenderTarget(renderer_, target);
    // Draw and not Present, so nothing is shown and the frame count stays as it was.
    Draw(last_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    // Put back before any failure below can return, or the next frames would be drawn into the
    // texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    // A width of 0, or of 576 and up, keeps the full size. ScaledDown frees the surface it is
    // given and may return null, which the save and the free below both allow for.
    if (read == 0 && width > 0 && width < kWidth) shot = ScaledDown(shot, width);
    const bool saved = read == 0 && shot && IMG_SavePNG(shot, path.c_str()) == 0;
    const std::string why = read == 0 ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(shot);
    return saved ? true : fail(why);
}

}  // namespace platform
