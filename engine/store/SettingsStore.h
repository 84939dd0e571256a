// The game's save: a key-value store of 32-bit signed integers and strings, kept in one
// SQLite file (WAL journal, one table `prefs`).
//
// Contract:
// - A key never written reads 0 as an integer and "" as a string. A key holds one kind at a
//   time: writing the other kind replaces it, and reading it as the other kind gives 0 / "".
// - Every Set outside a Transaction is committed before it returns, so a killed process
//   loses nothing it had written. Inside a Transaction the writes wait and are committed
//   together when the outermost Transaction ends: an operation that writes several keys
//   (a purchase: coins and level) lands whole or not at all.
// - synchronous=NORMAL: in WAL mode that survives a crash or kill of the process; only a
//   power cut or OS crash can lose the last commits, and the file stays consistent even then.
//   FULL would add an fsync to every write, and coins change often enough for that to stall
//   frames. SQLite never checkpoints by itself: the WAL is folded into the file by Idle(),
//   which the app calls between frames, so no write stalls the game step for an fsync; Sync()
//   bounds what a power cut can take (see there). A write the disk refuses folds the WAL and
//   cuts it to nothing before it is tried again, so a full disk never blocks later writes.
// - The connection holds SQLite's lock in exclusive mode for the store's lifetime (no shared
//   memory file, fewer system calls per write); other programs cannot read the save while the
//   game runs. A second copy of the game is told apart by the advisory lock (SaveLock).
// - There is no delete: the game never removes a key.
// - Reads are served from memory, loaded at Open and updated by every Set. A write the disk
//   refuses (disk full, I/O error) is logged, the value stays in memory and the key waits;
//   every waiting key is written in one transaction at the next attempt that succeeds, and
//   attempts come at most every 10 s (at a Set or at Idle).
// - Only damage moves a save aside: SQLite's corrupt and not-a-database answers, a failed
//   integrity check, or a schema not exactly ours (SaveSchema: a save is data, never code).
//   It goes to "<path>.broken-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ... appended if taken)
//   with its -wal, -shm and -journal files; the rows of a plain prefs table in a foreign
//   schema are copied into a clean save; otherwise, with backups on, the newest usable backup
//   takes its place, else a fresh store. Nothing is ever
//   deleted. A save locked by another program is waited for 2 s; an I/O error, a full disk
//   or a read-only folder never move anything (see OpenReport::Problem).
// - "" or ":memory:" is a store that lives in memory only (tests, /dev/null).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SaveBackups;
class SaveLock;

class SettingsStore {
public:
    enum class Kind { Int, String };

    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int32_t intValue = 0;     // when kind == Int
        std::string stringValue;  // when kind == String
        bool dirty = false;       // changed in memory, not yet in the file
    };

    // What Open found, for the app to tell the player.
    enum class Problem {
        None,
        Damaged,     // moved aside (movedAsidePath); restoredFrom names the backup used, if any
        InUse,       // another program held the save past the wait: played in memory; its
                     // values are read when that is possible
        SecondCopy,  // another copy of the game has this save: the app says so and exits
        Unwritable,  // I/O error or full disk while setting up: the save stays, writes are retried
        Unreadable,  // an I/O error kept the save from being read: left as it is, played in memory
        ReadOnly,    // the save can be read but not written: played in memory
        NoFile,      // no save file can live at the path (a folder, a device, a bad name)
        Missing,     // no save or an empty one beside backups: restoredFrom names the backup
                     // restored, empty when none could be used (they are kept, out of rotation)
        Older,       // the save recorded an older backup than the newest usable one: kept
                     // aside (movedAsidePath), restoredFrom took its place
    };
    // What is wrong with the file, where the notice must name it.
    enum class Cause {
        None,
        PathTooLong,        // longer than SQLite takes (NoFile)
        CompanionNotAFile,  // a -wal, -shm or -journal beside the save that is a folder, a device... (NoFile)
        NoPermission,       // the file is there but this user may not read it (Unreadable)
        HardLinks,          // the file has other names (NoFile)
    };
    struct OpenReport {
        Problem problem = Problem::None;
        Cause cause = Cause::None;
        std::string movedAsidePath;  // where a damaged save went; empty when none was moved
        std::string restoredFrom;    // the backup restored in its place; empty when none
        int rescuedRows = 0;         // values of a save with SQL of its own copied into a clean one
        std::string reason;          // what was wrong, in words; empty when all went well
        bool persistent = true;      // false: changes stay in memory and are lost at exit
    };

    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    struct Options {
        WallClock clock;         // names moved-aside files and backups; the system's by default
        SteadyClock retryClock;  // paces the retries of refused writes; the system's by default
        bool backups = false;    // rotating backups (SaveBackups) at Open, on Backup() and at close
        int busyWaitMs = 2000;   // how long a lock held by another program is waited for
    };

    // Never returns null: when no file can be used, the store lives in memory and the report
    // says so. Open logs what it did (Log::Info / Log::Error).
    static std::unique_ptr<SettingsStore> Open(const std::string& path, OpenReport* report, const Options& options);
    static std::unique_ptr<SettingsStore> Open(const std::string& path, OpenReport* report = nullptr,
                                               const WallClock& clock = {});

    // Writes made while one lives are committed together when the outermost one ends.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store) : store_(store) { ++store_.depth_; }
        ~Transaction() {
            if (--store_.depth_ == 0) store_.Commit(false);
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsStore& store_;
    };

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    // GetString without the copy, for readers of every frame; the view holds until the next
    // Set of that key.
    std::string_view PeekString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);

    // Every key with its kind and value, sorted by key (the test driver's dump).
    std::vector<Entry> All() const;
    bool empty() const { return entries_.empty(); }

    // Work for a moment the frame has time to spare (after it is shown, never inside the game
    // step): retries refused writes when due and folds a grown WAL into the file.
    void Idle();
    // Makes every write so far durable: a waiting write is tried at once and the WAL is folded
    // into the file with its fsyncs. The app calls it when the game pauses or goes to the
    // background; Idle() does so once 30 s have passed since a write was last made durable;
    // every backup and the close do too. Under "every unsynced write lost" no power cut takes
    // more than those 30 s.
    void Sync();
    // A rotating backup now (the app calls it every ten minutes of play); "" when there is
    // no file or backups are off.
    std::string Backup();
    // A backup outside the rotation, kept for the player ("<path>.before-reset-<stamp>");
    // "" when there is no file to copy.
    std::string KeepCopy(const std::string& word);

    // True while writes are refused and keys wait; the count of failed attempts so far.
    bool writeFailing() const { return failing_; }
    int failedWrites() const { return failedWrites_; }
    size_t waitingKeys() const { return pending_.size(); }
    // Called with the logged line at each failed attempt (the run mode prints it on stderr).
    void OnWriteProblem(std::function<void(const std::string&)> listener) { onWriteProblem_ = std::move(listener); }
    int checkpoints() const { return checkpoints_; }
    // Called after each commit with the entries it wrote (the kill test's record of what is
    // in the file for sure).
    void OnCommit(std::function<void(const std::vector<Entry*>&)> listener) { onCommit_ = std::move(listener); }

    // The file behind the store; ":memory:" when it lives in memory only.
    const std::string& path() const { return path_; }

private:
    SettingsStore(sqlite3* db, std::string path, const Options& options);

    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void LoadAll(sqlite3* db);
    Entry& Slot(const std::string& key);
    void Changed(Entry& e);
    void Commit(bool force);
    int WritePending(std::string* error);
    int Upsert(const Entry& e);
    bool Checkpoint(int mode);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;  // prepared once, reused by every Set
    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Entry*> pending_;  // changed entries not yet in the file (map nodes stay put)
    std::unique_ptr<SaveLock> lock_;
    std::unique_ptr<SaveBackups> backups_;
    WallClock wallClock_;
    SteadyClock retryClock_;
    std::function<void(const std::string&)> onWriteProblem_;
    std::function<void(const std::vector<Entry*>&)> onCommit_;
    std::chrono::steady_clock::time_point lastFailure_{};
    std::chrono::steady_clock::time_point lastSync_{};
    bool unsynced_ = false;   // commits since the last checkpoint
    int depth_ = 0;           // open Transactions
    bool tableReady_ = true;  // false until a save made on a full disk has its table
    bool failing_ = false;
    bool changedSinceBackup_ = false;
    int failedWrites_ = 0;
    int walFrames_ = 0;
    int checkpoints_ = 0;
};

}  // namespace engine
