#include "engine/store/SaveBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/store/SaveSchema.h"
#include "engine/store/SqliteQuery.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBackupWord = ".backup-";
constexpr size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

// A backup worth restoring holds exactly our table (a save is data, never code) and SQLite
// finds nothing wrong in it.
bool Usable(const std::string& path) {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    bool ok = SaveSchema::Open(path, SQLITE_OPEN_READONLY, &db) == SQLITE_OK && SaveSchema::Foreign(db, &code).empty() &&
              !SaveSchema::Empty(db);
    if (ok) {
        SqliteQuery check(db, "PRAGMA integrity_check(1)");
        ok = check.Next() && check.Text(0) == "ok";
    }
    sqlite3_close(db);
    return ok;
}

}  // namespace

std::string SaveBackups::Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

SaveBackups::SaveBackups(std::string savePath, WallClock clock)
    : savePath_(std::move(savePath)), clock_(std::move(clock)) {}

std::string SaveBackups::Take(sqlite3* db, std::string* error) {
    const std::string path = Copy(db, savePath_ + kBackupWord + Stamp(clock_()), error);
    if (path.empty()) return path;
    const std::vector<std::string> all = List();
    std::error_code ec;
    for (size_t i = kKept; i < all.size(); ++i) fs::remove(all[i], ec);
    return path;
}

std::string SaveBackups::TakeKept(sqlite3* db, const std::string& word, std::string* error) {
    return Copy(db, savePath_ + "." + word + "-" + Stamp(clock_()), error);
}

std::string SaveBackups::Copy(sqlite3* db, const std::string& target, std::string* error) {
    const std::string part = target + ".part";
    std::error_code ec;
    fs::remove(part, ec);
    sqlite3* out = nullptr;
    int rc = SaveSchema::Open(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &out);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(out, "main", db, "main");
        if (copy) {
            sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
        }
        rc = sqlite3_errcode(out);
        if (rc != SQLITE_OK) *error = sqlite3_errmsg(out);
    } else {
        *error = out ? sqlite3_errmsg(out) : sqlite3_errstr(rc);
    }
    sqlite3_close(out);
    if (rc == SQLITE_OK) {
        fs::rename(part, target, ec);
        if (!ec) return target;
        *error = ec.message();
    }
    fs::remove(part, ec);
    return {};
}

std::vector<std::string> SaveBackups::List() const {
    const fs::path save(savePath_);
    const std::string prefix = save.filename().string() + kBackupWord;
    std::vector<std::string> found;
    std::error_code ec;
    const fs::path folder = save.parent_path().empty() ? fs::path(".") : save.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kStampLength && name.rfind(prefix, 0) == 0)
            found.push_back((save.parent_path() / name).string());
    }
    std::sort(found.rbegin(), found.rend());  // the stamp sorts by time
    return found;
}

std::string SaveBackups::RestoreNewest(const std::string& savePath) const {
    for (const std::string& backup : List()) {
        if (!Usable(backup)) continue;
        std::error_code ec;
        fs::copy_file(backup, savePath, ec);
        if (!ec) return backup;
    }
    return {};
}

std::string SaveBackups::TakenAt(const std::string& backupPath) {
    if (backupPath.size() < kStampLength) return {};
    const std::string s = backupPath.substr(backupPath.size() - kStampLength);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" + s.substr(11, 2) +
           ":" + s.substr(13, 2);
}

}  // namespace engine
