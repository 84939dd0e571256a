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

fs::path ExecutableDir(const std::string& argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

std::string AssetLocator::Find(const std::string& overrideDir, const std::string& argv0) {
    if (!overrideDir.empty()) return HasTables(overrideDir) ? overrideDir : std::string();
    const fs::path exe = ExecutableDir(argv0);
    const std::vector<fs::path> candidates = {
        exe / "assets",
        exe.parent_path() / "share" / "barrage" / "assets",
        fs::path(BARRAGE_INSTALL_ASSETS),
        fs::path(BARRAGE_SOURCE_ASSETS),
    };
    for (const auto& c : candidates)
        if (HasTables(c)) return c.string();
    return {};
}
