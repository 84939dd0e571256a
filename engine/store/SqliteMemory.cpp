/*
 * Serves SQLite's blocks from free lists, one list per size class. A header in front of each block
 * records its size and class, so freeing, resizing and measuring need only the pointer. Malloc
 * pops a block from the list of the request's class and asks the system heap when that list is
 * empty; Free pushes it back. g_lock guards the lists, while the counter is atomic and read
 * without it. Install registers these functions and keeps the outcome for later calls.
 */
#include "engine/store/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kClasses = 13;  // 16 bytes to 64 KiB
constexpr size_t kSmallest = 16;
constexpr size_t kLargest = kSmallest << (kClasses - 1);
constexpr int kLarge = kClasses;  // class of a block from the system heap alone

// Sits before every block; 16 bytes keep the block as aligned as malloc's.
struct alignas(16) Header {
    size_t size;  // usable bytes
    int sizeClass;
};

// The link overlays the first bytes of a freed block, so the lists need no memory of their own.
// The header before it stays intact and still names the class when the block is handed out again.
struct FreeBlock {
    FreeBlock* next;
};

std::mutex g_lock;
std::array<FreeBlock*, kClasses> g_free{};
std::atomic<uint64_t> g_system{0};
bool g_installed = false;

// Using n - 1 keeps exact powers of two in their own class: 32 gives 5 - 4 = 1, while 33 gives 6 -
// 4 = 2.
int ClassOf(size_t n) {
    if (n > kLargest) return kLarge;
    return n <= kSmallest ? 0 : int(std::bit_width(n - 1) - std::bit_width(kSmallest - 1));  // 17..32 bytes: 1
}

size_t ClassSize(int c) { return kSmallest << c; }

Header* HeaderOf(void* p) { return static_cast<Header*>(p) - 1; }

void* FromSystem(size_t size, int sizeClass) {
    g_system.fetch_add(1, std::memory_order_relaxed);
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!h) return nullptr;
    h->size = size;
    h->sizeClass = sizeClass;
    return h + 1;
}

void* Malloc(int n) {
    if (n <= 0) return nullptr;
    const int c = ClassOf(size_t(n));
    if (c == kLarge) return FromSystem(size_t(n), kLarge);
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        if (FreeBlock* b = g_free[size_t(c)]) {
            g_free[size_t(c)] = b->next;
            return b;
        }
    }
    // Asks for the full class size, not n, because the block may later serve a bigger request of
    // its class.
    return FromSystem(ClassSize(c), c);
}

void Free(void* p) {
    if (!p) return;
    Header* h = HeaderOf(p);
    if (h->sizeClass == kLarge) {
        std::free(h);
        return;
    }
    const std::lock_guard<std::mutex> hold(g_lock);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = g_free[size_t(h->sizeClass)];
    g_free[size_t(h->sizeClass)] = b;
}

int Size(void* p) { return p ? int(HeaderOf(p)->size) : 0; }

void* Realloc(void* p, int n) {
    if (!p) return Malloc(n);
    const size_t have = HeaderOf(p)->size;
    // A large block moves once at most half of it would be used: 200000 bytes stay for 150000 but
    // move for 100000.
    if (n > 0 && size_t(n) <= have && (HeaderOf(p)->sizeClass != kLarge || size_t(n) * 2 > have)) return p;
    void* q = Malloc(n);
    if (!q) return nullptr;  // SQLite keeps the old block on failure
    std::memcpy(q, p, std::min(have, size_t(n)));
    Free(p);
    return q;
}

int Roundup(int n) {
    if (n <= 0) return int(kSmallest);
    const int c = ClassOf(size_t(n));
    // Large sizes round up to a multiple of 16: 70001 becomes 70016.
    return c == kLarge ? (n + 15) / 16 * 16 : int(ClassSize(c));
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool SqliteMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        static const sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
        // Without SQLite's statistics, which would take a mutex of its own and ask every
        // block's size around each call (nothing here reads sqlite3_memory_used).
        g_installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK &&
                      sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
        if (!g_installed)
            Log::Error("Settings store: SQLite was in use before its allocator could be set; it keeps the system heap");
    });
    return g_installed;
}

uint64_t SqliteMemory::SystemAllocations() { return g_system.load(std::memory_order_relaxed); }

}  // namespace engine
