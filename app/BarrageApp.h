// The executable: reads the command line and runs the chosen mode.
//   barrage [--save PATH] [--lang ko|ja|en] [--seed N] [--fullscreen]   play in a window
//   barrage run SCRIPT|-  [--screenshots]                               headless script driver
//   barrage check-data [DIR]                                            validate the tables
//   barrage save export FILE | save import FILE  [--save PATH]           the save as JSON and back
// Options may stand before or after a mode's arguments.
#pragma once

#include "app/AppOptions.h"

class BarrageApp {
public:
    static int Main(int argc, char** argv);

private:
    static int RunScript(const AppOptions& options, const std::string& assets);
    static int CheckData(const AppOptions& options, const std::string& assets);
};
