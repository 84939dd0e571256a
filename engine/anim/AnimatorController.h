// An animation state machine built in code: named states with keyframed properties,
// and transitions fired by triggers, bools or the end of a state.
//
// Animators run it through its AnimatorGraph (names resolved once), built when one first
// needs it. The builders below drop that graph, so a controller changed after an animator
// used it must be changed through them, not by writing its fields.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorGraph;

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
    // The same for keys sorted by time, trying first the segment of the last call (cursor,
    // 0 at first): inside it, no search. Inline: animators sample every frame.
    float Sample(float t, size_t& cursor) const {
        const size_t i = cursor;
        if (i != 0 && i < keys.size()) {
            // Sorted keys before a have earlier times still, so this is the segment a
            // search from the first key finds too.
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            if (a.time < t && t <= b.time) return Between(a, b, t);
        }
        return Search(t, cursor);
    }

private:
    // The value at t from the first key at or after t and the one before it; the
    // segment found goes to cursor.
    float Search(float t, size_t& cursor) const;
    static float Between(const Keyframe& a, const Keyframe& b, float t) {
        const float span = b.time - a.time;
        return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds; 0 = no timeline
    bool loop = false;
    std::vector<AnimTrack> tracks;
};

struct AnimTransition {
    std::string from;  // empty = from any state
    std::string to;
    std::string trigger;   // fires when this trigger is set
    std::string boolName;  // or when this bool has boolValue
    bool boolValue = true;
    bool atEnd = false;  // or when the from state's timeline has ended
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;

    AnimatorController& State(AnimState s);
    AnimatorController& OnTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& OnBool(std::string from, std::string name, bool value, std::string to);
    AnimatorController& AtEnd(std::string from, std::string to);

    // The graph animators run, built on first use.
    const std::shared_ptr<const AnimatorGraph>& Graph() const {
        if (!graph_) BuildGraph();
        return graph_;
    }

private:
    AnimatorController& Add(AnimTransition t);
    void BuildGraph() const;

    mutable std::shared_ptr<const AnimatorGraph> graph_;
};

}  // namespace engine
