// Rotating copies of a save beside it: "<save>.backup-N-YYYYMMDD-HHMMSS", N a sequence that
// only grows (one more than the highest backup there and than the save's own record), the
// local time kept in the name for people. Backups are ordered by N, never by the clock: a
// clock set a year ahead, summer time or a new time zone cannot make an old backup look new.
// The newest five by N are kept; names of the older form "<save>.backup-YYYYMMDD-HHMMSS" count
// as older than any numbered one, ordered by their time among themselves.
//
// Copies are made through SQLite's online backup API from the live connection, so they hold
// every committed write, the ones still in the WAL included; each lands under its name only
// once complete and synced (SaveFiles). The save records the number of its latest backup in
// its header (PRAGMA user_version), written before the copy so the copy holds it too: a save
// whose number is below its newest usable backup's lost writes the backup still has.
#pragma once

#include <chrono>
#include <cstdint>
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
    // A copy outside the rotation, "<save>.<word>-YYYYMMDD-HHMMSS" ("-2", "-3", ... when that
    // name is taken), that later backups never remove (the copy made before a reset).
    std::string TakeKept(sqlite3* db, const std::string& word, std::string* error);

    // The rotating backups, newest first.
    std::vector<std::string> List() const;
    // The newest backup that passes SQLite's integrity check and holds exactly our table, or "".
    std::string NewestUsable() const;
    // Copies the newest usable backup to savePath (where nothing is now, or an empty file);
    // returns its path, or "" when none is usable or the copy failed.
    std::string RestoreNewest(const std::string& savePath) const;
    // Takes every rotating backup out of the rotation ("<name>.kept"): a new game started
    // beside them must never rotate them away.
    void Retire() const;

    // The sequence number of a backup path (0 for the older form or no backup name).
    static int64_t Sequence(const std::string& backupPath);
    // The number a save records of its latest backup (0 when none).
    static int64_t Recorded(sqlite3* db);
    // "20240305-070809" in local time: the stamp of backups and of saves moved aside.
    static std::string Stamp(std::chrono::system_clock::time_point when);
    // "2024-03-05 07:08:09": when the backup at path was taken, as recorded in its name.
    static std::string TakenAt(const std::string& backupPath);

private:
    std::string Copy(sqlite3* db, const std::string& target, std::string* error);

    std::string savePath_;
    WallClock clock_;
};

}  // namespace engine
