#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorGraph.h"

namespace engine {

float AnimTrack::Sample(float t) const {
    size_t fromFirst = 1;
    return Sample(t, fromFirst);
}

void AnimatorController::BuildGraph() const { graph_ = std::make_shared<const AnimatorGraph>(*this); }

AnimatorController& AnimatorController::State(AnimState s) {
    states.push_back(std::move(s));
    graph_.reset();
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string trigger, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.trigger = std::move(trigger);
    t.to = std::move(to);
    return Add(std::move(t));
}

AnimatorController& AnimatorController::OnBool(std::string from, std::string name, bool value, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.boolName = std::move(name);
    t.boolValue = value;
    t.to = std::move(to);
    return Add(std::move(t));
}

AnimatorController& AnimatorController::AtEnd(std::string from, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.atEnd = true;
    t.to = std::move(to);
    return Add(std::move(t));
}

AnimatorController& AnimatorController::Add(AnimTransition t) {
    transitions.push_back(std::move(t));
    graph_.reset();
    return *this;
}

}  // namespace engine
