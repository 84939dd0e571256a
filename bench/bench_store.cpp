// Cost of one save write, the game's most frequent store operation (coins change on every
// hit), beside the same write with synchronous=FULL; and the checkpoints that land inside a
// write, which is inside a game frame.
//
// Designs compared, each writing "count_coin" the way the store does (one upsert, committed):
//   Store       - the game's SettingsStore on a file, with its idle-time checkpoints
//   Full        - the same upsert with synchronous=FULL, WAL (the yardstick)
//   Normal      - normal locking, synchronous=NORMAL, SQLite's own checkpoint every 1000 frames
//                 (the store's design before it was made stall-free)
//   Threaded    - normal locking, autocheckpoint off, a thread checkpointing on its own
//                 connection (the other stall-free design)
// "ckpt_in_writes" counts checkpoints run inside a write (each with its fsyncs: a frame stall),
// with their mean and worst time; "stalls" counts writes slower than 1 ms for any reason (on a
// shared machine also preemption and other programs' disk traffic: 4 ms is one scheduler tick).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES('count_coin', 'string', ?1) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

std::string FreshPath(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("barrage-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / (name + ".db");
    for (const char* s : {"", "-wal", "-shm", ".lock"}) fs::remove(path.string() + s);
    return path.string();
}

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A table of the game's size: about 100 keys.
void Fill(sqlite3* db) {
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    Exec(db, "BEGIN");
    for (int i = 0; i < 100; ++i)
        Exec(db, ("INSERT OR REPLACE INTO prefs VALUES('key" + std::to_string(i) + "', 'int', 1)").c_str());
    Exec(db, "COMMIT");
}

// Times each write; a write over 1 ms counts as a stall.
struct WriteTimer {
    void Add(Clock::duration d) {
        const double us = std::chrono::duration<double, std::micro>(d).count();
        if (us > 1000) {
            ++stalls;
            stallUs += us;
        }
        worstUs = std::max(worstUs, us);
    }
    void Report(benchmark::State& state) const {
        state.counters["stalls"] = double(stalls);
        state.counters["stall_mean_us"] = stalls ? stallUs / stalls : 0;
        state.counters["worst_us"] = worstUs;
    }
    long stalls = 0;
    double stallUs = 0;
    double worstUs = 0;
};

// SQLite's automatic checkpoint (what wal_autocheckpoint=1000 installs), timed and counted.
struct AutoCheckpoint {
    static int Hook(void* self, sqlite3* db, const char*, int frames) {
        auto* me = static_cast<AutoCheckpoint*>(self);
        if (frames < 1000) return SQLITE_OK;
        const auto start = Clock::now();
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++me->count;
        me->totalMs += ms;
        me->worstMs = std::max(me->worstMs, ms);
        return SQLITE_OK;
    }
    void Report(benchmark::State& state) const {
        state.counters["ckpt_in_writes"] = double(count);
        state.counters["ckpt_ms_mean"] = count ? totalMs / count : 0;
        state.counters["ckpt_ms_worst"] = worstMs;
    }
    long count = 0;
    double totalMs = 0;
    double worstMs = 0;
};

void RawWrites(benchmark::State& state, sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kUpsert, -1, &stmt, nullptr);
    WriteTimer timer;
    long n = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(++n);
        const auto start = Clock::now();
        sqlite3_bind_text(stmt, 1, value.data(), int(value.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        timer.Add(Clock::now() - start);
    }
    timer.Report(state);
    sqlite3_finalize(stmt);
}

sqlite3* RawOpen(const std::string& name, const char* pragmas) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshPath(name).c_str(), &db);
    Exec(db, pragmas);
    Fill(db);
    return db;
}

void BM_WriteFull(benchmark::State& state) {
    sqlite3* db = RawOpen("full", "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    RawWrites(state, db);
    sqlite3_close(db);
}
BENCHMARK(BM_WriteFull)->Iterations(3000);

void BM_WriteNormal(benchmark::State& state) {
    sqlite3* db = RawOpen("normal", "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    AutoCheckpoint checkpoints;
    sqlite3_wal_hook(db, &AutoCheckpoint::Hook, &checkpoints);
    RawWrites(state, db);
    checkpoints.Report(state);
    sqlite3_close(db);
}
BENCHMARK(BM_WriteNormal)->Iterations(20000);

void BM_WriteThreaded(benchmark::State& state) {
    const std::string path = FreshPath("threaded");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    Exec(db, "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0");
    Fill(db);
    std::atomic<bool> stop{false};
    std::thread checkpointer([&] {
        sqlite3* own = nullptr;
        sqlite3_open(path.c_str(), &own);
        while (!stop) {
            sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        sqlite3_close(own);
    });
    RawWrites(state, db);
    stop = true;
    checkpointer.join();
    sqlite3_close(db);
}
BENCHMARK(BM_WriteThreaded)->Iterations(20000);

// The game's store; Idle() stands for the moment after a frame is shown, once every 2 writes
// (about two coin writes a frame).
void BM_WriteStore(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    auto store = engine::SettingsStore::Open(FreshPath("store"));
    for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), 1);
    WriteTimer timer;
    long n = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(++n);
        const auto start = Clock::now();
        store->SetString("count_coin", value);
        timer.Add(Clock::now() - start);
        state.PauseTiming();
        if (n % 2 == 0) store->Idle();
        state.ResumeTiming();
    }
    timer.Report(state);
    state.counters["ckpt_in_writes"] = 0;  // the store's WAL hook never checkpoints
    state.counters["ckpt_idle"] = store->checkpoints();
}
BENCHMARK(BM_WriteStore)->Iterations(20000);

}  // namespace
