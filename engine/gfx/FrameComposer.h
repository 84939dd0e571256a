#pragma once

namespace engine {

class Engine;
struct DrawList;

// Collects what the frame shows: world sprites (by sorting order, then depth, far
// first), world-space graphics (labels and images on objects without a
// RectTransform, placed by their transform through the camera), then screen UI in
// hierarchy order.
class FrameComposer {
public:
    static void Compose(const Engine& engine, DrawList& out);
};

}  // namespace engine
