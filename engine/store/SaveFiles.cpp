/*
 * Puts copies of saves on disk so that the final name appears with whole contents, and works out
 * names and URIs for them. Copy fills a part file, Sync flushes it, and Publish renames it and
 * syncs the folder. The data has to reach the disk before the rename, or a power cut could leave
 * the final name on unfinished contents. No state is kept between calls.
 */
#include "engine/store/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

bool SyncOpened(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    int rc;
    do rc = fsync(fd);
    while (rc != 0 && errno == EINTR);
    close(fd);
    return rc == 0;
}

// symlink_status does not follow links, so a dangling symlink also counts as taken.
bool Taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* companion : SaveFiles::kCompanions) {
        if (fs::exists(fs::symlink_status(name + companion, ec))) return true;
    }
    return false;
}

}  // namespace

bool SaveFiles::Sync(const std::string& path) { return SyncOpened(path, O_RDONLY); }

bool SaveFiles::SyncFolderOf(const std::string& path) {
    // A bare name such as "prefs.db" has an empty parent, so the current folder is synced instead.
    const fs::path folder = fs::path(path).parent_path();
    return SyncOpened(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

bool SaveFiles::Publish(const std::string& part, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(part, to, ec);
    if (ec) {
        *error = "cannot rename " + part + ": " + ec.message();
        // The message is built first because remove overwrites ec.
        fs::remove(part, ec);
        return false;
    }
    SyncFolderOf(to);
    return true;
}

bool SaveFiles::Copy(const std::string& from, const std::string& to, std::string* error) {
    const std::string part = to + ".part";
    std::error_code ec;
    // Overwriting lets a part file left by an interrupted copy be replaced.
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (ec || !Sync(part)) {
        *error = "cannot copy " + from + ": " + (ec ? ec.message() : std::strerror(errno));
        fs::remove(part, ec);
        return false;
    }
    return Publish(part, to, error);
}

std::string SaveFiles::Uri(const std::string& path, const char* query) {
    std::string uri = "file:";
    // Bytes outside this set are percent-encoded, a space as "%20"; a raw '?' or '#' would end the
    // path early. unsigned char keeps bytes above 127 valid for isalnum and two digits long.
    for (const unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?" + query;
}

std::string SaveFiles::FreeName(const std::string& base) {
    std::string name = base;
    for (int n = 2; Taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace engine
