/*
 * Samples keyframed tracks and builds up a controller's states and transitions. Every builder
 * appends to a list and then drops the cached graph, so the next Graph() call makes a new one, and
 * an animator sees the different pointer and rebinds.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorGraph.h"

namespace engine {

float AnimTrack::Sample(float t) const {
    size_t unused = 0;
    return Search(t, unused);
}

// Times at or before the first key give its value, times past the last key give the last, and an
// empty track gives 0. Only a hit between two keys moves the cursor.
float AnimTrack::Search(float t, size_t& cursor) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            cursor = i;
            return Between(keys[i - 1], keys[i], t);
        }
    }
    return keys.back().value;
}

void AnimatorController::BuildGraph() const { graph_ = std::make_shared<const AnimatorGraph>(*this); }

AnimatorController& AnimatorController::State(AnimState s) {
    states.push_back(std::move(s));
    // The graph holds pointers into states, which push_back may move.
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
