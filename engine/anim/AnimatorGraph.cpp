/*
 * Turns a controller's names into indexes and its transitions into one flat array of exits, with a
 * begin and end pointer for each state. Names are collected first because states and exits store
 * ids looked up in those lists, and the exit pointers are set last. Definitions point into the
 * controller's own states, so they hold only while that list stays unchanged.
 */
#include "engine/anim/AnimatorGraph.h"

#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorGraph::AnimatorGraph(const AnimatorController& controller) {
    Intern(stateNames_, "");  // an animator given its controller after Awake starts here
    for (const AnimState& s : controller.states) Intern(stateNames_, s.name);
    Intern(stateNames_, controller.defaultState);
    for (const AnimTransition& t : controller.transitions) {
        if (!t.from.empty()) Intern(stateNames_, t.from);
        Intern(stateNames_, t.to);
        // A transition reads its trigger if it has one, else its bool.
        if (!t.trigger.empty())
            Intern(triggerNames_, t.trigger);
        else if (!t.boolName.empty())
            Intern(boolNames_, t.boolName);
    }
    default_ = StateId(controller.defaultState);

    // One entry more than there are names: kForeign (-1) lands at index 0, id 0 at index 1.
    info_.assign(stateNames_.size() + 1, StateInfo{});
    for (const AnimState& s : controller.states) {
        StateInfo& info = info_[size_t(StateId(s.name) + 1)];
        if (info.definition) continue;  // the first state of a name is the one entered
        info.definition = &s;
        info.wraps = s.loop && s.length > 0;
        info.keysSorted = true;
        for (const AnimTrack& track : s.tracks)
            for (size_t k = 1; k < track.keys.size(); ++k)
                info.keysSorted = info.keysSorted && track.keys[k].time >= track.keys[k - 1].time;
    }

    // Offsets are kept instead of pointers because exits_ may move while it grows. If three
    // entries have 0, 2 and 1 exits, the offsets are 0, 0, 2, 3, and the second entry gets the
    // range from 0 to 2.
    std::vector<size_t> firstExit;
    for (int from = kForeign; from < int(stateNames_.size()); ++from) {
        firstExit.push_back(exits_.size());
        AddExits(controller, from);
    }
    // The closing offset gives the last state its end.
    firstExit.push_back(exits_.size());
    for (size_t i = 0; i < info_.size(); ++i) {
        info_[i].exitsBegin = exits_.data() + firstExit[i];
        info_[i].exitsEnd = exits_.data() + firstExit[i + 1];
    }
}

void AnimatorGraph::AddExits(const AnimatorController& controller, int from) {
    const std::string* name = from == kForeign ? nullptr : &stateNames_[size_t(from)];
    const AnimState* def = Definition(from);
    for (const AnimTransition& t : controller.transitions) {
        if (t.from.empty()) {
            if (name && t.to == *name) continue;  // "any state" does not re-enter itself
        } else if (!name || t.from != *name) {
            continue;  // every "from" is a known name, so never a foreign one
        }
        // The target id is always found, as the constructor interned every transition's target.
        // Trigger wins over bool, and bool over the end of the state.
        Exit e{Exit::kTrigger, t.boolValue, kUnknown, StateId(t.to), 0};
        if (!t.trigger.empty()) {
            e.param = TriggerId(t.trigger);
        } else if (!t.boolName.empty()) {
            e.kind = Exit::kBool;
            e.param = BoolId(t.boolName);
        } else if (t.atEnd && def && !def->loop && def->length > 0) {
            e.kind = Exit::kAtEnd;
            e.length = def->length;
        } else {
            continue;  // nothing can fire it from this state
        }
        exits_.push_back(e);
    }
}

int AnimatorGraph::Find(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    return kUnknown;
}

// Repeated names share the first one's id, and names are only appended, so ids already given out
// stay valid.
int AnimatorGraph::Intern(std::vector<std::string>& names, const std::string& name) {
    const int id = Find(names, name);
    if (id != kUnknown) return id;
    names.push_back(name);
    return int(names.size() - 1);
}

}  // namespace engine
