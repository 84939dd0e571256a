// An animation state machine built in code: named states with keyframed properties,
// and transitions fired by triggers, bools or the end of a state.
#pragma once

#include <string>
#include <vector>

namespace engine {

// ScaleX scales the width alone (a card turning edge-on).
enum class AnimProperty { OffsetX, OffsetY, Scale, ScaleX, Alpha, Rotation };

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimTrack {
    AnimProperty property = AnimProperty::Alpha;
    std::vector<Keyframe> keys;  // sorted by time; linear in between
    float Sample(float t) const;
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds; 0 = no timeline
    bool loop = false;
    std::vector<AnimTrack> tracks;
};

struct AnimTransition {
    std::string from;        // empty = from any state
    std::string to;
    std::string trigger;     // fires when this trigger is set
    std::string boolName;    // or when this bool has boolValue
    bool boolValue = true;
    bool atEnd = false;      // or when the from state's timeline has ended
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    const AnimState* FindState(const std::string& name) const;
    AnimatorController& State(AnimState s) { states.push_back(std::move(s)); return *this; }
    AnimatorController& OnTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& OnBool(std::string from, std::string name, bool value, std::string to);
    AnimatorController& AtEnd(std::string from, std::string to);
};

}  // namespace engine
