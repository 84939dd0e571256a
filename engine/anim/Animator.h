// Runs an AnimatorController on its object: reports the current state's name and
// applies the state's tracks to the object (offset from its resting position, scale
// factor, alpha of its sprite renderer, image or text).
//
// Triggers and bools are kept by the ids of the controller's graph; names it does not
// read are kept by name, so a controller given later (or instead) still sees them, as it
// sees the current state by its name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic;
class SpriteRenderer;

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    const std::string& currentStateName() const {
        return state_ == AnimatorGraph::kForeign ? foreignState_ : graph_->StateName(state_);
    }
    bool IsName(const std::string& name) const { return currentStateName() == name; }
    float stateTime() const { return stateTime_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Follows a change of controller (or of its graph) before the next use.
    void Bind() {
        const AnimatorGraph* now = controller ? controller->Graph().get() : nullptr;
        if (now != graph_.get()) Rebind();
    }
    void Rebind();
    // A parameter's id in graph_, or kUnknown.
    int TriggerId(const std::string& name) const;
    int BoolId(const std::string& name) const;
    void Enter(int state);
    bool TryTransitions();
    // Sets the object's properties from the state's tracks at the state time.
    void Apply(const AnimatorGraph::StateInfo& info);
    void Set(AnimProperty property, float value, Transform& tr);
    // What an alpha track colours, gathered again when the object's component count changed.
    void GatherFaded();

    // What each frame reads comes first, next to controller and speed, so an update
    // touches few cache lines; parameters and names follow.
    std::shared_ptr<const AnimatorGraph> graph_;  // the controller's, as last bound
    int state_ = AnimatorGraph::kForeign;
    float stateTime_ = 0;
    Vec3 restPosition_;
    Vec3 restScale_{1, 1, 1};
    bool restCaptured_ = false;
    size_t fadedFrom_ = size_t(-1);  // component count the lists were gathered at
    // By track of the current state: the segment last sampled. Kept in the animator (no
    // heap block of its own to miss in the cache); tracks past these are searched afresh.
    static constexpr size_t kCursors = 4;
    size_t cursors_[kCursors] = {};
    std::vector<SpriteRenderer*> fadedSprites_;
    std::vector<Graphic*> fadedGraphics_;
    std::vector<unsigned char> triggers_;  // by trigger id: set and not yet taken
    std::vector<unsigned char> bools_;     // by bool id
    std::string foreignState_;             // the state's name while graph_ does not know it
    std::set<std::string> otherTriggers_;  // names graph_ does not read
    std::map<std::string, bool> otherBools_;
};

}  // namespace engine
