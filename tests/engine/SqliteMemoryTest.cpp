#include "engine/store/SqliteMemory.h"

#include "tests/engine/StoreTestSupport.h"

namespace engine {
namespace {

using namespace storetest;

class SqliteMemoryTest : public SettingsStoreTest {};

// Writes as busy frames make them (coin and diamond counts as strings, counters as
// numbers), with the WAL folded in between frames as the app does: once the first
// frames have run, SQLite takes nothing more from the system heap, and what was written
// reads back after the store is closed and opened again.
TEST_F(SqliteMemoryTest, RepeatedWritesReuseSqlitesBlocksAndKeepTheirValues) {
    auto store = SettingsStore::Open(save_.string());
    // Opening the store installs the allocator (it cannot once SQLite is in use: ctest runs
    // each test in a process of its own).
    ASSERT_TRUE(SqliteMemory::Install());
    const auto write = [&](int i) {
        store->SetString("count_coin", std::to_string(100000000000LL + i * 7919LL));
        store->SetInt("achieve_hit", i);
        store->SetString("count_dia", std::to_string(100000 + i * 31));
        store->Idle();
    };
    for (int i = 0; i < 400; ++i) write(i);  // past the first checkpoint, which has a buffer of its own
    ASSERT_GT(store->checkpoints(), 0);
    const uint64_t warm = SqliteMemory::SystemAllocations();
    for (int i = 400; i < 2200; ++i) write(i);
    EXPECT_GT(store->checkpoints(), 3);
    EXPECT_EQ(SqliteMemory::SystemAllocations(), warm);

    store.reset();
    store = SettingsStore::Open(save_.string());
    EXPECT_EQ(store->GetString("count_coin"), std::to_string(100000000000LL + 2199 * 7919LL));
    EXPECT_EQ(store->GetInt("achieve_hit"), 2199);
    EXPECT_EQ(store->GetString("count_dia"), std::to_string(100000 + 2199 * 31));
}

}  // namespace
}  // namespace engine
