// progress.svg: the six levels (upper panel) and the bosses beaten (lower panel) over
// game hours, each the median across the runs with the range between the lowest and the
// highest run shaded (every range first, so no range hides a median line). A run that
// stopped early keeps its last values. Each boss's first victory is marked on the levels
// at its median time and tank level. With sessions the axis is days on the wall clock.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimRunResult.h"
#include "app/sim/SimSessions.h"

class SimChart {
public:
    static bool Write(const std::filesystem::path& file, const std::vector<SimRunResult>& runs,
                      const std::string& title, const SimSessions& sessions = {});
};
