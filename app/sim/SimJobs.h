// Runs N simulated runs, J at a time, each in a child process of its own: every run gets
// a fresh process with one engine and its own scene-wide managers, so runs cannot see
// each other and the results do not depend on J. A child sends its progress (one line a
// game minute) and then its whole result as text through a pipe; the parent gathers the
// results in run order. The art and sound are made once, before the first child starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/sim/SimRun.h"
#include "app/sim/SimRunResult.h"

struct SimJobsProgress {
    int runsDone = 0;
    int runs = 0;
    double gameHours = 0;    // simulated so far, all runs together
    double wallSeconds = 0;  // since the first run started
};

class SimJobs {
public:
    // Runs `runs` runs with seeds seed, seed + 1, ...; `progress` is called whenever a
    // child reports (may be empty). On a failed run returns false with its message.
    static bool Run(const SimRunConfig& base, int runs, int jobs, uint64_t seed, std::vector<SimRunResult>& results,
                    std::string& error, const std::function<void(const SimJobsProgress&)>& progress);
};
