// A scene's list of the components of one system (its cameras, sprite renderers or
// colliders), active or not, in scene order: by object, then by place on the object. A
// system's component joins its scene's list from its own OnJoinScene hook, so the scene
// keeps the lists without knowing the systems' classes. Components never leave a list:
// they go with their scene.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class SceneList {
public:
    const std::vector<T*>& items() const { return items_; }

    // Instantiated in the system's own file, where T is complete.
    void Join(T& c) {
        auto before = [](const T* a, const T* b) {
            const size_t ia = a->gameObject().sceneIndex(), ib = b->gameObject().sceneIndex();
            return ia != ib ? ia < ib : a->index() < b->index();
        };
        items_.insert(std::upper_bound(items_.begin(), items_.end(), &c, before), &c);
    }

private:
    std::vector<T*> items_;
};

}  // namespace engine
