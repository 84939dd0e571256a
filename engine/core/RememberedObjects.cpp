/*
 * Fills its list of matches on demand from FirstActive, then tests activity afresh on each call,
 * so switching objects on or off needs no refill.
 */
#include "engine/core/RememberedObjects.h"

#include <utility>

#include "engine/core/Scene.h"

namespace engine {

RememberedObjects::RememberedObjects(const Scene& scene, By by, std::string value)
    : scene_(scene), by_(by), value_(std::move(value)) {}

void RememberedObjects::Refresh() {
    objects_.clear();
    seen_ = scene_.objects().size();
    made_ = true;
    // Inactive matches are kept too, since activating one leaves the object count unchanged.
    for (const auto& o : scene_.objects())
        if ((by_ == By::Name ? o->name() : o->tag()) == value_) objects_.push_back(o.get());
}

GameObject* RememberedObjects::FirstActive() {
    if (!made_ || seen_ != scene_.objects().size()) Refresh();
    for (GameObject* o : objects_)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace engine
