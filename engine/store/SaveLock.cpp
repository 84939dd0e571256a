#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// flock without waiting; 0, or the errno of the failure (EWOULDBLOCK: held by another).
int TryLock(int fd) {
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

}  // namespace

std::unique_ptr<SaveLock> SaveLock::Take(const std::string& savePath, Result* result, std::string* error) {
    const std::string path = savePath + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file left by an earlier run in a folder that is read-only now still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *result = Result::Unavailable;
        *error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (const int cause = TryLock(fd); cause != 0) {
        close(fd);
        *result = cause == EWOULDBLOCK ? Result::TakenByOther : Result::Unavailable;
        *error = path + ": " + std::strerror(cause);
        return nullptr;
    }
    // The file's own claim, through whatever name reached it. It is closed only with the
    // object, after the store's connection: closing a descriptor of the file early would
    // drop SQLite's POSIX locks on it.
    const int fileFd = open(savePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fileFd >= 0 && TryLock(fileFd) == EWOULDBLOCK) {
        close(fileFd);
        close(fd);
        *result = Result::TakenByOther;
        *error = savePath + ": held by another copy of the game under another name";
        return nullptr;
    }
    *result = Result::Held;
    return std::unique_ptr<SaveLock>(new SaveLock(fd, fileFd));
}

SaveLock::~SaveLock() {
    if (fileFd_ >= 0) close(fileFd_);
    close(fd_);
}

}  // namespace engine
