// dynamic_cast<T*> of a component, remembered per concrete class. GetComponent<T> asks the
// same question of the same few classes every frame, and a cast that fails walks the
// component's whole chain of base classes comparing type names. The answer depends only
// on the two classes, so the first answer for each concrete class is kept: afterwards it
// costs a compare of type_info addresses. Kept per thread (no locking); past kSlots
// classes for one T it just casts. A class's type_info seen at two addresses (as across
// shared libraries) only takes two slots, each with the cast's own answer.
#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

template <class T>
class ComponentCast {
public:
    // A template on the component's class only so that typeid and the cast wait until the
    // call, where Component is complete (this header is included before Component.h ends).
    template <class C>
    static T* Of(C& c) {
        static_assert(std::is_base_of_v<Component, C>);
        const std::type_info* kind = &typeid(c);
        if (kind == &typeid(T)) return static_cast<T*>(&c);
        for (unsigned i = 0; i < count_; ++i)
            if (slots_[i].kind == kind) return slots_[i].isT ? static_cast<T*>(&c) : nullptr;
        T* t = dynamic_cast<T*>(&c);
        if (count_ < kSlots) slots_[count_++] = Slot{kind, t != nullptr};
        return t;
    }

private:
    struct Slot {
        const std::type_info* kind;
        bool isT;
    };
    static constexpr unsigned kSlots = 16;
    static inline thread_local Slot slots_[kSlots];
    static inline thread_local unsigned count_ = 0;
};

}  // namespace engine
