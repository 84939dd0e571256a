/*
 * Lists active objects with each parent before its children. Walk drops the whole subtree of an
 * object whose own flag is off, so it never has to ask about ancestors.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
void Walk(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeSelf()) return;
    out.push_back(&o);
    for (GameObject* c : o.children()) Walk(*c, out);
}
}  // namespace

std::vector<GameObject*> HierarchyOrder::ActiveObjects(const Engine& engine) {
    std::vector<GameObject*> out;
    ActiveObjects(engine, out);
    return out;
}

void HierarchyOrder::ActiveObjects(const Engine& engine, std::vector<GameObject*>& out) {
    out.clear();
    // Walks begin at roots only; children are reached through their parents.
    for (const auto& s : engine.scenes())
        for (auto& o : s->objects())
            if (!o->parent() && !o->destroyed()) Walk(*o, out);
}

}  // namespace engine
