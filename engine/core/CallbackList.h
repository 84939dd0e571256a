// Components of one scene that take part in one per-frame callback, kept in scene order:
// by their object's position in the scene, then by their position on the object. A frame
// walks these lists instead of every object of the scene.
//
// ForEach follows changes made while it runs, as a walk over the scene's objects would:
// an entry inserted behind the one being visited is visited in this pass, one removed
// is not, and none is visited twice. Objects at or past objectLimit (made during this
// pass) and components added to an object after the pass reached it wait for the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CallbackList {
public:
    void Insert(Component& c);
    void Remove(Component& c);
    bool empty() const { return items_.empty(); }

    template <class Fn> void ForEach(size_t objectLimit, Fn&& fn) {
        const GameObject* current = nullptr;
        size_t currentCount = 0;
        uint64_t seen = version_, lastKey = 0;
        bool started = false;
        for (size_t i = 0;;) {
            if (version_ != seen) {
                seen = version_;
                i = started ? UpperBound(lastKey) : 0;
            }
            if (i >= items_.size()) return;
            Component& c = *items_[i++];
            const GameObject& o = c.gameObject();
            if (o.sceneIndex() >= objectLimit) return;
            lastKey = Key(c);
            started = true;
            if (&o != current) {
                current = &o;
                currentCount = o.components().size();
            }
            if (c.index() < currentCount) fn(c);
        }
    }

private:
    static uint64_t Key(const Component& c) {
        return (uint64_t(c.gameObject().sceneIndex()) << 32) | uint64_t(c.index());
    }
    size_t UpperBound(uint64_t key) const;

    std::vector<Component*> items_;
    uint64_t version_ = 0;
};

}  // namespace engine
