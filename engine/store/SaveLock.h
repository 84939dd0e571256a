// The game's claim on a save, held for as long as the object lives, so a second copy of the
// game on the same save finds it taken instead of racing the first: an advisory lock (flock)
// on "<save>.lock", and one on the save file itself when it is there, so the claim follows the
// file's identity (device and inode) whatever name reaches it: a symlink or a hard link to a
// save in use is told the game is already running. Other programs do not know these locks;
// SQLite's own locks guard against them (flock and SQLite's POSIX locks do not meet on Linux).
// The lock file is never deleted: deleting it would let two copies lock two files.
//
// The contract a platform without files implements in its own way (the browser's Web Locks):
// Take answers Held, TakenByOther or Unavailable for a save's name, and the claim ends with
// the object.
#pragma once

#include <memory>
#include <string>

namespace engine {

class SaveLock {
public:
    enum class Result {
        Held,          // this process has the save
        TakenByOther,  // another copy of the game holds it
        Unavailable,   // no lock file can be made (read-only folder): nothing to guard
    };

    // Null unless Held; *error says why for Unavailable.
    static std::unique_ptr<SaveLock> Take(const std::string& savePath, Result* result, std::string* error);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    SaveLock(int fd, int fileFd) : fd_(fd), fileFd_(fileFd) {}
    int fd_;
    int fileFd_;  // the save file's own claim; -1 when there was no file yet
};

}  // namespace engine
