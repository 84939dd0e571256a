#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SaveFiles.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SaveSchema.h"
#include "engine/store/SqliteMemory.h"
#include "engine/store/SqliteQuery.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Problem = SettingsStore::Problem;

constexpr const char* kMemoryPath = ":memory:";

// A reader beside another program's writer waits only briefly: the open already waited.
constexpr int kReaderWaitMs = 200;
// Refused writes are tried again at most this often.
constexpr auto kRetryGap = std::chrono::seconds(10);
// Idle() folds the WAL into the file once it holds this many pages (about 210 KB), and at the
// latest 30 s after the first commit it has not yet made durable. A small WAL needs no new room
// on the disk once it has its size: play goes on saving with little space left.
constexpr int kCheckpointFrames = 200;
constexpr auto kSyncGap = std::chrono::seconds(30);
// A WAL grown past this (a failed write, a big transaction) is cut back when it starts over.
constexpr const char* kWalLimit = "PRAGMA journal_size_limit=262144";
// Small pages: a write of one key appends one page to the WAL.
constexpr const char* kPageSize = "PRAGMA page_size=1024";

constexpr const char* kCreateTableIfMissing =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','string')), value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

const char* KindName(SettingsStore::Kind kind) { return kind == SettingsStore::Kind::Int ? "int" : "string"; }

// What an SQLite answer says about the save. Only damage ever moves a file.
enum class Verdict { Ok, Damaged, Busy, ReadOnly, Failed };

Verdict Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return Verdict::Ok;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Verdict::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Verdict::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return Verdict::ReadOnly;
        default: return Verdict::Failed;  // I/O errors, a full disk, no memory
    }
}

struct Check {
    Verdict verdict = Verdict::Ok;
    std::string reason;  // empty when Ok
};

Check Fail(const std::string& what, int code, sqlite3* db) {
    return {Classify(code), what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

// Closes a connection to a save without letting SQLite fold its WAL into the file, so what
// is moved aside or left alone is byte for byte what was there.
void CloseUntouched(sqlite3* db) {
    if (!db) return;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

Check CheckIntegrity(sqlite3* db) {
    SqliteQuery q(db, "PRAGMA quick_check(1)");
    if (!q.Next()) return Fail("cannot be read", q.code(), db);
    const std::string verdict = q.Text(0);
    if (verdict == "ok") return {};
    // The first problem, without the "*** in database main ***" line above it.
    return {Verdict::Damaged, "fails its integrity check: " + verdict.substr(verdict.find_last_of('\n') + 1)};
}

// A database with no tables at all (a new or zero-byte file) gets our table; one whose schema
// is not exactly ours is not a save of ours (its prefs rows go to *rescued when they can be
// read as data). *tableReady stays false when the table could not be made for now (a full disk).
Check CheckSchema(sqlite3* db, bool* tableReady, std::vector<SaveSchema::Row>* rescued) {
    int code = SQLITE_OK;
    const std::string foreign = SaveSchema::Foreign(db, &code);
    if (code != SQLITE_OK) return Fail("cannot be read", code, db);
    if (!foreign.empty()) {
        if (rescued) SaveSchema::ReadRows(db, rescued);
        return {Verdict::Damaged, "has the wrong schema: " + foreign};
    }
    if (!SaveSchema::Empty(db)) return {};
    if (sqlite3_db_readonly(db, "main") == 1) return {Verdict::ReadOnly, "is read-only"};
    const int rc = SqliteQuery::Run(db, SaveSchema::kCreateTable);
    if (rc == SQLITE_OK) return {};
    Check made = Fail("cannot be written", rc, db);
    if (made.verdict == Verdict::Failed) *tableReady = false;  // tried again with the first write
    return made;
}

// Opens and checks the save at path. On Ok (and on Failed with *tableReady false: a new save
// on a full disk) *db is the connection; otherwise it is closed and null. The schema is looked
// at before the pages: a foreign CHECK could fail the integrity check of rows worth keeping.
Check OpenChecked(const std::string& path, int busyWaitMs, sqlite3** db, bool* tableReady,
                  std::vector<SaveSchema::Row>* rescued = nullptr) {
    *tableReady = true;
    int rc = SaveSchema::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
    Check check;
    if (rc != SQLITE_OK) {
        check = Fail("cannot be opened", rc, *db);
    } else {
        // Before the first read: a lock held by another program is waited for, and the
        // connection takes its lock in exclusive mode from the first access on.
        sqlite3_busy_timeout(*db, busyWaitMs);
        SqliteQuery::Run(*db, "PRAGMA locking_mode=EXCLUSIVE");
        SqliteQuery::Run(*db, kPageSize);  // only a new, empty file takes it; before any read
        check = CheckSchema(*db, tableReady, rescued);
        if (check.verdict == Verdict::Ok && *tableReady) check = CheckIntegrity(*db);
        if (check.verdict == Verdict::Ok && sqlite3_db_readonly(*db, "main") == 1)
            check = {Verdict::ReadOnly, "is read-only"};
    }
    if (check.verdict != Verdict::Ok && *tableReady) {
        CloseUntouched(*db);
        *db = nullptr;
    }
    return check;
}

// A read-only connection to a save that cannot be written (a read-only folder) or is held by
// another program, to play its values in memory; null when it cannot be read. "immutable"
// reads a WAL save whose folder does not allow the shared-memory file: only offered when no
// other program may be writing.
sqlite3* OpenReader(const std::string& path, bool allowImmutable) {
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        if (!allowImmutable && query[7] == '&') break;
        sqlite3* db = nullptr;
        if (SaveSchema::Open(SaveFiles::Uri(path, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kReaderWaitMs);
            int code = SQLITE_OK;
            if (SaveSchema::Foreign(db, &code).empty() && !SaveSchema::Empty(db) &&
                CheckIntegrity(db).verdict == Verdict::Ok)
                return db;
        }
        CloseUntouched(db);
    }
    return nullptr;
}

// Renames the save, then its sidecars; report.movedAsidePath is set once the save itself has
// moved. A sidecar left behind would be read as part of the fresh store (SQLite replays a
// -wal it finds), so any failure makes the path unusable.
bool MoveAside(const std::string& path, const std::string& target, SettingsStore::OpenReport& report,
               std::string* problem) {
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        *problem = "cannot be moved aside: " + ec.message();
        return false;
    }
    report.movedAsidePath = target;
    for (const char* sidecar : SaveFiles::kCompanions) {
        const std::string from = path + sidecar;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + sidecar, ec);
        if (ec) {
            *problem = "cannot move " + from + " aside: " + ec.message();
            return false;
        }
    }
    SaveFiles::SyncFolderOf(path);
    return true;
}

// No save yet, or an empty file (what a crash after an unsynced create leaves) with no WAL
// that could hold its pages.
bool Blank(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec && size > 0) return false;
    if (ec && fs::exists(fs::symlink_status(path, ec))) return false;  // there, but not a file we can size
    const auto wal = fs::file_size(path + "-wal", ec);
    return ec || wal == 0;
}

// Why no save can live at path, when none can: the path too long for SQLite (it takes at most
// 511 bytes, and the files beside the save add up to 40), a folder, a device, a pipe or a
// socket there or at one of SQLite's companion files (never renamed or written), a file this
// user may not read. Otherwise the folder is made and the answer is empty.
struct Refusal {
    Problem problem = Problem::None;
    SettingsStore::Cause cause = SettingsStore::Cause::None;
    std::string reason;
};

constexpr size_t kLongestPath = 511 - 40;

Refusal PrepareLocation(const std::string& path) {
    using Cause = SettingsStore::Cause;
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    if (full.string().size() > kLongestPath || full.filename().string().size() > 255 - 40)
        return {Problem::NoFile, Cause::PathTooLong,
                "has a path too long (" + std::to_string(full.string().size()) + " characters; at most " +
                    std::to_string(kLongestPath) + ", and 215 for one name)"};
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return {Problem::NoFile, Cause::None, "is a directory"};
    if (fs::exists(status) && !fs::is_regular_file(status))
        return {Problem::NoFile, Cause::None, "is not a regular file"};
    for (const char* companion : SaveFiles::kCompanions) {
        const fs::file_status beside = fs::status(path + companion, ec);
        if (fs::exists(beside) && !fs::is_regular_file(beside))
            return {Problem::NoFile, Cause::CompanionNotAFile,
                    "has " + fs::path(path + companion).filename().string() + " beside it, which is not a file"};
    }
    if (fs::exists(status) && access(path.c_str(), R_OK) != 0)
        return {Problem::Unreadable, Cause::NoPermission, std::string("cannot be read: ") + std::strerror(errno)};
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return {};
    fs::create_directories(parent, ec);
    if (ec) return {Problem::NoFile, Cause::None, "cannot create its folder: " + ec.message()};
    return {};
}

// A save with other names (hard links) is refused: SQLite keeps a WAL per name, and a WAL left
// under one name would be replayed over newer progress made under another.
Refusal CheckLinks(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || st.st_nlink <= 1) return {};
    return {Problem::NoFile, SettingsStore::Cause::HardLinks,
            "has " + std::to_string(st.st_nlink) +
                " names (hard links); a journal left under another name could undo newer progress"};
}

// Settings that are not stored in the file are set on every connection; a failure here
// costs durability or speed, not data, so it is logged and the store goes on.
void Configure(sqlite3* db, const std::string& path) {
    SqliteQuery wal(db, "PRAGMA journal_mode=WAL");
    if (!wal.Next() || wal.Text(0) != "wal")
        Log::Error("Settings store: " + path + ": cannot switch to WAL: " + wal.error());
    for (const char* pragma : {"PRAGMA synchronous=NORMAL", kWalLimit}) {
        if (SqliteQuery::Run(db, pragma) != SQLITE_OK)
            Log::Error("Settings store: " + path + ": " + pragma + " failed: " + sqlite3_errmsg(db));
    }
}

// Whether this process may write the file and make files beside it.
bool Writable(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return access(path.c_str(), W_OK) == 0 && access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
}

// What OpenSaveFile found: a connection to write through, or one to read the values from.
struct Opening {
    sqlite3* db = nullptr;      // configured, the store's own
    sqlite3* reader = nullptr;  // read the values, then closed; the store lives in memory
    bool tableReady = true;
};

// A save that records an older backup than the newest usable one beside it lost writes the
// backup still has (a power cut took its last unsynced commits): it is kept aside as
// "<save>.before-restore-<stamp>" and the backup takes its place.
Check RestoreIfOlder(const std::string& path, const SettingsStore::Options& options, const SaveBackups& backups,
                     SettingsStore::OpenReport& report, Opening& o, Check opened) {
    const std::string newest = backups.NewestUsable();
    // Backups of the older form carry no number: they never count as newer than a save.
    const int64_t sequence = newest.empty() ? 0 : SaveBackups::Sequence(newest);
    if (sequence == 0 || sequence <= SaveBackups::Recorded(o.db)) return opened;
    CloseUntouched(o.db);
    o.db = nullptr;
    const std::string kept = SaveFiles::FreeName(path + ".before-restore-" + SaveBackups::Stamp(options.clock()));
    std::string problem;
    if (!MoveAside(path, kept, report, &problem)) {
        report.movedAsidePath.clear();
        Log::Error("Settings store: " + path + " is older than " + newest + " but " + problem + "; played as it is");
    } else if (!SaveFiles::Copy(newest, path, &problem)) {
        SettingsStore::OpenReport back;
        MoveAside(kept, path, back, &problem);
        report.movedAsidePath.clear();
        Log::Error("Settings store: " + path + " is older than " + newest + " but the copy failed; played as it is");
    } else {
        report.problem = Problem::Older;
        report.reason = "is older than its newest backup";
        report.restoredFrom = newest;
        Log::Error("Settings store: " + path + " is older than its newest backup; kept as " + kept +
                   ", restored from " + newest);
    }
    return OpenChecked(path, options.busyWaitMs, &o.db, &o.tableReady);
}

Opening OpenSaveFile(const std::string& path, const SettingsStore::Options& options,
                     SettingsStore::OpenReport& report) {
    Opening o;
    const SaveBackups backups(path, options.clock);
    if (options.backups && Blank(path) && !backups.List().empty()) {
        report.problem = Problem::Missing;
        report.reason = "was missing or empty";
        report.restoredFrom = backups.RestoreNewest(path);
        Log::Error("Settings store: " + path + " was missing or empty beside its backups; " +
                   (report.restoredFrom.empty() ? "none of them can be used" : "restored from " + report.restoredFrom));
    }
    std::vector<SaveSchema::Row> rescued;
    Check check = OpenChecked(path, options.busyWaitMs, &o.db, &o.tableReady, &rescued);
    if (check.verdict == Verdict::Ok && options.backups && report.problem == Problem::None)
        check = RestoreIfOlder(path, options, backups, report, o, check);
    if (check.verdict == Verdict::Damaged) {
        report.problem = Problem::Damaged;
        report.reason = check.reason;
        const std::string target = SaveFiles::FreeName(path + ".broken-" + SaveBackups::Stamp(options.clock()));
        std::string problem;
        if (!MoveAside(path, target, report, &problem)) {
            report.reason += "; " + problem;
            report.persistent = false;
            return o;
        }
        Log::Error("Settings store: " + path + " " + report.reason + "; moved aside to " + target);
        // A save with SQL of its own still holds the player's values: they go into a clean
        // file. Only a save with nothing to read is replaced by a backup.
        if (options.backups && rescued.empty())
            report.restoredFrom = SaveBackups(path, options.clock).RestoreNewest(path);
        if (!report.restoredFrom.empty())
            Log::Info("Settings store: " + path + ": restored from " + report.restoredFrom);
        check = OpenChecked(path, options.busyWaitMs, &o.db, &o.tableReady);
        if (check.verdict != Verdict::Ok) report.reason += "; the fresh save " + check.reason;
        if (check.verdict == Verdict::Ok && !rescued.empty()) {
            report.rescuedRows = SaveSchema::WriteRows(o.db, rescued);
            Log::Info("Settings store: " + path + ": " + std::to_string(report.rescuedRows) +
                      " values copied from the file moved aside into a clean save");
        }
    } else if (check.verdict != Verdict::Ok) {
        report.reason = check.reason;
    }
    switch (check.verdict) {
        case Verdict::Ok: break;
        case Verdict::Damaged: report.persistent = false; break;
        case Verdict::Busy:
            report.problem = Problem::InUse;
            report.reason = "is locked by another program";
            report.persistent = false;
            o.reader = OpenReader(path, false);
            break;
        case Verdict::ReadOnly:
            report.problem = Problem::ReadOnly;
            report.persistent = false;
            o.reader = OpenReader(path, true);
            break;
        case Verdict::Failed:
            report.problem = o.db ? Problem::Unwritable : Problem::Unreadable;
            report.persistent = o.db != nullptr;
            // A WAL save in a folder that refuses its -wal file fails to read as an I/O error.
            if (!o.db && !Writable(path)) {
                report.problem = Problem::ReadOnly;
                o.reader = OpenReader(path, true);
            }
            break;
    }
    if (o.db) Configure(o.db, path);
    return o;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, OpenReport* report,
                                                   const WallClock& clock) {
    Options options;
    options.clock = clock;
    return Open(path, report, options);
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, OpenReport* report, const Options& given) {
    SqliteMemory::Install();
    OpenReport local;
    OpenReport& r = report ? *report : local;
    r = OpenReport{};
    Options options = given;
    if (!options.clock) options.clock = [] { return std::chrono::system_clock::now(); };
    if (!options.retryClock) options.retryClock = [] { return std::chrono::steady_clock::now(); };
    auto memory = [&] { return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr, kMemoryPath, options)); };
    if (path.empty() || path == kMemoryPath) return memory();

    auto failed = [&](Problem problem, const std::string& reason) {
        r.problem = problem;
        r.reason = reason;
        r.persistent = false;
        Log::Error("Settings store: " + path + " " + reason + "; changes will not be saved");
        return memory();
    };
    if (const Refusal refused = PrepareLocation(path); refused.problem != Problem::None) {
        r.cause = refused.cause;
        return failed(refused.problem, refused.reason);
    }
    SaveLock::Result held;
    std::string lockError;
    auto lock = SaveLock::Take(path, &held, &lockError);
    if (held == SaveLock::Result::TakenByOther)
        return failed(Problem::SecondCopy, "is in use by another copy of the game");
    if (held == SaveLock::Result::Unavailable) Log::Info("Settings store: no lock file: " + lockError);
    if (const Refusal refused = CheckLinks(path); refused.problem != Problem::None) {
        r.cause = refused.cause;
        return failed(refused.problem, refused.reason);
    }

    std::error_code ec;
    if (!fs::exists(path, ec) && ec) return failed(Problem::NoFile, "cannot be looked up: " + ec.message());
    const Opening o = OpenSaveFile(path, options, r);
    std::unique_ptr<SettingsStore> store(new SettingsStore(o.db, o.db ? path : kMemoryPath, options));
    store->tableReady_ = o.tableReady;
    if (o.tableReady) store->LoadAll(o.db ? o.db : o.reader);
    CloseUntouched(o.reader);
    store->lock_ = std::move(lock);
    if (r.persistent && r.problem == Problem::None)
        Log::Info("Settings store: " + path);
    else if (r.problem == Problem::Unwritable)
        Log::Error("Settings store: " + path + " " + r.reason + "; writes will be tried again");
    else if (!r.persistent)
        Log::Error("Settings store: " + path + " " + r.reason + "; changes will not be saved");
    if (o.db && options.backups) {
        store->backups_ = std::make_unique<SaveBackups>(path, options.clock);
        // A new game beside older backups must never rotate them away.
        if (store->empty() && !store->backups_->List().empty()) store->backups_->Retire();
        if (!store->empty()) store->Backup();
    }
    return store;
}

SettingsStore::SettingsStore(sqlite3* db, std::string path, const Options& options)
    : db_(db), path_(std::move(path)), wallClock_(options.clock), retryClock_(options.retryClock) {
    pending_.reserve(64);
    lastSync_ = retryClock_();
    if (!db_) return;
    // Our own hook replaces SQLite's automatic checkpoint: commits only note the WAL's size.
    sqlite3_wal_hook(db_, &SettingsStore::OnWalCommit, this);
    // Without a table yet (a new save on a full disk) Upsert prepares it once the table exists.
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
    }
}

SettingsStore::~SettingsStore() {
    Commit(true);
    if (changedSinceBackup_ && !failing_) Backup();
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

int SettingsStore::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
    static_cast<SettingsStore*>(self)->walFrames_ = frames;
    return SQLITE_OK;
}

// A row whose value does not fit its kind is kept on disk as it is and reads as 0 / "" until
// the game writes the key again.
void SettingsStore::LoadAll(sqlite3* db) {
    if (!db) return;
    SqliteQuery q(db, kSelectAll);
    while (q.Next()) {
        Entry e{q.Text(0), Kind::Int, 0, {}};
        const std::string kind = q.Text(1);
        if (kind == "string") {
            e.kind = Kind::String;
            e.stringValue = q.Text(2);
        } else if (kind != "int") {
            Log::Error("Settings store: " + path_ + ": key \"" + e.key + "\" has unknown kind \"" + kind +
                       "\"; ignored");
            continue;
        } else if (q.Type(2) == SQLITE_INTEGER && q.Int64(2) >= std::numeric_limits<int32_t>::min() &&
                   q.Int64(2) <= std::numeric_limits<int32_t>::max()) {
            e.intValue = static_cast<int32_t>(q.Int64(2));
        } else {
            Log::Error("Settings store: " + path_ + ": key \"" + e.key + "\" holds \"" + q.Text(2) +
                       "\", not a 32-bit integer; it reads 0");
        }
        entries_[e.key] = std::move(e);
    }
    if (q.failed()) Log::Error("Settings store: " + path_ + ": cannot read the save: " + q.error());
}

int32_t SettingsStore::GetInt(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind == Kind::Int ? it->second.intValue : 0;
}

std::string SettingsStore::GetString(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind == Kind::String ? it->second.stringValue : std::string();
}

std::string_view SettingsStore::PeekString(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind == Kind::String ? std::string_view(it->second.stringValue)
                                                                   : std::string_view();
}

bool SettingsStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

SettingsStore::Entry& SettingsStore::Slot(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{key, Kind::Int, 0, {}}).first;
    return it->second;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Entry& e = Slot(key);
    e.kind = Kind::Int;
    e.intValue = value;
    e.stringValue.clear();
    Changed(e);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Entry& e = Slot(key);
    e.kind = Kind::String;
    e.intValue = 0;
    e.stringValue = value;
    Changed(e);
}

void SettingsStore::Changed(Entry& e) {
    if (!db_) return;
    if (!e.dirty) {
        e.dirty = true;
        pending_.push_back(&e);
    }
    if (depth_ == 0) Commit(false);
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::vector<Entry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

// Writes every waiting key: one autocommit statement for one key, else one transaction.
void SettingsStore::Commit(bool force) {
    if (!db_ || pending_.empty() || depth_ > 0) return;
    const auto now = retryClock_();
    if (failing_ && !force && now - lastFailure_ < kRetryGap) return;
    std::string error;
    int rc = WritePending(&error);
    // A full disk: folding the WAL into the file and cutting it to nothing frees its room, and
    // the write is tried again at once; without this no later write could ever fit.
    if (rc != SQLITE_OK && Checkpoint(SQLITE_CHECKPOINT_TRUNCATE)) {
        Log::Info("Settings store: " + path_ + ": a write failed (" + error +
                  "); the WAL was folded and cut to make room");
        rc = WritePending(&error);
    }
    if (rc == SQLITE_OK) {
        unsynced_ = true;
        if (failing_)
            Log::Info("Settings store: " + path_ + ": saving again; " + std::to_string(pending_.size()) +
                      " waiting changes written");
        for (Entry* e : pending_) e->dirty = false;
        if (onCommit_) onCommit_(pending_);
        pending_.clear();
        failing_ = false;
        changedSinceBackup_ = true;
        return;
    }
    failing_ = true;
    lastFailure_ = now;
    ++failedWrites_;
    const std::string line = "Settings store: " + path_ + ": " + std::to_string(pending_.size()) +
                             " changes not saved (" + error + "); kept and tried again in 10 s";
    Log::Error(line);
    if (onWriteProblem_) onWriteProblem_(line);
}

int SettingsStore::WritePending(std::string* error) {
    auto failed = [&](int rc) {
        *error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) SqliteQuery::Run(db_, "ROLLBACK");
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    };
    if (pending_.size() == 1 && tableReady_) {
        const int rc = Upsert(*pending_.front());
        return rc == SQLITE_DONE ? SQLITE_OK : failed(rc);
    }
    if (int rc = SqliteQuery::Run(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return failed(rc);
    if (!tableReady_) {
        if (int rc = SqliteQuery::Run(db_, kCreateTableIfMissing); rc != SQLITE_OK) return failed(rc);
    }
    for (const Entry* e : pending_) {
        if (int rc = Upsert(*e); rc != SQLITE_DONE) return failed(rc);
    }
    if (int rc = SqliteQuery::Run(db_, "COMMIT"); rc != SQLITE_OK) return failed(rc);
    tableReady_ = true;
    return SQLITE_OK;
}

int SettingsStore::Upsert(const Entry& e) {
    if (!upsert_ && sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        return sqlite3_errcode(db_);
    }
    sqlite3_bind_text(upsert_, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, KindName(e.kind), -1, SQLITE_STATIC);
    if (e.kind == Kind::Int)
        sqlite3_bind_int(upsert_, 3, e.intValue);
    else
        sqlite3_bind_text(upsert_, 3, e.stringValue.data(), static_cast<int>(e.stringValue.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc;
}

void SettingsStore::Idle() {
    Commit(false);
    if (!db_ || failing_ || entries_.empty()) return;
    if (walFrames_ >= kCheckpointFrames || (unsynced_ && retryClock_() - lastSync_ >= kSyncGap))
        Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

void SettingsStore::Sync() {
    Commit(true);
    if (db_ && unsynced_ && !failing_) Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

// A checkpoint syncs the WAL before it copies it into the file and syncs the file after: once
// it returns, every commit so far survives a power cut.
bool SettingsStore::Checkpoint(int mode) {
    int logFrames = 0, done = 0;
    if (!db_ || sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &logFrames, &done) != SQLITE_OK) return false;
    ++checkpoints_;
    walFrames_ = 0;
    unsynced_ = false;
    lastSync_ = retryClock_();
    // The first write after a complete checkpoint starts the WAL over and fsyncs its new header:
    // a key rewritten with its own value makes that happen here, not in the game's next write.
    if (mode == SQLITE_CHECKPOINT_PASSIVE && done == logFrames && !entries_.empty() && pending_.empty())
        Upsert(entries_.begin()->second);
    return true;
}

std::string SettingsStore::Backup() {
    if (!backups_ || !db_) return {};
    Sync();  // the save is never older than its newest backup
    std::string error;
    std::string path = backups_->Take(db_, &error);
    if (path.empty())
        Log::Error("Settings store: " + path_ + ": backup failed: " + error);
    else
        changedSinceBackup_ = false;
    return path;
}

std::string SettingsStore::KeepCopy(const std::string& word) {
    if (!db_) return {};
    Commit(false);
    std::string error;
    std::string path = SaveBackups(path_, wallClock_).TakeKept(db_, word, &error);
    if (path.empty()) Log::Error("Settings store: " + path_ + ": copy before " + word + " failed: " + error);
    return path;
}

}  // namespace engine
