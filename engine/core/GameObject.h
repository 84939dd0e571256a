// A scene object: name, tag, own active flag, parent and children, a transform and
// components. Objects are owned by their Scene; users hold plain pointers.
//
// Name and tag are given where the object is made (Scene::CreateObject, or SetName and
// SetTag while its scene is being built or a template fills it) and never change after:
// the finds by name and tag remember their answers on that rule.
//
// SetActive(true) runs Awake (the first time) and OnEnable of the object's components,
// and of the children that become active with it, before it returns.
//
// Active in the hierarchy means: the object's own flag and every ancestor's are on, and
// the object is not destroyed. The answer is kept, not recomputed: SetActive, SetParent
// and MarkDestroyed refresh it for the object and its subtree.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
template <class T>
constexpr unsigned OwnCallbacks();

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    // Only while the object is being made (see above); later calls are refused and logged.
    void SetName(std::string name);
    void SetTag(std::string tag);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return chainActive_ && !destroyed_; }
    void SetActive(bool on);
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents without changing the local transform.
    void SetParent(GameObject* parent);
    // Moves this object after its siblings: drawn over them (no effect on a root object).
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& childName) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->callbacks = OwnCallbacks<T>();
        T& ref = *c;
        AdoptComponent(std::move(c));
        return ref;
    }
    // The first component of class T or one derived from it.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = ComponentCast<T>::Of(*c)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into the caller's buffer (cleared first), so a per-frame caller allocates
    // nothing once the buffer has grown.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    }
    // Visits every component of class T in order, in place.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (auto& c : components_)
            if (T* t = ComponentCast<T>::Of(*c)) fn(*t);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Kinds of component the object carries, noted as they are added (the components say
    // so from their OnJoinScene), so the frame composer can pass over objects with nothing
    // to draw without asking each component.
    enum Carries : unsigned { kCarriesGraphic = 1, kCarriesRectTransform = 2 };
    bool carries(Carries kind) const { return (carries_ & kind) != 0; }
    // Position in its scene's object list (creation order).
    size_t sceneIndex() const { return sceneIndex_; }

private:
    // The engine's bookkeeping, reached only by the engine's core classes.
    friend class Component;
    friend class Scene;

    void AdoptComponent(std::unique_ptr<Component> c);
    void MarkDestroyed();
    void NoteCarries(Carries kind) { carries_ |= kind; }
    void SetSceneIndex(size_t index) { sceneIndex_ = index; }
    // Recomputes the kept chain flag of this object and, where it changed, its subtree.
    void RefreshChain();

    // False when the object is no longer being made (the rename is logged).
    bool InTheMaking(const char* what, const std::string& value) const;

    std::string name_;
    std::string tag_;
    Scene& scene_;
    Transform transform_;
    bool active_ = true;
    bool chainActive_ = true;  // own flag and every ancestor's flag on
    bool destroyed_ = false;
    size_t sceneIndex_ = 0;
    unsigned carries_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
