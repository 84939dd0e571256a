/*
 * Keeps each object's stored activity in step with its own flag and its place in the tree, and
 * turns changes into lifecycle calls. SetActive and SetParent follow one path: note the old
 * activity, change the flag or link, run RefreshChain, then hand the subtree to the engine if the
 * answer flipped. While the scene is being built, that last step is skipped.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n) : name_(std::move(n)), scene_(scene), transform_(*this) {}

void GameObject::SetName(std::string name) {
    if (InTheMaking("name", name)) name_ = std::move(name);
}

void GameObject::SetTag(std::string tag) {
    if (InTheMaking("tag", tag)) tag_ = std::move(tag);
}

bool GameObject::InTheMaking(const char* what, const std::string& value) const {
    if (scene_.building()) return true;
    Log::Error("Object " + name_ + ": its " + what + " cannot become \"" + value + "\" once it is made");
    return false;
}

GameObject::~GameObject() = default;

void GameObject::RefreshChain() {
    const bool chain = active_ && (!parent_ || parent_->chainActive_);
    // Stopping here is enough because descendants depend on their ancestors only through this
    // value: under an inactive parent, switching this object's own flag changes nothing below it.
    if (chain == chainActive_) return;
    chainActive_ = chain;
    scene_.OnActivityChanged(*this);
    for (GameObject* c : children_) c->RefreshChain();
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    scene_.OnActivityChanged(*this);
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    // Must be read before the flag changes. A destroyed object reads inactive both times, so it
    // gets no lifecycle calls.
    const bool wasActive = activeInHierarchy();
    active_ = on;
    RefreshChain();
    if (scene_.building()) return;
    const bool isActive = activeInHierarchy();
    if (isActive && !wasActive) scene_.engine().ActivateHierarchy(*this);
    if (!isActive && wasActive) scene_.engine().DeactivateHierarchy(*this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent_ == parent) return;
    const bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Moving between two active parents leaves the activity unchanged, so neither call below runs.
    RefreshChain();
    if (scene_.building()) return;
    const bool isActive = activeInHierarchy();
    if (isActive && !wasActive) scene_.engine().ActivateHierarchy(*this);
    if (!isActive && wasActive) scene_.engine().DeactivateHierarchy(*this);
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), this);
    // Shifts the later siblings down one place and keeps their order: moving B in A, B, C, D gives
    // A, C, D, B.
    if (it != sib.end()) std::rotate(it, it + 1, sib.end());
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto* c : children_)
        if (c->name_ == childName) return c;
    // Direct children were all checked first, so a direct match wins over a deeper one in an
    // earlier branch.
    for (auto* c : children_)
        if (auto* f = c->FindChild(childName)) return f;
    return nullptr;
}

void GameObject::AdoptComponent(std::unique_ptr<Component> c) {
    c->AttachTo(this, components_.size());
    // Taken before the move empties c; the component itself stays at the same address.
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_.OnComponentAdded(ref);
    if (!scene_.building() && activeInHierarchy()) scene_.engine().ActivateHierarchy(*this);
}

}  // namespace engine
