/*
 * Keeps numbered copies of a SQLite save beside it, and finds or restores the newest usable one. A
 * backup's file name carries a sequence number and a local time stamp; List parses these names and
 * sorts them newest first, and pruning, restoring and retiring all work from its order. Take
 * records the next number in the save before copying, so the copy holds it too. A copy is written
 * under a .part name and published only after it is complete and synced, so an interrupted one is
 * never listed.
 */
#include "engine/store/SaveBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/store/SaveFiles.h"
#include "engine/store/SaveSchema.h"
#include "engine/store/SqliteQuery.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBackupWord = ".backup-";
constexpr size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

bool Digits(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size() || count == 0) return false;
    return std::all_of(s.begin() + long(from), s.begin() + long(from + count),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsStamp(const std::string& s, size_t at) {
    // The exact length matters: a name with .part or .kept after the stamp fails here and so is no
    // backup. It is also tested first, which keeps the index below in range.
    return s.size() == at + kStampLength && Digits(s, at, 8) && s[at + 8] == '-' && Digits(s, at + 9, 6);
}

// The part of a backup's file name after "<save>.backup-": "N-stamp" or, of the older form,
// "stamp". Sets *sequence; false when it is neither.
bool ParseTail(const std::string& tail, int64_t* sequence) {
    // Without a number the sequence is 0, which sorts below the numbered backups.
    if (IsStamp(tail, 0)) {
        *sequence = 0;
        return true;
    }
    const size_t dash = tail.find('-');
    // Eighteen digits always fit in 64 bits, so stoll cannot overflow. An empty number is refused
    // by Digits.
    if (dash == std::string::npos || dash > 18 || !Digits(tail, 0, dash) || !IsStamp(tail, dash + 1)) return false;
    *sequence = std::stoll(tail.substr(0, dash));
    return true;
}

// A backup worth restoring holds exactly our table (a save is data, never code) and SQLite
// finds nothing wrong in it. Read as immutable: a backup is never written once made, and a
// plain read-only open of its WAL-mode header would leave -wal and -shm files beside it.
bool Usable(const std::string& path) {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    bool ok = SaveSchema::Open(SaveFiles::Uri(path, "mode=ro&immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               &db) == SQLITE_OK &&
              SaveSchema::Foreign(db, &code).empty() && !SaveSchema::Empty(db);
    if (ok) {
        // The block ends the query before the close below, since SQLite will not close a
        // connection with unfinalised statements. A sound database answers with the single row
        // "ok".
        SqliteQuery check(db, "PRAGMA integrity_check(1)");
        ok = check.Next() && check.Text(0) == "ok";
    }
    // A failed open can still leave a handle to release, and closing null does nothing.
    sqlite3_close(db);
    return ok;
}

}  // namespace

std::string SaveBackups::Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // Fixed-width fields from year to second make text order the same as clock order.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

SaveBackups::SaveBackups(std::string savePath, WallClock clock)
    : savePath_(std::move(savePath)), clock_(std::move(clock)) {}

int64_t SaveBackups::Sequence(const std::string& backupPath) {
    const std::string name = fs::path(backupPath).filename().string();
    // Searches from the end, so a save whose own name contains the word is still parsed at the
    // right place.
    const size_t at = name.rfind(kBackupWord);
    int64_t sequence = 0;
    if (at == std::string::npos || !ParseTail(name.substr(at + std::char_traits<char>::length(kBackupWord)), &sequence))
        return 0;
    return sequence;
}

int64_t SaveBackups::Recorded(sqlite3* db) {
    SqliteQuery q(db, "PRAGMA user_version");
    // A negative number in the header counts as none taken.
    return q.Next() ? std::max<int64_t>(q.Int64(0), 0) : 0;
}

std::string SaveBackups::Take(sqlite3* db, std::string* error) {
    const std::vector<std::string> before = List();
    // Either source may lag: files can be deleted, and a restored save holds an older number. With
    // 7 on the newest file and 9 in the save, the next is 10.
    const int64_t highest = std::max(before.empty() ? 0 : Sequence(before.front()), Recorded(db));
    // At the 32-bit limit the number stops rising, and the stamp alone orders the backups.
    const int64_t sequence = std::min<int64_t>(highest + 1, std::numeric_limits<int32_t>::max());
    // The header's number is 32 bits; a pragma takes no bound parameter, and this is our own
    // counter, never text from the file.
    const std::string record = "PRAGMA user_version = " + std::to_string(int32_t(sequence));
    // Must come before the copy, or the backup would hold the previous number.
    if (SqliteQuery::Run(db, record.c_str()) != SQLITE_OK) {
        *error = std::string("cannot record the backup in the save: ") + sqlite3_errmsg(db);
        return {};
    }
    std::string path = Copy(db, savePath_ + kBackupWord + std::to_string(sequence) + "-" + Stamp(clock_()), error);
    if (path.empty()) return path;
    // Reached only after a successful copy, so a failure never costs an old backup. A file that
    // cannot be removed is still listed and is tried again next time.
    const std::vector<std::string> all = List();
    std::error_code ec;
    for (size_t i = kKept; i < all.size(); ++i) fs::remove(all[i], ec);
    return path;
}

std::string SaveBackups::TakeKept(sqlite3* db, const std::string& word, std::string* error) {
    // Unless the word is "backup", this name does not match List's prefix, so pruning passes it
    // by. No sequence number is used up.
    return Copy(db, SaveFiles::FreeName(savePath_ + "." + word + "-" + Stamp(clock_())), error);
}

std::string SaveBackups::Copy(sqlite3* db, const std::string& target, std::string* error) {
    const std::string part = target + ".part";
    std::error_code ec;
    // Clears what an interrupted copy left, so the new one starts from an empty file.
    fs::remove(part, ec);
    sqlite3* out = nullptr;
    int rc = SaveSchema::Open(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &out);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(out, "main", db, "main");
        if (copy) {
            // -1 copies all pages in one step. Errors from init, step and finish end up on the
            // destination connection, which is why the code is read from out afterwards.
            sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
        }
        rc = sqlite3_errcode(out);
        if (rc != SQLITE_OK) *error = sqlite3_errmsg(out);
    } else {
        *error = out ? sqlite3_errmsg(out) : sqlite3_errstr(rc);
    }
    // Closed before the sync and the publish, so SQLite no longer holds the file when it gets its
    // final name.
    sqlite3_close(out);
    if (rc == SQLITE_OK && !SaveFiles::Sync(part)) {
        rc = SQLITE_IOERR;
        *error = "cannot sync " + part;
    }
    if (rc == SQLITE_OK && SaveFiles::Publish(part, target, error)) return target;
    fs::remove(part, ec);
    return {};
}

std::vector<std::string> SaveBackups::List() const {
    const fs::path save(savePath_);
    const std::string prefix = save.filename().string() + kBackupWord;
    struct Found {
        int64_t sequence;
        std::string stamp, path;
    };
    std::vector<Found> found;
    std::error_code ec;
    // A bare file name has an empty parent, which cannot be listed. The paths returned still use
    // the empty parent, matching the form of the save's own path.
    const fs::path folder = save.parent_path().empty() ? fs::path(".") : save.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        int64_t sequence = 0;
        if (name.rfind(prefix, 0) != 0 || !ParseTail(name.substr(prefix.size()), &sequence)) continue;
        found.push_back({sequence, name.substr(name.size() - kStampLength), (save.parent_path() / name).string()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Compared as numbers, so 12 comes before 9, which text order would reverse. The stamp
        // settles equal numbers.
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.stamp > b.stamp;
    });
    std::vector<std::string> paths;
    for (Found& f : found) paths.push_back(std::move(f.path));
    return paths;
}

std::string SaveBackups::NewestUsable() const {
    for (const std::string& backup : List())
        if (Usable(backup)) return backup;
    return {};
}

std::string SaveBackups::RestoreNewest(const std::string& savePath) const {
    for (const std::string& backup : List()) {
        std::string error;
        // A backup that fails the check or the copy gives way to the next older one. The target is
        // the argument, while the backups listed are those of savePath_.
        if (Usable(backup) && SaveFiles::Copy(backup, savePath, &error)) return backup;
    }
    return {};
}

void SaveBackups::Retire() const {
    std::error_code ec;
    // The suffix hides the files from List, so they are neither pruned nor restored but stay on
    // disk. List has finished reading the folder before the first rename.
    for (const std::string& backup : List()) fs::rename(backup, backup + ".kept", ec);
    SaveFiles::SyncFolderOf(savePath_);
}

std::string SaveBackups::TakenAt(const std::string& backupPath) {
    if (backupPath.size() < kStampLength) return {};
    // Takes the last 15 characters without checking them, so the path must end in a stamp. Index
    // 8, the dash, is skipped: YYYYMMDD-HHMMSS becomes YYYY-MM-DD HH:MM:SS.
    const std::string s = backupPath.substr(backupPath.size() - kStampLength);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" + s.substr(11, 2) +
           ":" + s.substr(13, 2);
}

}  // namespace engine
