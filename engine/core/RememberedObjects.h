// The objects of one scene with one name (or one tag), remembered in scene order, so a
// per-hit path finds "the first active one" (what Engine::Find / FindWithTag answer)
// without a walk over every object. The list is looked up again whenever the scene's
// number of objects changes. It belongs to its scene (keep it in Scene::Context), so it
// never sees another one. It relies on the rule GameObject keeps: names and tags are given
// where an object is made, never changed later.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class RememberedObjects {
public:
    enum class By { Name, Tag };
    RememberedObjects(const Scene& scene, By by, std::string value);

    GameObject* FirstActive();

private:
    void Refresh();

    const Scene& scene_;
    By by_;
    std::string value_;
    std::vector<GameObject*> objects_;
    size_t seen_ = 0;  // the scene's object count when objects_ was made
    bool made_ = false;
};

}  // namespace engine
