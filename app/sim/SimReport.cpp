/*
 * Condenses finished runs into two CSV files and a Markdown summary. The CSV writers copy samples
 * and events out row by row, with the run number in front. The summary goes section by section: a
 * section takes figures from the runs, usually by scanning their events, and lets SimStats reduce
 * them to a median and a range for a table row. The scans stop at the first match or at a time
 * limit, so a run's events must be in time order. Times stay in game seconds until they are
 * printed.
 */
#include "app/sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/sim/SimStats.h"

namespace {

// Bosses are numbered from 1 to this in the event subjects; it is also the number of cards that
// makes a full set.
constexpr int kBosses = 16;

std::string Fixed(double v, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// A cell "median (low - high)" of figures some runs may lack; `scale` turns them into the unit shown.
std::string Cell(const std::vector<double>& values, int runs, double scale, int digits) {
    // The result fills three table columns and leaves the outer bars to the caller. With scale
    // 3600 and two digits, a median of 5400 seconds prints as 1.50. Runs without a figure are
    // missing from `values`, so they show in the last column but don't pull the median.
    const SimSpread s = SimStats::Of(values);
    if (s.count == 0) return "not reached | - | 0 of " + std::to_string(runs);
    return Fixed(s.median / scale, digits) + " | " + Fixed(s.low / scale, digits) + " - " + Fixed(s.high / scale, digits) +
           " | " + std::to_string(s.count) + " of " + std::to_string(runs);
}

// Seconds of the first event that `match` accepts, per run that has one.
std::vector<double> FirstTimes(const std::vector<SimRunResult>& runs, const std::function<bool(const SimEvent&, int&)>& match) {
    std::vector<double> times;
    for (const SimRunResult& r : runs) {
        // Starts afresh for each run, so that `match` can gather something over several events
        // without carrying it into the next run.
        int state = 0;
        for (const SimEvent& e : r.events)
            if (match(e, state)) {
                times.push_back(e.seconds);
                break;
            }
    }
    return times;
}

bool Won(const SimEvent& e) { return e.event == "boss" && e.result == "won"; }

// The tank level at a moment: the start level, or the last tank purchase up to then.
int64_t TankLevelAt(const SimRunResult& r, double seconds) {
    int64_t level = r.samples.empty() ? 1 : r.samples.front().tank;
    for (const SimEvent& e : r.events) {
        // A purchase at exactly `seconds` still counts.
        if (e.seconds > seconds) break;
        if (e.event == "purchase" && e.subject == "tank") level = e.level;
    }
    return level;
}

void Milestones(std::ostream& out, const std::vector<SimRunResult>& runs) {
    const int n = int(runs.size());
    out << "## Time to milestones (game hours)\n\n| Milestone | Median | Range | Runs |\n|---|---|---|---|\n";
    for (int64_t level : {16, 50, 121, 200, 250}) {
        std::vector<double> times;
        // A negative time means the level was never reached; such a run is left out rather than
        // averaged in.
        for (const SimRunResult& r : runs)
            if (double t = SimReport::TimeToTankLevel(r, level); t >= 0) times.push_back(t);
        out << "| Tank level " << level << " | " << Cell(times, n, 3600, 2) << " |\n";
    }
    out << "| First boss victory | " << Cell(FirstTimes(runs, [](const SimEvent& e, int&) { return Won(e); }), n, 3600, 2)
        << " |\n";
    // Collects victories as bits: boss 1 sets bit 0, boss 16 sets bit 15, and the set is full at
    // 65535. Beating a boss again changes nothing. Won is tested first because stoi would throw on
    // a subject such as "tank".
    auto allBosses = [](const SimEvent& e, int& seen) {
        if (Won(e)) seen |= 1 << (std::stoi(e.subject) - 1);
        return seen == (1 << kBosses) - 1;
    };
    out << "| All 16 bosses beaten | " << Cell(FirstTimes(runs, allBosses), n, 3600, 2) << " |\n";
    std::vector<double> cards;
    for (const SimRunResult& r : runs)
        for (const SimSample& s : r.samples)
            if (s.cards >= kBosses) {
                // Turned into seconds so that the row can share the hour scale of the others.
                cards.push_back(double(s.minute) * 60);
                break;
            }
    out << "| All 16 cards (to the minute) | " << Cell(cards, n, 3600, 2) << " |\n\n";
}

void Earnings(std::ostream& out, const std::vector<SimRunResult>& runs) {
    struct Source {
        const char* name;
        int64_t SimSample::*field;
    };
    const Source sources[] = {{"Coins from hits", &SimSample::coinsHits},   {"Coins from boxes", &SimSample::coinsBoxes},
                              {"Diamonds from awards", &SimSample::diaAwards}, {"Diamonds from boxes", &SimSample::diaBoxes},
                              {"Diamonds from boss rewards", &SimSample::diaBoss}, {"Diamonds from videos", &SimSample::diaVideos}};
    out << "## Earned per game hour, by source\n\n| Source | Median | Range | Runs |\n|---|---|---|---|\n";
    for (const Source& s : sources) {
        std::vector<double> perHour;
        // The last sample's figure is taken as the total for the run: 50000 coins in 7200 game
        // seconds make 25000 an hour. The test keeps out runs that would divide by zero or have no
        // last sample.
        for (const SimRunResult& r : runs)
            if (r.gameSeconds > 0 && !r.samples.empty()) perHour.push_back(double(r.samples.back().*s.field) * 3600 / r.gameSeconds);
        out << "| " << s.name << " | " << Cell(perHour, int(runs.size()), 1, 0) << " |\n";
    }
    out << "\n";
}

void Waits(std::ostream& out, const std::vector<SimRunResult>& runs) {
    std::vector<double> purchases, diamonds;
    for (const SimRunResult& r : runs) {
        purchases.push_back(SimReport::LongestPurchaseWait(r));
        // A run without a diamond wait enters as 0, so it counts in the median, unlike a missed
        // milestone.
        double longest = 0;
        for (const SimEvent& e : r.events)
            if (e.event == "diamond_wait") longest = std::max(longest, e.amount);
        diamonds.push_back(longest);
    }
    const int n = int(runs.size());
    out << "## Waits (game minutes)\n\n| Wait | Median | Range | Runs |\n|---|---|---|---|\n"
        << "| Longest between two purchases, tank levels 1-" << SimReport::kWaitLevels << " | " << Cell(purchases, n, 60, 1)
        << " |\n"
        << "| Longest held by diamonds alone (a learnt skill waits for diamonds, nothing in the shop affordable) | "
        << Cell(diamonds, n, 60, 1) << " |\n\n";
}

void Bosses(std::ostream& out, const std::vector<SimRunResult>& runs) {
    const int n = int(runs.size());
    out << "## Bosses: first victory\n\n| Boss | Game hours: median | Range | Runs | Tank level: median | Seconds left: median | "
           "Battles lost before it: median |\n|---|---|---|---|---|---|---|\n";
    for (int b = 1; b <= kBosses; ++b) {
        // The four lists grow together, one entry for each run that beat the boss. Defeats in a
        // run that never beat it are therefore not shown.
        std::vector<double> times, levels, left, losses;
        for (const SimRunResult& r : runs) {
            int lost = 0;
            for (const SimEvent& e : r.events) {
                if (e.event != "boss" || e.subject != std::to_string(b)) continue;
                if (e.result == "lost") {
                    ++lost;
                    continue;
                }
                times.push_back(e.seconds);
                levels.push_back(double(TankLevelAt(r, e.seconds)));
                left.push_back(e.amount);
                losses.push_back(lost);
                break;
            }
        }
        const SimSpread lv = SimStats::Of(levels), l = SimStats::Of(left), lo = SimStats::Of(losses);
        // Testing one count is enough, as the lists have equal length. The dashes keep the row at
        // seven columns when nobody won.
        out << "| " << b << " | " << Cell(times, n, 3600, 2) << " | "
            << (lv.count ? Fixed(lv.median, 0) + " | " + Fixed(l.median, 0) + " | " + Fixed(lo.median, 0) : "- | - | -")
            << " |\n";
    }
    out << "\n";
}

void Speed(std::ostream& out, const std::vector<SimRunResult>& runs, const SimReportInfo& info) {
    std::vector<double> speeds, cpuSpeeds;
    double game = 0;
    for (const SimRunResult& r : runs) {
        speeds.push_back(r.Speed());
        cpuSpeeds.push_back(r.CpuSpeed());
        // Summed to give the throughput of parallel runs: 8 runs of 36000 game seconds in 100 wall
        // seconds make 2880.
        game += r.gameSeconds;
    }
    const SimSpread s = SimStats::Of(speeds), cpu = SimStats::Of(cpuSpeeds);
    out << "## Speed (game seconds per wall second)\n\n"
        << "- One run: median " << Fixed(s.median, 0) << ", range " << Fixed(s.low, 0) << " - " << Fixed(s.high, 0) << "\n"
        << "- One run per second of its own processor time (what the machine's other load leaves out): median "
        << Fixed(cpu.median, 0) << ", range " << Fixed(cpu.low, 0) << " - " << Fixed(cpu.high, 0) << "\n"
        << "- All runs together with " << info.jobs << " jobs: " << Fixed(info.wallSeconds > 0 ? game / info.wallSeconds : 0, 0)
        << " (" << Fixed(info.wallSeconds, 1) << " s of wall time)\n";
}

}  // namespace

double SimReport::TimeToTankLevel(const SimRunResult& run, int64_t level) {
    // A run that starts at or above the level has no purchase to show for it, so it is answered
    // from the first sample.
    if (!run.samples.empty() && run.samples.front().tank >= level) return 0;
    for (const SimEvent& e : run.events)
        if (e.event == "purchase" && e.subject == "tank" && e.level >= level) return e.seconds;
    return -1;
}

// Purchases of any shop line count, and the first gap runs from time 0. The purchase that reaches
// the level is still included, later ones are not. If the level is never reached, the tail counts
// too: purchases at 10, 40 and 100 in a run of 400 seconds give 300.
double SimReport::LongestPurchaseWait(const SimRunResult& run) {
    const double end = TimeToTankLevel(run, kWaitLevels);
    double last = 0, longest = 0;
    for (const SimEvent& e : run.events) {
        if (e.event != "purchase") continue;
        if (end >= 0 && e.seconds > end) break;
        longest = std::max(longest, e.seconds - last);
        last = e.seconds;
    }
    if (end < 0) longest = std::max(longest, run.gameSeconds - last);  // still waiting when the run ended
    return longest;
}

bool SimReport::WriteProgress(const std::filesystem::path& file, const std::vector<SimRunResult>& runs) {
    // A stream that failed to open ignores the writes and stays failed, so the check at the end
    // covers that case as well.
    std::ofstream out(file);
    out << "run," << SimSample::kHeader << "\n";
    for (const SimRunResult& r : runs)
        for (const SimSample& s : r.samples) {
            out << r.run << ',';
            s.Write(out);
            out << '\n';
        }
    return bool(out);
}

bool SimReport::WriteEvents(const std::filesystem::path& file, const std::vector<SimRunResult>& runs) {
    std::ofstream out(file);
    // The names after "run" must follow the order in which SimEvent::Write puts its fields.
    out << "run,seconds,event,subject,level,amount,result\n";
    for (const SimRunResult& r : runs)
        for (const SimEvent& e : r.events) {
            out << r.run << ',';
            e.Write(out);
            out << '\n';
        }
    return bool(out);
}

bool SimReport::WriteSummary(const std::filesystem::path& file, const std::vector<SimRunResult>& runs,
                             const SimReportInfo& info) {
    std::ofstream out(file);
    // Only the ends are read, so the printed seed range fits runs that are sorted by seed.
    const uint64_t first = runs.empty() ? 0 : runs.front().seed, last = runs.empty() ? 0 : runs.back().seed;
    out << "# Simulation: policy " << info.policy << ", " << runs.size() << " runs of up to " << Fixed(info.hours, 2)
        << " game hours (seeds " << first << " - " << last << ")\n\n"
        << "Median and range across the runs; \"Runs\" counts the runs that got there. progress.csv, events.csv and "
           "progress.svg beside this file hold the detail.\n\n";
    Milestones(out, runs);
    Earnings(out, runs);
    Waits(out, runs);
    Bosses(out, runs);
    Speed(out, runs, info);
    return bool(out);
}
