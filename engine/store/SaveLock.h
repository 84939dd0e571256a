// The game's claim on a save: an advisory lock (flock) on "<save>.lock", held for as long as
// the object lives, so a second copy of the game on the same save finds it taken instead of
// racing the first. Other programs do not know this lock; SQLite's own locks guard against
// them. The lock file is never deleted: deleting it would let two copies lock two files.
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
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
