#include "engine/gfx/FrameComposer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

// A reused item becomes a quad: every field as a fresh one's, its text buffer kept.
DrawQuad& AsQuad(DrawItem& item) {
    std::string keep = std::move(item.text.text);
    keep.clear();
    item.text = DrawText{};
    item.text.text = std::move(keep);
    item.kind = DrawItem::Kind::Quad;
    item.quad = DrawQuad{};
    return item.quad;
}

DrawText& AsText(DrawItem& item) {
    std::string keep = std::move(item.text.text);
    item.text = DrawText{};
    item.text.text = std::move(keep);
    item.kind = DrawItem::Kind::Text;
    item.quad = DrawQuad{};
    return item.text;
}

bool Drawable(const SpriteRenderer& r) { return r.sprite && r.sprite->bitmap; }

void WorldQuad(const Camera& cam, const SpriteRenderer& r, DrawItem& item) {
    const Transform& t = r.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = cam.PixelsPerUnit();
    const float w = (r.drawSize.x > 0 ? r.drawSize.x : r.sprite->worldWidth()) * std::abs(scale.x);
    const float h = (r.drawSize.y > 0 ? r.drawSize.y : r.sprite->worldHeight()) * std::abs(scale.y);
    // The pivot shifts the quad's centre away from the object's position.
    const Vec3 pivotOffset{(0.5f - r.sprite->pivot.x) * w, (0.5f - r.sprite->pivot.y) * h, 0};
    const Vec3 center = t.position() + pivotOffset;
    const Vec3 s = cam.WorldToScreenPoint(center);
    DrawQuad& q = AsQuad(item);
    q.sprite = r.sprite;
    q.center = {s.x, s.y};
    q.size = {w * ppu, h * ppu};
    q.rotation = t.rotation();
    q.color = r.color;
    q.flipX = r.flipX != (scale.x < 0);
    q.textureOffset = r.textureOffset;
}

// Whether the graphic shows anything; only then is the item filled.
bool Shows(const Graphic& g) {
    if (auto* text = dynamic_cast<const Text*>(&g)) return !text->text.empty() && text->color.a > 0;
    if (auto* img = dynamic_cast<const UIImage*>(&g)) return img->color.a > 0 && img->fillAmount > 0;
    return false;
}

void GraphicItem(const Graphic& g, DrawItem& item) {
    if (auto* text = dynamic_cast<const Text*>(&g)) {
        FrameComposer::TextItem(*text, AsText(item));
        return;
    }
    const ScreenRect rect = g.screenRect();
    auto& img = dynamic_cast<const UIImage&>(g);
    DrawQuad& q = AsQuad(item);
    q.sprite = img.overrideSprite ? img.overrideSprite : img.sprite;
    q.center = {rect.x + rect.w / 2, rect.y + rect.h / 2};
    q.size = {rect.w, rect.h};
    q.color = img.color;
    q.fillAmount = std::clamp(img.fillAmount, 0.f, 1.f);
}

}  // namespace

bool FrameComposer::TextItem(const Text& text, DrawText& out) {
    if (text.text.empty()) return false;
    const ScreenRect rect = text.screenRect();
    out.text = text.text;  // into the item's own buffer: no allocation once it is big enough
    out.topLeft = {rect.x, rect.y};
    out.size = {rect.w, rect.h};
    out.fontSize = text.fontSize;
    out.minFontSize = text.minFontSize;
    out.color = text.color;
    out.outline = text.outline;
    out.outlineColor = text.outlineColor;
    out.align = text.align;
    return text.color.a > 0;
}

DrawItem& FrameComposer::NextItem(DrawList& out) {
    if (used_ >= out.items.size()) {
        if (spare_.empty()) {
            out.items.emplace_back();
        } else {
            out.items.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
    }
    return out.items[used_++];
}

void FrameComposer::TrimTo(DrawList& out, size_t used) {
    while (out.items.size() > used) {
        spare_.push_back(std::move(out.items.back()));
        out.items.pop_back();
    }
}

void FrameComposer::Compose(const Engine& engine, DrawList& out) {
    used_ = 0;
    const Camera* cam = engine.mainCamera();
    out.clearColor = cam ? cam->backgroundColor : Color::Black();

    world_.clear();
    if (cam) {
        size_t seq = 0;
        for (const auto& scene : engine.scenes())
            for (const SpriteRenderer* r : scene->spriteRenderers()) {
                if (!r->isActiveAndEnabled()) continue;
                const size_t s = seq++;
                if (Drawable(*r)) world_.push_back({r->sortingOrder, r->gameObject().transform().position().z, s, r});
            }
        // seq breaks every tie, so the order is the one a stable sort would give.
        std::sort(world_.begin(), world_.end(), [](const WorldKey& a, const WorldKey& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.seq < b.seq;
        });
    }
    for (const WorldKey& k : world_) WorldQuad(*cam, *k.renderer, NextItem(out));

    // World-space graphics first, then the screen overlay.
    HierarchyOrder::ActiveObjects(engine, order_);
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* o : order_) {
            if (!o->carries(GameObject::kCarriesGraphic)) continue;
            const bool screenSpace = o->carries(GameObject::kCarriesRectTransform);
            if (screenSpace != (pass == 1)) continue;
            if (!screenSpace && !cam) continue;
            o->ForEachComponent<Graphic>([&](const Graphic& g) {
                if (g.isActiveAndEnabled() && Shows(g)) GraphicItem(g, NextItem(out));
            });
        }
    }
    TrimTo(out, used_);
}

}  // namespace engine
