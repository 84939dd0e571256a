/*
 * Keeps a scene's objects in creation order and its per-frame lists in step with what is active. A
 * new component enters through OnComponentAdded; later changes arrive at OnEnabledChanged, which
 * queues a due Start and then updates the live bits. While building_ is set, Instantiate holds
 * activation back.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex) : engine_(engine), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& o = *objects_.back();
    // The index is the object's place in objects_; SceneList sorts by it, so it must be set before
    // components join.
    o.SetSceneIndex(objects_.size() - 1);
    if (parent) {
        // Attach without callbacks: a fresh object has no components yet.
        const bool wasBuilding = building_;
        building_ = true;
        o.SetParent(parent);
        building_ = wasBuilding;
    }
    return o;
}

GameObject& Scene::Instantiate(const Template& fill, GameObject* parent, const std::string& name) {
    const bool wasBuilding = building_;
    // The old flag is restored, not cleared, so an Instantiate nested in a template's fill leaves
    // activation to the outermost call.
    building_ = true;
    GameObject& o = CreateObject(name, parent);
    fill(o);
    if (!name.empty()) o.name_ = name;
    building_ = wasBuilding;
    if (!building_ && o.activeInHierarchy()) engine_.ActivateHierarchy(o);
    return o;
}

void Scene::OnComponentAdded(Component& c) {
    if (c.callbacks & Component::kOwnUpdate) updates_.Insert(c);
    if (c.callbacks & Component::kOwnFixedUpdate) fixedUpdates_.Insert(c);
    c.OnJoinScene(*this);
    AwaitStart(c);
}

void Scene::RememberManager(size_t slot, Component& c) {
    // Growing from 2 entries for slot 5 leaves slots 2 to 4 null, which Manager returns as not
    // found.
    if (slot >= managers_.size()) managers_.resize(slot + 1, nullptr);
    managers_[slot] = &c;
}

void Scene::OnActivityChanged(GameObject& o) {
    for (auto& c : o.components()) OnEnabledChanged(*c);
}

void Scene::OnEnabledChanged(Component& c) {
    // Queue first: RefreshLive touches awaitingStart_ only once the flag is set.
    AwaitStart(c);
    RefreshLive(c);
}

// Every list the component is in learns whether it runs now; a list it is not in ignores it.
void Scene::RefreshLive(const Component& c) {
    const bool live = c.isActiveAndEnabled();
    if (c.callbacks & Component::kOwnUpdate) updates_.SetLive(c, live);
    if (c.callbacks & Component::kOwnFixedUpdate) fixedUpdates_.SetLive(c, live);
    if (c.lifecycle.awaitingStart) awaitingStart_.SetLive(c, live);
}

void Scene::AwaitStart(Component& c) {
    if (c.lifecycle.started || c.lifecycle.awaitingStart || !c.isActiveAndEnabled()) return;
    c.lifecycle.awaitingStart = true;
    awaitingStart_.Insert(c);
}

void Scene::ActivateAll() {
    // Index loop: callbacks may create objects, which take part on their own.
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject& o = *objects_[i];
        if (o.activeInHierarchy()) engine_.ActivateHierarchy(o);
    }
}

void Scene::DisableAll() {
    // Every OnDisable runs before the first component is destroyed, so these callbacks still find
    // the other objects' components.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (size_t k = 0; k < o.components().size(); ++k) {
            Component& c = *o.components()[k];
            if (c.lifecycle.enabledCalled) {
                // Cleared before the call, so the flag is already down if the callback leads back
                // here.
                c.lifecycle.enabledCalled = false;
                c.OnDisable();
            }
        }
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (size_t k = 0; k < o.components().size(); ++k) engine_.DestroyComponent(*o.components()[k]);
        o.MarkDestroyed();
    }
}

}  // namespace engine
