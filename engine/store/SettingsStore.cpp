#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};
// Rides out a short lock by another program (a second copy of the game, a backup tool).
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','string')), value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

const char* KindName(SettingsStore::Kind kind) {
    return kind == SettingsStore::Kind::Int ? "int" : "string";
}

// One statement run from start to end: the set-up queries of Open.
class Query {
public:
    Query(sqlite3* db, const char* sql) : db_(db) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True while there is a row; after false, failed() tells an error from the end.
    bool Next() {
        if (!stmt_) return false;
        rc_ = sqlite3_step(stmt_);
        return rc_ == SQLITE_ROW;
    }
    bool failed() const { return rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    std::string error() const { return sqlite3_errmsg(db_); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    int Type(int column) const { return sqlite3_column_type(stmt_, column); }
    sqlite3_int64 Int64(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Runs a statement that returns nothing of interest; empty on success, else the error.
std::string Run(sqlite3* db, const char* sql) {
    Query q(db, sql);
    while (q.Next()) {
    }
    return q.failed() ? q.error() : std::string();
}

sqlite3* OpenConnection(const std::string& path, std::string* problem) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) return db;
    *problem = std::string("cannot be opened: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return nullptr;
}

// Closes a connection to a broken save without letting SQLite fold its WAL into the file,
// so what is moved aside is byte for byte what was there.
void CloseUntouched(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

std::string CheckIntegrity(sqlite3* db) {
    Query q(db, "PRAGMA quick_check(1)");
    if (!q.Next()) return "cannot be read: " + q.error();
    const std::string verdict = q.Text(0);
    if (verdict == "ok") return {};
    // The first problem, without the "*** in database main ***" line above it.
    return "fails its integrity check: " + verdict.substr(verdict.find_last_of('\n') + 1);
}

// Our table has key (the primary key), kind (not null) and value, in that order.
bool IsPrefsShape(sqlite3* db, std::string* problem) {
    Query q(db, "PRAGMA table_info(prefs)");
    const char* names[] = {"key", "kind", "value"};
    int columns = 0;
    bool shape = true;
    while (q.Next()) {
        const int i = columns++;
        if (i >= 3 || q.Text(1) != names[i]) shape = false;
        else if ((q.Int(5) != 0) != (i == 0)) shape = false;  // pk only on key
        else if (i == 1 && q.Int(3) == 0) shape = false;      // kind NOT NULL
    }
    if (q.failed()) *problem = "cannot be read: " + q.error();
    else if (columns == 0) return false;  // no prefs table; *problem stays empty
    else if (!shape || columns != 3) *problem = "has the wrong schema: table prefs is not (key, kind, value)";
    return problem->empty();
}

// A database with no tables at all (a new or zero-byte file) gets our table; one that has
// other tables and no prefs is not a save of ours.
std::string CheckSchema(sqlite3* db) {
    std::string problem;
    if (IsPrefsShape(db, &problem) || !problem.empty()) return problem;
    Query q(db, "SELECT count(*) FROM sqlite_schema");
    if (!q.Next()) return "cannot be read: " + q.error();
    if (q.Int(0) != 0) return "has the wrong schema: no prefs table";
    const std::string error = Run(db, kCreateTable);
    return error.empty() ? error : "cannot be written: " + error;
}

// Settings that are not stored in the file are set on every connection; a failure here
// costs durability or speed, not data, so it is logged and the store goes on.
void Configure(sqlite3* db, const std::string& path) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Query wal(db, "PRAGMA journal_mode=WAL");
    if (!wal.Next() || wal.Text(0) != "wal") Log::Error("Settings store: " + path + ": cannot switch to WAL: " + wal.error());
    const std::string error = Run(db, "PRAGMA synchronous=NORMAL");
    if (!error.empty()) Log::Error("Settings store: " + path + ": cannot set synchronous: " + error);
}

// A connection to a usable save at path, or null with the reason why not.
sqlite3* OpenChecked(const std::string& path, std::string* problem) {
    sqlite3* db = OpenConnection(path, problem);
    if (!db) return nullptr;
    *problem = CheckIntegrity(db);
    if (problem->empty()) *problem = CheckSchema(db);
    if (problem->empty()) return db;
    CloseUntouched(db);
    return nullptr;
}

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool AnyExists(const std::string& path) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) return true;
    for (const char* sidecar : kSidecars) {
        if (fs::exists(fs::symlink_status(path + sidecar, ec))) return true;
    }
    return false;
}

// "<path>.broken-<stamp>", or with "-2", "-3", ... when a file of that name is there already.
std::string FreeBrokenName(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".broken-" + stamp;
    std::string name = base;
    for (int n = 2; AnyExists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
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
    for (const char* sidecar : kSidecars) {
        const std::string from = path + sidecar;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + sidecar, ec);
        if (ec) {
            *problem = "cannot move " + from + " aside: " + ec.message();
            return false;
        }
    }
    return true;
}

// Makes sure a database file can live at path; empty when it can.
std::string PrepareLocation(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "is a directory";
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    return ec ? "cannot create its folder: " + ec.message() : std::string();
}

// A configured connection to the save at path: the file as it is when it is healthy, else a
// fresh one after moving the broken file aside. Null when no file can be used at all.
sqlite3* OpenSaveFile(const std::string& path, const SettingsStore::WallClock& clock,
                      SettingsStore::OpenReport& report) {
    std::string problem = PrepareLocation(path);
    if (!problem.empty()) {
        report.reason = problem;
        return nullptr;
    }
    std::error_code ec;
    const bool existed = fs::exists(path, ec);  // a name the system refuses counts as absent
    sqlite3* db = OpenChecked(path, &problem);
    if (!db) {
        report.reason = problem;
        if (!existed) return nullptr;  // nothing there to move aside: the folder refuses files
        const std::string target = FreeBrokenName(path, Stamp(clock()));
        if (!MoveAside(path, target, report, &problem)) {
            report.reason += "; " + problem;
            return nullptr;
        }
        Log::Error("Settings store: " + path + " " + report.reason + "; moved aside to " + target);
        db = OpenChecked(path, &problem);
        if (!db) {
            report.reason += "; the fresh save " + problem;
            return nullptr;
        }
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        report.reason = "is read-only";
        report.persistent = false;
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
    } else {
        Configure(db, path);
    }
    return db;
}

sqlite3* OpenMemory() {
    std::string problem;
    sqlite3* db = OpenConnection(kMemoryPath, &problem);
    if (db && !Run(db, kCreateTable).empty()) {
        sqlite3_close(db);
        db = nullptr;
    }
    if (!db) Log::Error("Settings store: cannot open a store in memory " + problem);
    return db;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, OpenReport* report,
                                                   const WallClock& clock) {
    OpenReport local;
    OpenReport& r = report ? *report : local;
    r = OpenReport{};
    sqlite3* db = nullptr;
    if (!path.empty() && path != kMemoryPath) {
        db = OpenSaveFile(path, clock ? clock : WallClock([] { return std::chrono::system_clock::now(); }), r);
        if (!db) r.persistent = false;
        if (r.persistent) Log::Info("Settings store: " + path);
        else Log::Error("Settings store: " + path + " " + r.reason + "; changes will not be saved");
    }
    if (!db) {
        r.persistent = false;
        return std::unique_ptr<SettingsStore>(new SettingsStore(OpenMemory(), kMemoryPath));
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(db, path));
}

SettingsStore::SettingsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
    if (db_ && sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
        Log::Error("Settings store: " + path_ + ": cannot prepare writes: " + sqlite3_errmsg(db_));
    }
    LoadAll();
}

SettingsStore::~SettingsStore() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

// A row whose value does not fit its kind is kept on disk as it is and reads as 0 / "" until
// the game writes the key again.
void SettingsStore::LoadAll() {
    if (!db_) return;
    Query q(db_, kSelectAll);
    while (q.Next()) {
        Entry e{q.Text(0), Kind::Int, 0, {}};
        const std::string kind = q.Text(1);
        if (kind == "string") {
            e.kind = Kind::String;
            e.stringValue = q.Text(2);
        } else if (kind != "int") {
            Log::Error("Settings store: " + path_ + ": key \"" + e.key + "\" has unknown kind \"" + kind + "\"; ignored");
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

bool SettingsStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Entry& e = entries_[key];
    e = Entry{key, Kind::Int, value, {}};
    Write(e);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Entry& e = entries_[key];
    e = Entry{key, Kind::String, 0, value};
    Write(e);
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::vector<Entry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

// One autocommit statement: committed when sqlite3_step returns.
void SettingsStore::Write(const Entry& e) {
    if (!upsert_) {
        Log::Error("Settings store: " + path_ + ": \"" + e.key + "\" not saved: the store cannot write");
        return;
    }
    sqlite3_bind_text(upsert_, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, KindName(e.kind), -1, SQLITE_STATIC);
    if (e.kind == Kind::Int) sqlite3_bind_int(upsert_, 3, e.intValue);
    else sqlite3_bind_text(upsert_, 3, e.stringValue.data(), static_cast<int>(e.stringValue.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        Log::Error("Settings store: " + path_ + ": \"" + e.key + "\" not saved: " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
}

}  // namespace engine
