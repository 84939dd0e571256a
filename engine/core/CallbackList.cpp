#include "engine/core/CallbackList.h"

#include <algorithm>

namespace engine {

size_t CallbackList::UpperBound(uint64_t key) const {
    auto it = std::upper_bound(items_.begin(), items_.end(), key,
                               [](uint64_t k, const Component* c) { return k < Key(*c); });
    return size_t(it - items_.begin());
}

void CallbackList::Insert(Component& c) {
    const uint64_t key = Key(c);
    // Mostly an append: objects join their scene at its end.
    if (items_.empty() || Key(*items_.back()) < key)
        items_.push_back(&c);
    else
        items_.insert(items_.begin() + std::ptrdiff_t(UpperBound(key)), &c);
    ++version_;
}

void CallbackList::Remove(Component& c) {
    const uint64_t key = Key(c);
    auto it = std::lower_bound(items_.begin(), items_.end(), key,
                               [](const Component* e, uint64_t k) { return Key(*e) < k; });
    if (it == items_.end() || *it != &c) return;
    items_.erase(it);
    ++version_;
}

}  // namespace engine
