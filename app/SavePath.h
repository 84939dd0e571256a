// Where the player's save lives: --save when given (":memory:" for /dev/null or ""), else
// save.db in SDL's preference folder (~/.local/share/barrage/ on Linux). The window and the
// save export/import commands share it, so both reach the same file.
#pragma once

#include <string>

#include "app/AppOptions.h"

class SavePath {
public:
    // ":memory:" when no folder for the save can be found (logged).
    static std::string For(const AppOptions& options);
};
