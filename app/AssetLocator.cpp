/*
 * Builds a short list of folders from the binary's own location and returns the first that holds a
 * tables/ folder. A filesystem error while looking counts as not found, so the caller gets an
 * empty string to test.
 */
#include "app/AssetLocator.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool HasTables(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "tables", ec);
}

// Compared as files, not as strings: the build folder may be reached through a symlink.
bool IsBuildTree(const fs::path& exeDir) {
    std::error_code ec;
    return fs::equivalent(exeDir, fs::path(BARRAGE_BUILD_BINARY_DIR), ec);
}

}  // namespace

std::string AssetLocator::ExecutableDir(const std::string& argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path().string();
}

std::string AssetLocator::Find(const std::string& overrideDir, const std::string& executableDir) {
    // A given folder is final: without tables/ in it the answer is empty, and the places below are
    // not tried in its stead.
    if (!overrideDir.empty()) return HasTables(overrideDir) ? overrideDir : std::string();
    const fs::path exe(executableDir);
    std::vector<fs::path> candidates = {exe / "assets", exe.parent_path() / "share" / "barrage" / "assets"};
    if (IsBuildTree(exe)) candidates.emplace_back(BARRAGE_SOURCE_ASSETS);
    for (const auto& c : candidates)
        if (HasTables(c)) return c.string();
    return {};
}
