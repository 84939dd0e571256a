// Where the SDL renderer puts an item's pixels: quads by their geometry, labels by the
// block the text cache really drew (which may overflow the label's rectangle). A picture
// is opaque when every pixel of its bitmap was, as the texture cache found on upload.
#pragma once

#include "engine/gfx/DrawItemBounds.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/SdlTextLayout.h"

namespace platform {

class SdlItemBounds : public engine::DrawItemBounds {
public:
    SdlItemBounds(SdlTextCache& texts, const SdlTextureCache& textures) : texts_(texts), textures_(textures) {}

    bool OpaquePicture(const engine::Sprite& sprite) const override { return textures_.Opaque(sprite.bitmap); }

    engine::PixelBox TextBox(const engine::DrawText& text) const override {
        if (!(text.color.a > 0)) return {};
        const SdlTextCache::Entry* e = texts_.Get(text);
        if (!e) return {};
        const engine::Vec2 at = SdlTextLayout::Place(text, e->width, e->height);
        const float pad = float(e->pad);
        return Enclosing(at.x - pad, at.y - pad, at.x + float(e->width) + pad, at.y + float(e->height) + pad, 1);
    }

private:
    SdlTextCache& texts_;
    const SdlTextureCache& textures_;
};

}  // namespace platform
