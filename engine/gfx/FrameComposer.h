#pragma once

namespace engine {

class Engine;
class Text;
struct DrawList;
struct DrawText;

// Collects what the frame shows: world sprites (by sorting order, then depth, far
// first), world-space graphics (labels and images on objects without a
// RectTransform, placed by their transform through the camera), then screen UI in
// hierarchy order.
class FrameComposer {
public:
    static void Compose(const Engine& engine, DrawList& out);
    // A screen label as the frame draws it; false when it shows nothing (empty, clear).
    static bool TextItem(const Text& text, DrawText& out);
};

}  // namespace engine
