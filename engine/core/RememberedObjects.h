// The objects of the loaded scenes with one name (or one tag), remembered in scene order,
// so a per-hit path finds "the first active one" (what Engine::Find / FindWithTag
// answer) without a walk over every object. The list is looked up again whenever the
// loaded scenes or their numbers of objects change. It relies on the rule the game keeps:
// names and tags are given where an object is made, never changed later.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class RememberedObjects {
public:
    enum class By { Name, Tag };
    RememberedObjects(By by, std::string value) : by_(by), value_(std::move(value)) {}

    GameObject* FirstActive(const Engine& engine);

private:
    bool Stale(const Engine& engine) const;
    void Refresh(const Engine& engine);

    By by_;
    std::string value_;
    std::vector<GameObject*> objects_;
    std::vector<std::pair<uint64_t, size_t>> seen_;  // scene serial, its object count
};

}  // namespace engine
