// The game's save: a key-value store of 32-bit signed integers and strings, kept in one
// SQLite file (WAL journal, one table `prefs`).
//
// Contract:
// - A key never written reads 0 as an integer and "" as a string. A key holds one kind at a
//   time: writing the other kind replaces it, and reading it as the other kind gives 0 / "".
// - Every Set is committed before it returns (autocommit), so a killed process loses nothing
//   it had written. synchronous=NORMAL: in WAL mode that survives a crash or kill of the
//   process; only a power cut or OS crash can lose the last commits, and the file stays
//   consistent even then. FULL would add an fsync to every write, and coins change often
//   enough for that to stall frames.
// - There is no delete: the game never removes a key.
// - Reads are served from memory, loaded at Open and updated by every Set. A write the disk
//   refuses (disk full, read-only file, locked by another program) is logged and the value
//   is still kept in memory, so the rest of the session sees what the game wrote; it is lost
//   at exit. One store per file per process: changes made to the file by anyone else while
//   it is open are not seen.
// - A save that cannot be opened, is not a database, fails its quick check or has the wrong
//   schema is renamed aside to "<path>.broken-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ...
//   appended if that name is taken), with its -wal, -shm and -journal files, and a fresh
//   store takes its place. Nothing is ever deleted. When no file can be used at all (the path
//   is a folder, the folder refuses files, the broken file cannot be moved) the store lives
//   in memory and OpenReport::persistent is false.
// - A write waits up to half a second for a lock held by another program before it gives up.
// - "" or ":memory:" is a store that lives in memory only (tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    enum class Kind { Int, String };

    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int32_t intValue = 0;     // when kind == Int
        std::string stringValue;  // when kind == String
    };

    // What Open found and did, for the app to show the player.
    struct OpenReport {
        std::string movedAsidePath;  // where a broken save went; empty when none was moved
        std::string reason;          // what was wrong, in words; empty when all went well
        bool persistent = true;      // false: changes stay in memory and are lost at exit
    };

    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Never returns null: when no file can be used at all, the store lives in memory and the
    // report says so. Open logs what it did (Log::Info / Log::Error). The clock names a
    // moved-aside file; the system clock by default.
    static std::unique_ptr<SettingsStore> Open(const std::string& path, OpenReport* report = nullptr,
                                               const WallClock& clock = {});

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);

    // Every key with its kind and value, sorted by key (the test driver's dump).
    std::vector<Entry> All() const;

    // The file behind the store; ":memory:" when it lives in memory only.
    const std::string& path() const { return path_; }

private:
    SettingsStore(sqlite3* db, std::string path);

    void LoadAll();
    void Write(const Entry& entry);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;  // prepared once, reused by every Set
    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
