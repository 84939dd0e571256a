// progress.svg: the six levels (upper panel) and the bosses beaten (lower panel) over
// game hours, each the median across the runs with the range between the lowest and the
// highest run shaded. A run that stopped early keeps its last values.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimRunResult.h"

class SimChart {
public:
    static bool Write(const std::filesystem::path& file, const std::vector<SimRunResult>& runs, const std::string& title);
};
