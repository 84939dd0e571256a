#pragma once

#include <string>

// Finds the game's assets/ folder: the --assets option, beside the executable, under
// its install prefix, or in the source tree it was built from. Empty when none exists.
class AssetLocator {
public:
    static std::string Find(const std::string& overrideDir, const std::string& argv0);
};
