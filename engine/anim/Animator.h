// Runs an AnimatorController on its object: reports the current state's name and
// applies the state's tracks to the object (offset from its resting position, scale
// factor, alpha of its sprite renderer, image or text).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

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
    std::string state_;
    float stateTime_ = 0;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    Vec3 restPosition_;
    Vec3 restScale_{1, 1, 1};
    bool restCaptured_ = false;
};

}  // namespace engine
