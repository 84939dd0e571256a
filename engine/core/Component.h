// Base of every behaviour attached to a GameObject. The engine calls the virtual
// callbacks in this order: Awake once when the object is first active in the
// hierarchy; OnEnable / OnDisable on every change of active-in-hierarchy; Start once
// before the first Update; Update every frame; FixedUpdate every 0.02 s physics step.
//
// Delayed calls: a component registers methods by name (RegisterInvocable) and
// schedules them with Invoke. A pending call survives deactivation of the object;
// only CancelInvoke (or destruction of the component) removes it. A pending call names
// its method by its position among the registered ones (registrations are never
// removed), so scheduling one costs no text.
// Routines: StartRoutine runs a step function once at once and then once per frame
// while it returns true; routines stop when the object is deactivated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    bool isActiveAndEnabled() const;

    // Enabling flag of the component itself (the object's flag is separate).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    template <class T>
    T* GetComponent() const;

    // Delayed calls by name.
    void RegisterInvocable(const std::string& name, std::function<void()> fn);
    void Invoke(std::string_view name, float delaySeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Step-wise routines: step returns true to run again next frame, false when done.
    void StartRoutine(const std::string& name, std::function<bool()> step);
    void StopAllRoutines();

    // Lifetime token: expires when the component is destroyed. Used by remembered
    // references (Singleton) to notice that their object went away with its scene.
    std::weak_ptr<void> lifetime() const { return life_; }

    // Position among its object's components.
    size_t index() const { return index_; }
    // Which per-frame callbacks a class declares itself (OwnCallbacks); the engine calls
    // only those (the base ones do nothing).
    enum Callbacks : unsigned { kOwnUpdate = 1, kOwnFixedUpdate = 2 };
    // A method position that names none: CancelInvokes with it cancels every call.
    static constexpr size_t kNoInvocable = size_t(-1);

protected:
    // For a system's OnJoinScene: notes on the object that it carries a kind of component
    // (GameObject::Carries).
    void NoteCarriedByObject(unsigned kind);

private:
    // The engine's bookkeeping, reached only by the engine's core classes.
    friend class Engine;
    friend class GameObject;
    friend class Scene;

    // A system's component (camera, sprite, collider, UI graphic, rect transform) joins its
    // scene's lists here, once, as it is added to its object. Overrides call nothing else.
    virtual void OnJoinScene(Scene&) {}

    struct Lifecycle {
        bool awoken = false;
        bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
        bool started = false;
        long long enabledFrame = -1;  // frame in which the last OnEnable ran
        bool awaitingStart = false;   // in its scene's list of components due a Start
        int pendingInvokes = 0;       // delayed calls the engine holds for it
    } lifecycle;
    // AddComponent<T> finds out from T; anything else is assumed to declare both.
    unsigned callbacks = kOwnUpdate | kOwnFixedUpdate;
    void AttachTo(GameObject* owner, size_t index) {
        owner_ = owner;
        index_ = index;
    }
    // Position of the method registered under name, or kNoInvocable.
    size_t InvocableIndex(std::string_view name) const;
    void CallInvocable(size_t index) { invocables_[index].second(); }

    GameObject* owner_ = nullptr;
    size_t index_ = 0;
    bool enabled_ = true;
    std::shared_ptr<int> life_;
    std::vector<std::pair<std::string, std::function<void()>>> invocables_;
};

// True when T declares none of its own Update (or FixedUpdate): &T::Update then names the
// base's. An override the check cannot see (private, ambiguous) counts as declared.
template <class T, class = void>
struct InheritsUpdate : std::false_type {};
template <class T>
struct InheritsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::true_type {};
template <class T, class = void>
struct InheritsFixedUpdate : std::false_type {};
template <class T>
struct InheritsFixedUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>>
    : std::true_type {};

template <class T>
constexpr unsigned OwnCallbacks() {
    return (InheritsUpdate<T>::value ? 0u : unsigned(Component::kOwnUpdate)) |
           (InheritsFixedUpdate<T>::value ? 0u : unsigned(Component::kOwnFixedUpdate));
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
