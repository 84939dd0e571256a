// Runs an AnimatorController on its object: reports the current state's name and
// applies the state's tracks to the object (offset from its resting position, scale
// factor, alpha of its sprite renderer, image or text).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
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
    const std::string& currentStateName() const { return state_; }
    bool IsName(const std::string& name) const { return state_ == name; }
    float stateTime() const { return stateTime_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& state);
    bool TryTransitions();
    void Apply();
    // The current state's definition, looked up by name only when the state or the
    // controller changed.
    const AnimState* CurrentState();
    // What an alpha track colours, gathered again only when the object gained components.
    void GatherFaded();

    std::string state_;
    const AnimState* stateDef_ = nullptr;
    const AnimatorController* stateDefOf_ = nullptr;
    std::vector<SpriteRenderer*> fadedSprites_;
    std::vector<Graphic*> fadedGraphics_;
    size_t fadedFrom_ = size_t(-1);  // component count the lists were gathered at
    float stateTime_ = 0;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    Vec3 restPosition_;
    Vec3 restScale_{1, 1, 1};
    bool restCaptured_ = false;
};

}  // namespace engine
