// The files that live beside a save, and how the store writes them: every copy made on the
// save's behalf (a backup, a restore, a copy kept before an import or a reset) is written to
// "<name>.part", synced, renamed into place, and its folder synced, so a power cut leaves
// either the whole file or none, never an empty one under the final name. Names of kept files
// never overwrite one another.
#pragma once

#include <string>

namespace engine {

class SaveFiles {
public:
    // Files SQLite keeps beside a database; they belong to it and move with it.
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

    // fsync of the file, or of the folder that holds path; false when it failed.
    static bool Sync(const std::string& path);
    static bool SyncFolderOf(const std::string& path);
    // Copies from to `to` as above; false with *error set when it failed (nothing under `to`
    // then, unless something was there before).
    static bool Copy(const std::string& from, const std::string& to, std::string* error);
    // Renames part to its final name and syncs the folder; false with *error set.
    static bool Publish(const std::string& part, const std::string& to, std::string* error);
    // "file:" URI of a path with a query, for SQLite's read-only and immutable flags.
    static std::string Uri(const std::string& path, const char* query);
    // base, or base + "-2", "-3", ... when base or one of its companions is taken.
    static std::string FreeName(const std::string& base);
};

}  // namespace engine
