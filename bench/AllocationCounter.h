// Counts the heap allocations of the benchmark binary: the binary replaces the global
// operator new (AllocationCounter.cpp), so every allocation made through new, by the
// game or the standard library, is seen. malloc calls of C libraries are not.
#pragma once

#include <cstdint>

namespace AllocationCounter {
uint64_t Count();
}
