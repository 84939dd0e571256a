// A loaded scene: owns its objects in scene order (creation order). A scene is built
// by a builder function with callbacks suspended; once built, the engine awakens and
// enables every active object in scene order, then runs Start before the first frame.
// Objects created later (templates, pools) are appended and take part from the next
// frame on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/ClassSlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneList.h"

namespace engine {

class BoxCollider2D;
class Camera;
class Engine;
class SpriteRenderer;

// A template: a function that fills a fresh object with its components, children and
// values. Pools call it for every copy; a copy keeps the active state it gives itself.
using Template = std::function<void(GameObject&)>;

class Scene {
public:
    Scene(Engine& engine, int buildIndex);
    ~Scene();

    Engine& engine() const { return engine_; }
    int buildIndex() const { return buildIndex_; }

    // Creates an empty object (active) under parent. While the scene is being built no
    // callbacks run; afterwards a new active object is awakened and enabled at once.
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Creates an object from a template under parent; callbacks run once the template
    // has filled it, if it is then active in the hierarchy.
    GameObject& Instantiate(const Template& fill, GameObject* parent = nullptr, const std::string& name = "");

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    bool building() const { return building_; }

    // The scene's per-frame lists: components due a Start (each joins when it first
    // becomes active and enabled, and leaves once started), and every component whose
    // class declares its own Update or FixedUpdate. Their live bits follow every change
    // of a component's isActiveAndEnabled(): the hooks below are where those changes
    // arrive, so anything that changes an object's activity or a component's enabling
    // must come through them.
    CallbackList& awaitingStart() { return awaitingStart_; }
    CallbackList& updates() { return updates_; }
    CallbackList& fixedUpdates() { return fixedUpdates_; }
    // Cameras in scene order (object, then position on it), active or not.
    const std::vector<Camera*>& cameras() const { return cameras_.items(); }
    // Sprite renderers in scene order, active or not.
    const std::vector<SpriteRenderer*>& spriteRenderers() const { return spriteRenderers_.items(); }
    // 2D colliders in scene order, active or not.
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_.items(); }
    // The lists the systems' components join from their OnJoinScene hook.
    SceneList<Camera>& cameraList() { return cameras_; }
    SceneList<SpriteRenderer>& spriteRendererList() { return spriteRenderers_; }
    SceneList<BoxCollider2D>& colliderList() { return colliders_; }

    // The scene's managers by class (ClassSlot): what Singleton found, remembered for the
    // scene's life, so a lookup costs an index and the memory goes with the scene.
    Component* Manager(size_t slot) const { return slot < managers_.size() ? managers_[slot] : nullptr; }
    void RememberManager(size_t slot, Component& c);

    // What a class keeps for this scene (a remembered lookup, a cache): one T per scene,
    // made from the scene (T(Scene&)) on first use and gone with it, so no memory of a
    // scene outlives it or reaches another world.
    template <class T>
    T& Context() {
        const size_t slot = ClassSlot::Of<T>();
        if (slot >= contexts_.size()) contexts_.resize(slot + 1);
        std::unique_ptr<ContextBase>& c = contexts_[slot];
        if (!c) c = std::make_unique<ContextOf<T>>(*this);
        return static_cast<ContextOf<T>&>(*c).value;
    }

private:
    // The engine's bookkeeping, reached only by the engine's core classes.
    friend class Component;
    friend class Engine;
    friend class GameObject;

    void OnComponentAdded(Component& c);
    void OnActivityChanged(GameObject& o);  // o's active-in-hierarchy answer changed
    void OnEnabledChanged(Component& c);
    void SetBuilding(bool on) { building_ = on; }
    void ActivateAll();  // awaken and enable every active object, in scene order
    void DisableAll();   // OnDisable + OnDestroy of every object, before the scene goes

    Engine& engine_;
    int buildIndex_;
    void AwaitStart(Component& c);
    void RefreshLive(const Component& c);

    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    CallbackList awaitingStart_, updates_, fixedUpdates_;
    SceneList<Camera> cameras_;
    SceneList<SpriteRenderer> spriteRenderers_;
    SceneList<BoxCollider2D> colliders_;
    std::vector<Component*> managers_;

    struct ContextBase {
        virtual ~ContextBase() = default;
    };
    template <class T>
    struct ContextOf final : ContextBase {
        explicit ContextOf(Scene& scene) : value(scene) {}
        T value;
    };
    std::vector<std::unique_ptr<ContextBase>> contexts_;  // by class slot; before the objects go
};

}  // namespace engine
