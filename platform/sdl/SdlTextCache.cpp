/*
 * Turns a label into white textures, one for the letters and, when asked for, one for the outline,
 * and keeps them under a key built from what shapes the pixels. On a miss, Get has Render lay out
 * the text, stamp its lines into a surface per layer and upload each. The list owns the textures
 * in order of last use and the index points into it, so entries enter and leave both together.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlFontLibrary.h"
#include "platform/sdl/SdlTextLayout.h"

namespace platform {

namespace {

// StampAlpha relies on this format: 32 bits a pixel, with alpha in the top eight.
constexpr Uint32 kLayerFormat = SDL_PIXELFORMAT_ARGB8888;

// Lays a white glyph run onto a white layer: alpha is the union of both, colour stays
// white. (An SDL blit onto a transparent layer would darken the edges.)
void StampAlpha(SDL_Surface* glyphs, SDL_Surface* layer, int x0, int y0) {
    SDL_LockSurface(glyphs);
    SDL_LockSurface(layer);
    // Glyph rows and columns outside the layer are skipped: with y0 = -3 the loop starts at glyph
    // row 3, which lands on layer row 0.
    for (int y = std::max(0, -y0); y < glyphs->h && y + y0 < layer->h; ++y) {
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(layer->pixels) + (y + y0) * layer->pitch);
        for (int x = std::max(0, -x0); x < glyphs->w && x + x0 < layer->w; ++x) {
            const Uint32 sa = src[x] >> 24;
            const Uint32 da = dst[x + x0] >> 24;
            // Two half-covered pixels of 128 give 128 + 128 * 127 / 255 = 191. If either is 255
            // the result is 255, so the sum cannot spill out of its byte.
            const Uint32 a = sa + da * (255 - sa) / 255;
            dst[x + x0] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(layer);
    SDL_UnlockSurface(glyphs);
}

}  // namespace

// A capacity of 0 becomes 1, or Get would evict the entry it has just added and is about to
// return.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontLibrary& fonts, SdlTextLayout& layout, size_t capacity)
    : renderer_(renderer), fonts_(fonts), layout_(layout), capacity_(std::max<size_t>(capacity, 1)) {}

SdlTextCache::~SdlTextCache() {
    for (Item& item : order_) Destroy(item.second);
}

void SdlTextCache::Destroy(Entry& e) {
    if (e.letters) SDL_DestroyTexture(e.letters);
    if (e.outline) SDL_DestroyTexture(e.outline);
    e = Entry{};
}

std::string SdlTextCache::KeyOf(const engine::DrawText& text) {
    // Everything that changes the pixels except the colours, which are applied when drawn.
    // A label that may shrink also depends on its height and smallest size.
    const bool shrinks = text.minFontSize > 0 && text.minFontSize < text.fontSize;
    // An outlined "Hi", 199.6 wide, with align 1 and no shrinking, ends its key in "|1|200||1|Hi".
    // The text comes last, so a '|' inside it cannot be taken for a separator.
    return std::to_string(text.fontSize) + '|' + (text.outline ? '1' : '0') + '|' +
           std::to_string(std::lround(text.size.x)) + '|' +
           (shrinks ? std::to_string(std::lround(text.size.y)) + '-' + std::to_string(text.minFontSize) : "") + '|' +
           std::to_string(int(text.align)) + '|' + text.text;
}

const SdlTextCache::Entry* SdlTextCache::Get(const engine::DrawText& text) {
    if (text.text.empty() || text.fontSize <= 0) return nullptr;
    const std::string key = KeyOf(text);
    auto found = index_.find(key);
    if (found != index_.end()) {
        order_.splice(order_.begin(), order_, found->second);
    } else {
        // A label that fails to render is kept as well, with null letters, so asking again returns
        // nullptr without another attempt while the entry lasts.
        order_.emplace_front(key, Render(text));
        index_[key] = order_.begin();
        while (order_.size() > capacity_) {
            Destroy(order_.back().second);
            // The key is read from the list node, so the index entry goes before the node does.
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }
    // Both branches leave the wanted entry at the front.
    const Entry& e = order_.front().second;
    return e.letters ? &e : nullptr;
}

SdlTextCache::Entry SdlTextCache::Render(const engine::DrawText& text) {
    const SdlTextLayout::Block block = layout_.Lay(text);
    if (block.fontSize <= 0) return {};
    Entry e;
    e.width = block.width;
    e.height = block.height;
    e.pad = text.outline ? kOutline : 0;
    // Both layers share this size so that they line up when drawn over each other: an outlined 100
    // x 30 block gives 104 x 34, with the letters' box starting at (2, 2).
    const int w = block.width + 2 * e.pad, h = block.height + 2 * e.pad;
    e.letters = ToTexture(RenderLayer(block.lines, block.lineX, block.lineSkip, w, h, e.pad, block.fontSize, 0));
    // An outlined run is kOutline wider on each side, so it starts kOutline further up-left.
    if (text.outline)
        e.outline = ToTexture(RenderLayer(block.lines, block.lineX, block.lineSkip, w, h, 0, block.fontSize, kOutline));
    return e;
}

SDL_Surface* SdlTextCache::RenderLayer(const std::vector<std::string>& lines, const std::vector<int>& lineX,
                                       int lineSkip, int width, int height, int offset, int size, int outline) {
    TTF_Font* font = fonts_.Get(size, outline);
    // SDL fills a new surface with zeros, so the layer starts transparent, as the alpha union
    // needs.
    SDL_Surface* layer = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kLayerFormat);
    if (!font || !layer) return layer;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A skipped empty line still takes up its height, since the position comes from i: with
        // offset 2 and lineSkip 40, the third line starts at y = 82.
        if (lines[i].empty()) continue;
        SDL_Surface* run = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (run && run->format->format != kLayerFormat) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(run, kLayerFormat, 0);
            SDL_FreeSurface(run);
            run = converted;
        }
        // Reached when either rendering or conversion failed; only this line is then left out.
        if (!run) continue;
        StampAlpha(run, layer, offset + lineX[i], offset + int(i) * lineSkip);
        SDL_FreeSurface(run);
    }
    return layer;
}

// Takes ownership of the surface and frees it whether or not the upload succeeds.
SDL_Texture* SdlTextCache::ToTexture(SDL_Surface* layer) {
    if (!layer) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, layer);
    SDL_FreeSurface(layer);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace platform
