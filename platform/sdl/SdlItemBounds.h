// Where the SDL renderer puts an item's pixels: quads by their geometry, labels by the
// block the text cache really drew (which may overflow the label's rectangle). A picture
// is opaque when every pixel of its bitmap was, as the texture cache found on upload.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/DrawItemBounds.h"
#include "engine/gfx/FrameDamage.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

class SdlItemBounds : public engine::DrawItemBounds {
public:
    SdlItemBounds(SdlTextCache& texts, const SdlTextureCache& textures) : texts_(texts), textures_(textures) {}

    bool OpaquePicture(const engine::Sprite& sprite) const override { return textures_.Opaque(sprite.bitmap); }

    // An unturned quad is drawn at the whole pixels SDL rounds its rectangle to, with
    // colours in bytes: two that round alike draw alike.
    bool Same(const engine::DrawItem& a, const engine::DrawItem& b) const override {
        if (engine::FrameDamage::Same(a, b)) return true;
        if (a.kind != engine::DrawItem::Kind::Quad || b.kind != engine::DrawItem::Kind::Quad) return false;
        const engine::DrawQuad& p = a.quad;
        const engine::DrawQuad& q = b.quad;
        if (p.sprite != q.sprite || p.rotation != 0 || q.rotation != 0 || p.flipX != q.flipX ||
            (p.size.x < 0) != (q.size.x < 0) || (p.size.y < 0) != (q.size.y < 0) ||
            p.textureOffset.x != q.textureOffset.x || p.textureOffset.y != q.textureOffset.y ||
            p.fillAmount != q.fillAmount)
            return false;
        return Rounded(p) == Rounded(q) && Bytes(p.color) == Bytes(q.color);
    }

    // The rectangle as SDL's renderer takes it: the float corner and size cut to ints.
    static std::array<int, 4> Rounded(const engine::DrawQuad& q) {
        const float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
        return {int(q.center.x - w / 2), int(q.center.y - h / 2), int(w), int(h)};
    }
    static std::array<int, 4> Bytes(const engine::Color& c) {
        auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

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
