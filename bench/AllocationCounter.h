// Counts the heap allocations of the benchmark binary: the binary replaces malloc,
// calloc, realloc and the aligned forms (glibc lets a program interpose them, and passes
// them on to its own allocator), and the global operator new goes through malloc, so
// every allocation is seen: the game's, the standard library's, and those of C
// libraries such as SQLite.
#pragma once

#include <cstdint>

namespace AllocationCounter {
uint64_t Count();
}
