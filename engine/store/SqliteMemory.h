// SQLite's heap of its own, so that a store write in a busy frame allocates nothing.
//
// Every hit and pickup writes the store, and SQLite asks for and returns a dozen small
// blocks on each write (statement state, page images, the WAL's buffers). Debian's
// SQLite is built without lookaside memory (SQLITE_OMIT_LOOKASIDE) and without its
// fixed-heap allocators (no SQLITE_ENABLE_MEMSYS3/5, so SQLITE_CONFIG_HEAP is refused),
// so the store gives SQLite an allocator through SQLITE_CONFIG_MALLOC: blocks in
// power-of-two sizes kept on free lists, taken from the system heap only while no freed
// block of that size is waiting. Once the first writes have run, a write reuses what
// the last one returned. Large blocks (over 64 KiB) go to the system heap directly.
//
// The memory kept is at most SQLite's peak use, per size class.
#pragma once

#include <cstdint>

namespace engine {

class SqliteMemory {
public:
    // Hands SQLite this allocator. It must come before SQLite's first use in the process
    // (sqlite3_config refuses once SQLite is initialised); later calls do nothing.
    // True when the allocator is in use.
    static bool Install();
    // Blocks taken from the system heap so far: steady once the writes repeat.
    static uint64_t SystemAllocations();
};

}  // namespace engine
