/*
 * Turns the simulator's command line options into a batch of runs and a folder of results. Run
 * settles the policy and then the output folder before it starts the long work, so a bad option
 * fails at once. SimJobs::Run then fills one vector of results, which the report and chart writers
 * share, and reports progress through a callback that redraws a single terminal line. The exit
 * code is 2 for a policy that cannot be loaded, 1 for a later failure and 0 once the four files
 * are written.
 */
#include "app/SimMode.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/sim/SimChart.h"
#include "app/sim/SimJobs.h"
#include "app/sim/SimPolicy.h"
#include "app/sim/SimReport.h"
#include "engine/core/Log.h"

namespace {

constexpr int kBarWidth = 30;
constexpr double kBarRefreshSeconds = 0.25;

// A named policy, or one read from a file; nullopt after printing why not.
std::optional<SimPolicy> LoadPolicy(const std::string& nameOrFile) {
    // A name that Named knows wins over a file of the same name.
    if (auto named = SimPolicy::Named(nameOrFile)) return named;
    std::string error;
    // A filled error means the text was taken for sessions but is malformed, so it is reported
    // here; an empty one lets the text go on as a file name.
    if (!SimSessions::Parse(nameOrFile, error) && !error.empty()) {
        std::cerr << "barrage: sim: --policy " << error << "\n";
        return std::nullopt;
    }
    std::ifstream in(nameOrFile);
    if (!in) {
        std::cerr << "barrage: sim: --policy " << nameOrFile << " is neither idle, greedy nor a readable policy file\n";
        return std::nullopt;
    }
    auto policy = SimPolicy::Parse(in, nameOrFile, error);
    if (!policy) std::cerr << error << "\n";
    return policy;
}

// Redraws the bar on the terminal at most a few times a second.
struct ProgressBar {
    double hours;
    // Starts far enough below zero that the first call draws even at 0 seconds: 0 - (-1) is more
    // than 0.25.
    double lastDrawn = -1;

    void Draw(const SimJobsProgress& p) {
        if (p.runsDone < p.runs && p.wallSeconds - lastDrawn < kBarRefreshSeconds) return;
        lastDrawn = p.wallSeconds;
        const double total = hours * p.runs;
        // With 10 hours and 4 runs, 10 game hours done are a quarter of 40, so int(7.5) gives 7
        // marks and 23 dots. The cap at 1 keeps kBarWidth - filled from going negative, which
        // size_t would turn into a huge length.
        const int filled = total > 0 ? int(kBarWidth * std::min(1.0, p.gameHours / total)) : kBarWidth;
        const double speed = p.wallSeconds > 0 ? p.gameHours * 3600 / p.wallSeconds : 0;
        std::printf("\r[%s%s] runs %d/%d, %.1f game h, %.0fx", std::string(size_t(filled), '#').c_str(),
                    std::string(size_t(kBarWidth - filled), '.').c_str(), p.runsDone, p.runs, p.gameHours, speed);
        std::fflush(stdout);
    }
};

}  // namespace

int SimMode::Run(const AppOptions& o, const std::string& assetsDir) {
    engine::Log::SetQuiet(true);
    namespace fs = std::filesystem;
    std::optional<SimPolicy> policy = LoadPolicy(o.simPolicy);
    if (!policy) return 2;
    std::error_code ec;
    fs::create_directories(o.simOut, ec);
    if (ec) {
        std::cerr << "barrage: sim: cannot create " << o.simOut << ": " << ec.message() << "\n";
        return 1;
    }
    SimRunConfig config;
    config.assetsDir = assetsDir;
    config.language = o.language.empty() ? "en" : o.language;
    config.policy = *policy;
    config.hours = o.simHours;

    const bool terminal = isatty(STDOUT_FILENO) == 1;
    const SimSessions& sessions = policy->sessions;  // with sessions the hours are the wall clock's
    ProgressBar bar{sessions.on() ? sessions.PlaySecondsWithin(o.simHours) / 3600 : o.simHours};
    std::vector<SimRunResult> results;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const bool ok =
        SimJobs::Run(config, o.simRuns, o.simJobs, o.seed.value_or(1), results, error, [&](const SimJobsProgress& p) {
            if (terminal) bar.Draw(p);
        });
    if (terminal) std::printf("\n");
    if (!ok) {
        std::cerr << "barrage: sim: " << error << "\n";
        return 1;
    }
    const SimReportInfo info{policy->name, o.simHours, o.simJobs,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), sessions};
    const fs::path out(o.simOut);
    // The chain stops at the first file that fails, so the summary is not written after a failure;
    // files written before it stay.
    const bool written =
        SimReport::WriteProgress(out / "progress.csv", results) &&
        SimReport::WriteEvents(out / "events.csv", results) &&
        SimChart::Write(out / "progress.svg", results,
                        "Barrage: " + policy->name + ", " + std::to_string(results.size()) + " runs", sessions) &&
        SimReport::WriteSummary(out / "summary.md", results, info);
    if (!written) {
        std::cerr << "barrage: sim: cannot write into " << o.simOut << "\n";
        return 1;
    }
    std::cout << (out / "summary.md").string() << "\n";
    return 0;
}
