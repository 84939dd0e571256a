#include "engine/gfx/FrameComposer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

struct WorldEntry {
    int order;
    float z;
    size_t seq;
    DrawItem item;
};

bool WorldQuad(const Camera& cam, const SpriteRenderer& r, DrawItem& out) {
    if (!r.sprite || !r.sprite->bitmap) return false;
    const Transform& t = r.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = cam.PixelsPerUnit();
    const float w = (r.drawSize.x > 0 ? r.drawSize.x : r.sprite->worldWidth()) * std::abs(scale.x);
    const float h = (r.drawSize.y > 0 ? r.drawSize.y : r.sprite->worldHeight()) * std::abs(scale.y);
    // The pivot shifts the quad's centre away from the object's position.
    const Vec3 pivotOffset{(0.5f - r.sprite->pivot.x) * w, (0.5f - r.sprite->pivot.y) * h, 0};
    const Vec3 center = t.position() + pivotOffset;
    const Vec3 s = cam.WorldToScreenPoint(center);
    out.kind = DrawItem::Kind::Quad;
    out.quad.sprite = r.sprite;
    out.quad.center = {s.x, s.y};
    out.quad.size = {w * ppu, h * ppu};
    out.quad.rotation = t.rotation();
    out.quad.color = r.color;
    out.quad.flipX = r.flipX != (scale.x < 0);
    out.quad.textureOffset = r.textureOffset;
    return true;
}

bool GraphicItem(const Graphic& g, DrawItem& out) {
    if (auto* text = dynamic_cast<const Text*>(&g)) {
        out.kind = DrawItem::Kind::Text;
        return FrameComposer::TextItem(*text, out.text);
    }
    if (auto* img = dynamic_cast<const UIImage*>(&g)) {
        const ScreenRect rect = g.screenRect();
        out.kind = DrawItem::Kind::Quad;
        out.quad.sprite = img->overrideSprite ? img->overrideSprite : img->sprite;
        out.quad.center = {rect.x + rect.w / 2, rect.y + rect.h / 2};
        out.quad.size = {rect.w, rect.h};
        out.quad.color = img->color;
        out.quad.fillAmount = std::clamp(img->fillAmount, 0.f, 1.f);
        return img->color.a > 0 && out.quad.fillAmount > 0;
    }
    return false;
}

}  // namespace

bool FrameComposer::TextItem(const Text& text, DrawText& out) {
    if (text.text.empty()) return false;
    const ScreenRect rect = text.screenRect();
    out.text = text.text;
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

void FrameComposer::Compose(const Engine& engine, DrawList& out) {
    out.items.clear();
    const Camera* cam = engine.mainCamera();
    out.clearColor = cam ? cam->backgroundColor : Color::Black();
    const auto order = HierarchyOrder::ActiveObjects(engine);

    std::vector<WorldEntry> world;
    if (cam) {
        size_t seq = 0;
        engine.ForEachActiveObject([&](GameObject& o) {
            for (auto* r : o.GetComponents<SpriteRenderer>()) {
                if (!r->isActiveAndEnabled()) continue;
                WorldEntry e{r->sortingOrder, o.transform().position().z, seq++, {}};
                if (WorldQuad(*cam, *r, e.item)) world.push_back(std::move(e));
            }
        });
        std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.seq < b.seq;
        });
    }
    for (auto& e : world) out.items.push_back(std::move(e.item));

    // World-space graphics first, then the screen overlay.
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* o : order) {
            const bool screenSpace = o->GetComponent<RectTransform>() != nullptr;
            if (screenSpace != (pass == 1)) continue;
            for (auto* g : o->GetComponents<Graphic>()) {
                if (!g->isActiveAndEnabled()) continue;
                if (!screenSpace && !cam) continue;
                DrawItem item;
                if (GraphicItem(*g, item)) out.items.push_back(std::move(item));
            }
        }
    }
}

}  // namespace engine
