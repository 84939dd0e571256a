// `barrage sim`: plays the whole game headless, N runs of one policy with seeds S, S+1,
// ..., J at a time in child processes, and writes progress.csv, events.csv, summary.md
// and progress.svg into the output folder (docs/simulator.md describes them and the
// policies). On a terminal a progress bar shows while it runs; the last line printed is
// the summary's path.
#pragma once

#include <string>

#include "app/AppOptions.h"

class SimMode {
public:
    static int Run(const AppOptions& options, const std::string& assetsDir);
};
