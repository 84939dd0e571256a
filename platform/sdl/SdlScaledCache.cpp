/*
 * Finds a picture by bitmap address and drawn size, and on a miss has the renderer scale it into a
 * texture of that size. The list owns the textures in order of last use, the index points into the
 * list, and a pixel total limits both. Get and Evict change all three together, and they must stay
 * in step.
 */
#include "platform/sdl/SdlScaledCache.h"

#include <SDL2/SDL.h>

namespace platform {

SdlScaledCache::~SdlScaledCache() {
    for (Entry& e : order_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlScaledCache::Get(const std::shared_ptr<const engine::Bitmap>& bitmap, SDL_Texture* texture, int w,
                                 int h) {
    const Key key{bitmap.get(), w, h};
    auto found = index_.find(key);
    if (found != index_.end()) {
        // The weak pointer tells whether the address still belongs to the bitmap that was scaled.
        if (found->second->bitmap.lock() == bitmap) {
            order_.splice(order_.begin(), order_, found->second);
            return order_.front().texture;
        }
        Evict(found->second);  // a new bitmap at a freed one's address
    }
    SDL_Texture* scaled = Scale(texture, w, h);
    if (!scaled) return nullptr;
    order_.push_front(Entry{bitmap.get(), w, h, bitmap, scaled});
    index_[key] = order_.begin();
    // A 576 x 1024 picture adds 589,824 pixels, so seven fit in kMaxPixels and an eighth evicts
    // the oldest. The newest entry stays even when it alone exceeds the limit, because its texture
    // is about to be returned.
    pixels_ += int64_t(w) * h;
    while (pixels_ > kMaxPixels && order_.size() > 1) Evict(std::prev(order_.end()));
    return scaled;
}

// The renderer's own scaled copy, once, into a texture of the drawn size: colour and
// alpha as they are in the picture, blended when drawn.
SDL_Texture* SdlScaledCache::Scale(SDL_Texture* texture, int w, int h) {
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    // Target, clip and blend mode are saved so the caller's drawing can go on afterwards. The
    // picture's colour and alpha mods stay at 255, so a caller that tints it sets them again.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetRenderTarget(renderer_, out);
    // Without blending, the copy overwrites the new texture's undefined contents instead of mixing
    // with them.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

void SdlScaledCache::Evict(std::list<Entry>::iterator it) {
    pixels_ -= int64_t(it->w) * it->h;
    SDL_DestroyTexture(it->texture);
    // The key is rebuilt from the stored address, so an entry whose bitmap is gone can still be
    // removed. The list node goes last because these lines read it.
    index_.erase(Key{it->key, it->w, it->h});
    order_.erase(it);
}

}  // namespace platform
