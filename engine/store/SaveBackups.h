// Rotating copies of a save beside it: "<save>.backup-YYYYMMDD-HHMMSS" (local time), the
// newest five kept. Copies are made through SQLite's online backup API from the live
// connection, so they hold every committed write, the ones still in the WAL included, and
// each lands under its name only once complete (written to "<name>.part", then renamed).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class SaveBackups {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr int kKept = 5;

    SaveBackups(std::string savePath, WallClock clock);

    // Copies the database of db into a new rotating backup and drops the oldest beyond five;
    // returns its path, or "" with *error set.
    std::string Take(sqlite3* db, std::string* error);
    // A copy outside the rotation, "<save>.<word>-YYYYMMDD-HHMMSS", that later backups never
    // remove (the copy made before a reset).
    std::string TakeKept(sqlite3* db, const std::string& word, std::string* error);

    // The rotating backups, newest first.
    std::vector<std::string> List() const;
    // Copies the newest backup that passes SQLite's integrity check and holds our table to
    // savePath (where nothing is now); returns its path, or "" when none is usable.
    std::string RestoreNewest(const std::string& savePath) const;
    // "20240305-070809" in local time: the stamp of backups and of saves moved aside.
    static std::string Stamp(std::chrono::system_clock::time_point when);
    // "2024-03-05 07:08:09": when the backup at path was taken, from its name.
    static std::string TakenAt(const std::string& backupPath);

private:
    std::string Copy(sqlite3* db, const std::string& target, std::string* error);

    std::string savePath_;
    WallClock clock_;
};

}  // namespace engine
