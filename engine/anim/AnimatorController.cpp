#include "engine/anim/AnimatorController.h"

namespace engine {

float AnimTrack::Sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

const AnimState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string trigger, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.trigger = std::move(trigger);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::OnBool(std::string from, std::string name, bool value, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.boolName = std::move(name);
    t.boolValue = value;
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::AtEnd(std::string from, std::string to) {
    AnimTransition t;
    t.from = std::move(from);
    t.atEnd = true;
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return *this;
}

}  // namespace engine
