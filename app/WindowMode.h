#pragma once

#include <string>

#include "app/AppOptions.h"

// Plays the game in a real window until the player closes it. Every save write is
// committed as it happens, so closing the window loses nothing.
class WindowMode {
public:
    static int Run(const AppOptions& options, const std::string& assetsDir);
};
