// An AnimatorController with every name resolved to a number once, so an animator's frame
// compares numbers, not texts. Built from the controller when an animator first uses it;
// a controller changed through its builders builds a new one (see AnimatorController).
//
// States are numbered by name: every name the controller mentions (its states, default,
// transitions' ends, and "" for an animator that has no state yet) has an id, whether or
// not a state defines it. An animator can still hold a name the graph does not know (one
// taken over from another controller): kForeign. For each id the graph lists, in the
// controller's order, the transitions that can leave it, each already reduced to the one
// test that decides it; transitions that can never fire from there are left out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AnimState;
struct AnimatorController;

class AnimatorGraph {
public:
    static constexpr int kForeign = -1;  // a state name this graph does not know
    static constexpr int kUnknown = -1;  // a trigger or bool name no transition reads

    struct Exit {
        enum Kind : unsigned char { kTrigger, kBool, kAtEnd } kind;
        bool boolValue;  // kBool: the value that fires it
        int param;       // kTrigger, kBool: the parameter's id
        int to;          // the state entered
        float length;    // kAtEnd: fires once the state time reaches it
    };

    explicit AnimatorGraph(const AnimatorController& controller);
    AnimatorGraph(const AnimatorGraph&) = delete;  // its states point into its own lists
    AnimatorGraph& operator=(const AnimatorGraph&) = delete;

    int StateId(const std::string& name) const { return Find(stateNames_, name); }
    int TriggerId(const std::string& name) const { return Find(triggerNames_, name); }
    int BoolId(const std::string& name) const { return Find(boolNames_, name); }
    const std::string& StateName(int id) const { return stateNames_[size_t(id)]; }
    const std::string& TriggerName(int id) const { return triggerNames_[size_t(id)]; }
    const std::string& BoolName(int id) const { return boolNames_[size_t(id)]; }
    size_t triggerCount() const { return triggerNames_.size(); }
    size_t boolCount() const { return boolNames_.size(); }

    // What an animator needs of a state each frame (kForeign included).
    struct StateInfo {
        const AnimState* definition = nullptr;  // the first state of the name, or null
        bool wraps = false;                     // loops over a timeline (loop and length > 0)
        bool keysSorted = false;                // every track's keys by time: sampling may resume where it left off
        const Exit* exitsBegin = nullptr;       // the transitions to test, in order
        const Exit* exitsEnd = nullptr;
    };

    int defaultState() const { return default_; }
    const StateInfo& Info(int id) const { return info_[size_t(id + 1)]; }
    const AnimState* Definition(int id) const { return Info(id).definition; }

private:
    static int Find(const std::vector<std::string>& names, const std::string& name);
    static int Intern(std::vector<std::string>& names, const std::string& name);
    void AddExits(const AnimatorController& controller, int from);

    std::vector<std::string> stateNames_, triggerNames_, boolNames_;
    std::vector<StateInfo> info_;  // [id + 1]: kForeign's first
    std::vector<Exit> exits_;
    int default_ = 0;
};

}  // namespace engine
