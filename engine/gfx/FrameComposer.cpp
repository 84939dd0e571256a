#include "engine/gfx/FrameComposer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

// A reused item becomes a quad showing sprite: every other field as a fresh one's, its
// text buffer kept. The composer's items keep the part of the kind they are not fresh,
// so only a change of kind resets it; the sprite is assigned only when it differs, to
// spare the reference count.
DrawQuad& AsQuad(DrawItem& item, const SpritePtr& sprite) {
    if (item.kind != DrawItem::Kind::Quad) {
        std::string keep = std::move(item.text.text);
        keep.clear();
        item.text = DrawText{};
        item.text.text = std::move(keep);
        item.kind = DrawItem::Kind::Quad;
    }
    DrawQuad& q = item.quad;
    SpritePtr kept = std::move(q.sprite);
    q = DrawQuad{};
    q.sprite = std::move(kept);
    if (q.sprite != sprite) q.sprite = sprite;
    return q;
}

// A reused item becomes a label; the caller sets every field of its text.
DrawText& AsText(DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text) {
        item.quad = DrawQuad{};
        item.kind = DrawItem::Kind::Text;
    }
    return item.text;
}

bool Drawable(const SpriteRenderer& r) { return r.sprite && r.sprite->bitmap; }

void WorldQuad(const Camera& cam, const SpriteRenderer& r, const Vec3& position, DrawItem& item) {
    const Transform& t = r.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = cam.PixelsPerUnit();
    const float w = (r.drawSize.x > 0 ? r.drawSize.x : r.sprite->worldWidth()) * std::abs(scale.x);
    const float h = (r.drawSize.y > 0 ? r.drawSize.y : r.sprite->worldHeight()) * std::abs(scale.y);
    // The pivot shifts the quad's centre away from the object's position.
    const Vec3 pivotOffset{(0.5f - r.sprite->pivot.x) * w, (0.5f - r.sprite->pivot.y) * h, 0};
    const Vec3 center = position + pivotOffset;
    const Vec3 s = cam.WorldToScreenPoint(center);
    DrawQuad& q = AsQuad(item, r.sprite);
    q.center = {s.x, s.y};
    q.size = {w * ppu, h * ppu};
    q.rotation = t.rotation();
    q.color = r.color;
    q.flipX = r.flipX != (scale.x < 0);
    q.textureOffset = r.textureOffset;
}

void FillText(const Text& text, const ScreenRect& rect, DrawText& out) {
    out.text = text.text;  // into the item's own buffer: no allocation once it is big enough
    out.topLeft = {rect.x, rect.y};
    out.size = {rect.w, rect.h};
    out.fontSize = text.fontSize;
    out.minFontSize = text.minFontSize;
    out.color = text.color;
    out.outline = text.outline;
    out.outlineColor = text.outlineColor;
    out.align = text.align;
}

void FillImage(const UIImage& img, const ScreenRect& rect, DrawItem& item) {
    DrawQuad& q = AsQuad(item, img.overrideSprite ? img.overrideSprite : img.sprite);
    q.center = {rect.x + rect.w / 2, rect.y + rect.h / 2};
    q.size = {rect.w, rect.h};
    q.color = img.color;
    q.fillAmount = std::clamp(img.fillAmount, 0.f, 1.f);
}

}  // namespace

bool FrameComposer::TextItem(const Text& text, DrawText& out) {
    if (text.text.empty()) return false;
    FillText(text, text.screenRect(), out);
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
    if (cam) WorldSprites(engine, *cam, out);

    // World-space graphics first, then the screen overlay, each in hierarchy order.
    worldGraphics_.clear();
    screenGraphics_.clear();
    for (const auto& scene : engine.scenes())
        for (const auto& o : scene->objects())
            if (!o->parent() && !o->destroyed()) Walk(*o, RectTransform::WholeScreen());
    if (cam)
        for (const Placed& p : worldGraphics_) Emit(p, cam, out);
    for (const Placed& p : screenGraphics_) Emit(p, nullptr, out);
    TrimTo(out, used_);
}

void FrameComposer::WorldSprites(const Engine& engine, const Camera& cam, DrawList& out) {
    world_.clear();
    size_t seq = 0;
    for (const auto& scene : engine.scenes())
        for (const SpriteRenderer* r : scene->spriteRenderers()) {
            if (!r->isActiveAndEnabled()) continue;
            const size_t s = seq++;
            if (!Drawable(*r)) continue;
            const Vec3 position = r->gameObject().transform().position();
            world_.push_back({r->sortingOrder, position.z, s, r, position});
        }
    // seq breaks every tie, so the order is the one a stable sort would give.
    std::sort(world_.begin(), world_.end(), [](const WorldKey& a, const WorldKey& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    for (const WorldKey& k : world_) WorldQuad(cam, *k.renderer, k.position, NextItem(out));
}

void FrameComposer::ForgetScenes() {
    scenes_.clear();
    graphics_.clear();
}

const FrameComposer::ObjectParts& FrameComposer::PartsOf(const GameObject& o) {
    const Scene* scene = &o.scene();
    auto sp = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneParts& p) { return p.scene == scene; });
    if (sp == scenes_.end()) sp = scenes_.insert(scenes_.end(), SceneParts{scene, {}});
    if (o.sceneIndex() >= sp->objects.size()) sp->objects.resize(scene->objects().size());
    ObjectParts& p = sp->objects[o.sceneIndex()];
    if (p.seenComponents == o.components().size()) return p;
    // New, or components were added since: the old range of graphics_ is left unused.
    p = ObjectParts{o.components().size(), nullptr, uint32_t(graphics_.size()), 0};
    for (const auto& c : o.components()) {
        if (auto* rt = dynamic_cast<const RectTransform*>(c.get())) {
            if (!p.rect) p.rect = rt;
        } else if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            const GraphicKind kind = dynamic_cast<const Text*>(g)      ? GraphicKind::Text
                                     : dynamic_cast<const UIImage*>(g) ? GraphicKind::Image
                                                                       : GraphicKind::Other;
            graphics_.push_back({g, kind});
            ++p.count;
        }
    }
    return p;
}

void FrameComposer::Walk(const GameObject& o, const ScreenRect& parentRect) {
    if (!o.activeSelf()) return;
    ScreenRect within = parentRect;
    if (o.carries(GameObject::kCarriesGraphic) || o.carries(GameObject::kCarriesRectTransform)) {
        const ObjectParts& p = PartsOf(o);  // used before the next PartsOf may move it
        if (p.rect) within = p.rect->screenRectWithin(parentRect);
        if (p.count) (p.rect ? screenGraphics_ : worldGraphics_).push_back({p.first, p.count, within});
    }
    for (const GameObject* c : o.children()) Walk(*c, within);
}

// cam is given for world-space graphics, which are placed through it; screen ones use
// the rectangle found on the way down.
void FrameComposer::Emit(const Placed& p, const Camera* cam, DrawList& out) {
    for (uint32_t i = p.first; i < p.first + p.count; ++i) {
        const GraphicPart& part = graphics_[i];
        if (part.kind == GraphicKind::Other || !part.graphic->isActiveAndEnabled()) continue;
        const Graphic& g = *part.graphic;
        if (part.kind == GraphicKind::Text) {
            const auto& text = static_cast<const Text&>(g);
            if (text.text.empty() || !(text.color.a > 0)) continue;
            FillText(text, cam ? g.worldRect(*cam) : p.rect, AsText(NextItem(out)));
        } else {
            const auto& img = static_cast<const UIImage&>(g);
            if (!(img.color.a > 0 && img.fillAmount > 0)) continue;
            FillImage(img, cam ? g.worldRect(*cam) : p.rect, NextItem(out));
        }
    }
}

}  // namespace engine
