#pragma once

#include <vector>

namespace engine {

class Engine;
class GameObject;

// Active objects depth-first from the roots in scene order: the drawing order of UI
// (later is on top) and the order in which UI clicks look for the topmost widget.
class HierarchyOrder {
public:
    static std::vector<GameObject*> ActiveObjects(const Engine& engine);
    // The same into the caller's buffer (cleared first).
    static void ActiveObjects(const Engine& engine, std::vector<GameObject*>& out);
};

}  // namespace engine
