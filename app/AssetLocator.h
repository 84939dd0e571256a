#pragma once

#include <string>

// Finds the game's assets/ folder. In order: the --assets option; assets/ beside the
// executable; share/barrage/assets under the prefix the executable sits in (bin/..),
// which is where `cmake --install` and the package put them. The source tree's assets
// are used only by the binary in the build tree it was built in: an installed or copied
// game never reaches back into the tree it came from, so a missing asset shows at once.
// Empty when none exists.
class AssetLocator {
public:
    static std::string Find(const std::string& overrideDir, const std::string& executableDir);
    // The folder of the running executable (argv0 only when /proc cannot say).
    static std::string ExecutableDir(const std::string& argv0);
};
