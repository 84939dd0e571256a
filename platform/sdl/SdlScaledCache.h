// Large pictures scaled once to the size they are drawn at, for SDL's software renderer.
// That renderer samples a scaled picture from where its clip rectangle starts, so a
// redraw clipped to a damaged rectangle would come out shifted by a fraction of a pixel
// against a full redraw; an unscaled copy comes out the same under any clip. The
// still backgrounds (sky, hills, ground, the title's picture) are scaled once this way;
// a picture whose size changes every frame (a pulse) makes a new entry each time, which
// costs what the renderer's own scaling costs, and old entries go first.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/gfx/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlScaledCache {
public:
    static constexpr int64_t kMaxPixels = 4 * 1024 * 1024;  // 16 MB of scaled pictures

    explicit SdlScaledCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlScaledCache();
    SdlScaledCache(const SdlScaledCache&) = delete;
    SdlScaledCache& operator=(const SdlScaledCache&) = delete;

    // texture (the bitmap's, in its own size) scaled to w x h; nullptr when it cannot be.
    SDL_Texture* Get(const std::shared_ptr<const engine::Bitmap>& bitmap, SDL_Texture* texture, int w, int h);

private:
    struct Entry {
        const engine::Bitmap* key;
        int w, h;
        std::weak_ptr<const engine::Bitmap> bitmap;
        SDL_Texture* texture;
    };
    using Key = std::tuple<const engine::Bitmap*, int, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(std::get<0>(k)) ^ (size_t(std::get<1>(k)) * 7919u) ^
                   (size_t(std::get<2>(k)) << 20);
        }
    };

    SDL_Texture* Scale(SDL_Texture* texture, int w, int h);
    void Evict(std::list<Entry>::iterator it);

    SDL_Renderer* renderer_;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    int64_t pixels_ = 0;
};

}  // namespace platform
