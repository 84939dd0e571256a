/*
 * Hands out one SDL texture per live bitmap. A request looks the address up, checks the weak
 * reference, and on a miss paints, uploads and scans the pixels before they may be released. A
 * refused upload is recorded as an entry with a null texture, so it is not tried again while that
 * bitmap lives.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlTextureCache::Upload(const engine::Bitmap& bitmap) {
    // ARGB8888, the layout of the frames drawn into: SDL blends it into them on its fast
    // path (another layout goes pixel by pixel through a generic blitter, several times
    // slower). The bitmap's 0xRRGGBBAA words turn into 0xAARRGGBB.
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    std::vector<uint32_t> argb(bitmap.pixels.size());
    // 0x11223380 becomes 0x00112233 | 0x80000000 = 0x80112233: alpha moves from the low byte to
    // the top one.
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), argb.begin(),
                   [](uint32_t p) { return (p >> 8) | (p << 24); });
    if (t && SDL_UpdateTexture(t, nullptr, argb.data(), bitmap.width * 4) == 0) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    // The flag belongs to the whole cache, so of many refused bitmaps just the first is logged.
    if (!reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Error("cannot make a " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                           " texture: " + SDL_GetError());
    }
    if (t) SDL_DestroyTexture(t);
    return nullptr;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const engine::Bitmap>& bitmap) {
    if (!bitmap) return nullptr;
    auto it = entries_.find(bitmap.get());
    if (it != entries_.end()) {
        // A weak reference to a dead bitmap locks to null, which cannot equal the non-null
        // argument, so a reused address drops the old texture and starts over.
        if (it->second.bitmap.lock() == bitmap) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    if (!bitmap->Paint()) return nullptr;  // a deferred picture is painted on its first draw
    SDL_Texture* t = Upload(*bitmap);
    // Has to come before ReleasePixels, since it reads each pixel's alpha byte; Opaque later
    // answers from the stored result.
    const bool opaque =
        std::all_of(bitmap->pixels.begin(), bitmap->pixels.end(), [](uint32_t p) { return (p & 0xFF) == 0xFF; });
    entries_[bitmap.get()] = Entry{bitmap, t, t && opaque};
    if (t && releasePixels_) bitmap->ReleasePixels();
    return t;
}

bool SdlTextureCache::Opaque(const std::shared_ptr<const engine::Bitmap>& bitmap) const {
    const auto it = bitmap ? entries_.find(bitmap.get()) : entries_.end();
    return it != entries_.end() && it->second.opaque && it->second.bitmap.lock() == bitmap;
}

SDL_Texture* SdlTextureCache::WhitePixel() {
    // A refused upload leaves white_ null, so the next call tries again.
    if (!white_) white_ = Upload(engine::Bitmap(1, 1, 0xFFFFFFFFu));
    return white_;
}

void SdlTextureCache::PruneExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.bitmap.expired()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

}  // namespace platform
