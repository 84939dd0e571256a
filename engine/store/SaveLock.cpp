/*
 * Claims a save through flock on a descriptor owned by the returned object, so the claim ends when
 * that object closes it or the process exits.
 */
#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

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
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of blocking; only
    // a call interrupted by a signal is repeated.
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close may overwrite errno, which the result and the message below still need.
        const int cause = errno;
        close(fd);
        *result = cause == EWOULDBLOCK ? Result::TakenByOther : Result::Unavailable;
        *error = path + ": " + std::strerror(cause);
        return nullptr;
    }
    *result = Result::Held;
    return std::unique_ptr<SaveLock>(new SaveLock(fd));
}

SaveLock::~SaveLock() { close(fd_); }

}  // namespace engine
