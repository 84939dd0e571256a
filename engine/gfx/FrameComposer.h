#pragma once

#include <cstddef>
#include <vector>

#include "engine/gfx/DrawList.h"

namespace engine {

class Engine;
class GameObject;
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
class FrameComposer {
public:
    void Compose(const Engine& engine, DrawList& out);
    // A screen label as the frame draws it; false when it shows nothing (empty, clear).
    static bool TextItem(const Text& text, DrawText& out);

private:
    struct WorldKey {
        int order;
        float z;
        size_t seq;
        const SpriteRenderer* renderer;
    };

    DrawItem& NextItem(DrawList& out);
    void TrimTo(DrawList& out, size_t used);

    std::vector<WorldKey> world_;
    std::vector<GameObject*> order_;
    std::vector<DrawItem> spare_;
    size_t used_ = 0;
};

}  // namespace engine
