/*
 * Answers from a kept list, rebuilt only when the scenes' serials or object counts differ from
 * those noted at the last refresh. Activity is asked anew on every call, so switching objects on
 * or off needs no refresh.
 */
#include "engine/core/RememberedObjects.h"

#include "engine/core/Engine.h"

namespace engine {

bool RememberedObjects::Stale(const Engine& engine) const {
    const auto& scenes = engine.scenes();
    // Sizes are compared first because the loop indexes seen_ by scene position.
    if (scenes.size() != seen_.size()) return true;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (seen_[i] != std::pair<uint64_t, size_t>{scenes[i]->serial(), scenes[i]->objects().size()}) return true;
    return false;
}

void RememberedObjects::Refresh(const Engine& engine) {
    objects_.clear();
    seen_.clear();
    for (const auto& s : engine.scenes()) {
        seen_.emplace_back(s->serial(), s->objects().size());
        for (const auto& o : s->objects())
            if ((by_ == By::Name ? o->name : o->tag) == value_) objects_.push_back(o.get());
    }
}

GameObject* RememberedObjects::FirstActive(const Engine& engine) {
    if (Stale(engine)) Refresh(engine);
    for (GameObject* o : objects_)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace engine
