// Runs N simulated runs, J at a time, each on a thread of its own in this process: every
// run has its own engine, its own scene-wide managers and its own in-memory store, and the
// engine's current pointer is per thread, so runs cannot see each other and the results do
// not depend on J. The art and sound are made once, before the first run starts, and every
// run reads them (nothing writes them once made). The results are gathered in run order.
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
    // Runs `runs` runs with seeds seed, seed + 1, ...; `progress` is called on the calling
    // thread whenever a run has played a game minute or ended (may be empty). On a failed
    // run returns false with its message (the runs under way play to their end, no more
    // start).
    static bool Run(const SimRunConfig& base, int runs, int jobs, uint64_t seed, std::vector<SimRunResult>& results,
                    std::string& error, const std::function<void(const SimJobsProgress&)>& progress);
};
