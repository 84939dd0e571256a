// A small number per class, given on the class's first use and the same in every world
// of the process, so a scene can keep one entry per class (its managers) in a vector and
// reach it by index. It numbers classes, not worlds: nothing in it changes once a class
// has its number.
#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

class ClassSlot {
public:
    template <class T>
    static size_t Of() {
        static const size_t slot = Next();
        return slot;
    }

private:
    static size_t Next() {
        static std::atomic<size_t> next{0};
        return next++;
    }
};

}  // namespace engine
