#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class Graphic;
class Scene;
class SpriteRenderer;
class Text;

// Collects what the frame shows: world sprites (by sorting order, then depth, far
// first), world-space graphics (labels and images on objects without a
// RectTransform, placed by their transform through the camera), then screen UI in
// hierarchy order.
//
// It runs every frame, so it keeps its working lists and the draw list's items between
// frames: once they have grown, a frame allocates nothing. Items the list no longer needs
// wait in a spare list with their text buffers, ready for a later frame.
//
// It also remembers, per object, which of its components are graphics (and of what
// kind) and which is its RectTransform, so a frame asks no component its class. An
// object's record is made again when its component count changes (components are only
// ever added), and every record is dropped when a scene goes (ForgetScenes). Screen
// rectangles are worked out on the way down the hierarchy, each from its parent's, with
// the same arithmetic as RectTransform::screenRect.
class FrameComposer {
public:
    void Compose(const Engine& engine, DrawList& out);
    // A screen label as the frame draws it; false when it shows nothing (empty, clear).
    static bool TextItem(const Text& text, DrawText& out);
    // A scene is going: its objects' records go too (a later scene may reuse its addresses).
    void ForgetScenes();

private:
    struct WorldKey {
        int order;
        float z;
        size_t seq;
        const SpriteRenderer* renderer;
        Vec3 position;  // the renderer's world position, worked out once
    };
    enum class GraphicKind : uint8_t { Text, Image, Other };
    struct GraphicPart {
        const Graphic* graphic;
        GraphicKind kind;
    };
    struct ObjectParts {
        size_t seenComponents = SIZE_MAX;  // no record yet
        const RectTransform* rect = nullptr;
        uint32_t first = 0, count = 0;  // its graphics in graphics_
    };
    struct SceneParts {
        const Scene* scene;
        std::vector<ObjectParts> objects;  // by scene index
    };
    // An object with graphics to show, met on the way down, with its screen rectangle.
    struct Placed {
        uint32_t first, count;
        ScreenRect rect;
    };

    void WorldSprites(const Engine& engine, const Camera& cam, DrawList& out);
    const ObjectParts& PartsOf(const GameObject& o);
    void Walk(const GameObject& o, const ScreenRect& parentRect);
    void Emit(const Placed& p, const Camera* cam, DrawList& out);
    DrawItem& NextItem(DrawList& out);
    void TrimTo(DrawList& out, size_t used);

    std::vector<WorldKey> world_;
    std::vector<Placed> worldGraphics_, screenGraphics_;
    std::vector<SceneParts> scenes_;
    std::vector<GraphicPart> graphics_;
    std::vector<DrawItem> spare_;
    size_t used_ = 0;
};

}  // namespace engine
