// GPU textures of the sprites' bitmaps, made on first use and kept while the bitmap
// lives. Keyed by the bitmap's address, with a weak reference so that a new bitmap
// at a freed address is never shown with the old picture.
//
// The window frees a bitmap's pixels once its texture is made (ReleasePixelsOnUpload):
// the art would otherwise be held twice. The texture is then the only copy, so the
// entry stays until the bitmap goes; only one renderer may draw such bitmaps.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/gfx/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // nullptr for an empty bitmap, one whose pixels were released without a texture here,
    // or when the renderer refuses the texture (logged once).
    SDL_Texture* Get(const std::shared_ptr<const engine::Bitmap>& bitmap);
    void ReleasePixelsOnUpload(bool on) { releasePixels_ = on; }
    // A 1 x 1 white texture: plain colour rectangles are drawn with it so they rotate.
    SDL_Texture* WhitePixel();
    // Whether the bitmap's texture is here and every pixel of it fully opaque (found when
    // it was made; false until then).
    bool Opaque(const std::shared_ptr<const engine::Bitmap>& bitmap) const;
    // Frees the textures of bitmaps that nobody holds any more.
    void PruneExpired();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    SDL_Texture* Upload(const engine::Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Bitmap*, Entry> entries_;
    SDL_Texture* white_ = nullptr;
    bool reportedFailure_ = false;
    bool releasePixels_ = false;
};

}  // namespace platform
