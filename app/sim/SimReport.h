// The simulator's files in the output folder: progress.csv (a row a game minute per run),
// events.csv (every decision with its run and game time) and summary.md (medians and
// ranges across the runs: milestones, earnings by source, waits, bosses, speed). The
// speed section comes last and is the only part that depends on the machine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimRunResult.h"
#include "app/sim/SimSessions.h"

struct SimReportInfo {
    std::string policy;
    double hours = 0;
    int jobs = 1;
    double wallSeconds = 0;  // of all runs together
    SimSessions sessions;    // the play pattern, when the player played in sessions
};

class SimReport {
public:
    static constexpr int kWaitLevels = 100;  // purchase waits are measured up to this tank level

    static bool WriteProgress(const std::filesystem::path& file, const std::vector<SimRunResult>& runs);
    static bool WriteEvents(const std::filesystem::path& file, const std::vector<SimRunResult>& runs);
    static bool WriteSummary(const std::filesystem::path& file, const std::vector<SimRunResult>& runs,
                             const SimReportInfo& info);

    // Game seconds until the tank reached `level`; negative when it never did.
    static double TimeToTankLevel(const SimRunResult& run, int64_t level);
    // The longest gap in seconds between two purchases made before the tank reached kWaitLevels.
    static double LongestPurchaseWait(const SimRunResult& run);
    // The longest gap in seconds between two purchases of one shop line (SimPolicy::kLineNames).
    static double LongestLineStall(const SimRunResult& run, const std::string& line);
};
