/*
 * Boils finished runs down to two CSV tables and a Markdown summary. Most summary figures take the
 * same path: a run's events or samples are reduced to one number, the numbers of the runs are
 * gathered in a vector, and SimStats::Of turns that into the median and range that Cell prints. In
 * the tables a run that never got to a milestone or a boss is left out of the vector, not entered
 * as zero, so the run count in a row can be below the total. The scans stop at the first match or
 * at a time limit, so they rely on events being stored in time order.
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

// Also serves as the number of cards in Milestones and as the number of bits in its victory mask,
// so it must stay below the width of an int. The row titles there spell out 16 themselves.
constexpr int kBosses = 16;

std::string Fixed(double v, int digits) {
    // snprintf cuts a longer text off at 63 characters instead of running past the array.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// A cell "median (low - high)" of figures some runs may lack; `scale` turns them into the unit shown.
std::string Cell(const std::vector<double>& values, int runs, double scale, int digits) {
    // Yields three table columns without the outer bars, and the "not reached" text has the same
    // two separators, so a row keeps its width either way. With scale 3600 and 2 digits, a median
    // of 5400 seconds prints as 1.50.
    const SimSpread s = SimStats::Of(values);
    if (s.count == 0) return "not reached | - | 0 of " + std::to_string(runs);
    return Fixed(s.median / scale, digits) + " | " + Fixed(s.low / scale, digits) + " - " +
           Fixed(s.high / scale, digits) + " | " + std::to_string(s.count) + " of " + std::to_string(runs);
}

// The same cell of figures mapped through `f` first (seconds of play to days, to sessions).
std::string MappedCell(const std::vector<double>& values, int runs, const std::function<double(double)>& f,
                       int digits) {
    // The mapping comes before the statistics, so the median and range are those of the mapped
    // figures; they are already in the unit shown, hence the scale of 1 below.
    std::vector<double> mapped;
    for (double v : values) mapped.push_back(f(v));
    return Cell(mapped, runs, 1, digits);
}

// With sessions, the "| days | session |" cells after a milestone's hours.
std::string SessionCells(const std::vector<double>& times, int runs, const SimSessions& sessions) {
    // Without sessions the row must end after its four columns, to match the shorter header
    // Milestones writes; with them the two cells below add four more.
    if (!sessions.on()) return "";
    auto cell = [&](const std::function<double(double)>& f, int digits) {
        // Cutting at the last separator turns "2.0 | 1.0 - 3.0 | 4 of 5" into "2.0 | 1.0 - 3.0".
        // It works because Cell puts the count last, also when nothing was reached.
        const std::string c = MappedCell(times, runs, f, digits);
        return c.substr(0, c.rfind(" | "));  // the count of runs is in the hours' cell already
    };
    return " | " + cell([&](double t) { return sessions.DayAt(t); }, 1) + " | " +
           cell([&](double t) { return double(sessions.SessionAt(t)); }, 0);
}

// Seconds of the first event that `match` accepts, per run that has one.
std::vector<double> FirstTimes(const std::vector<SimRunResult>& runs,
                               const std::function<bool(const SimEvent&, int&)>& match) {
    // Runs without a match add nothing, so an index here does not tell which run a time came from.
    std::vector<double> times;
    for (const SimRunResult& r : runs) {
        // Scratch space for `match`, fresh for each run, so a condition that builds up over
        // several events cannot carry over from the run before.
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
        // Strictly later, so a purchase in the same second still counts. With purchases of level 2
        // at 10 s and level 3 at 20 s, the answer is 2 for 15 s and 3 for 20 s.
        if (e.seconds > seconds) break;
        if (e.event == "purchase" && e.subject == "tank") level = e.level;
    }
    return level;
}

void Milestones(std::ostream& out, const std::vector<SimRunResult>& runs, const SimSessions& sessions) {
    const int n = int(runs.size());
    out << "## Time to milestones (game hours" << (sessions.on() ? " of play, days on the wall clock, sessions" : "")
        << ")\n\n| Milestone | Median | Range | Runs |"
        << (sessions.on()
                ? " Day: median | Day: range | Session: median | Session: range |\n|---|---|---|---|---|---|---|---|\n"
                : "\n|---|---|---|---|\n");
    auto row = [&](const std::string& name, const std::vector<double>& times) {
        out << "| " << name << " | " << Cell(times, n, 3600, 2) << SessionCells(times, n, sessions) << " |\n";
    };
    for (int64_t level : {16, 50, 121, 200, 250}) {
        std::vector<double> times;
        // Zero is a valid time, for a run that starts at the level or above; only the negative
        // "never" is dropped.
        for (const SimRunResult& r : runs)
            if (double t = SimReport::TimeToTankLevel(r, level); t >= 0) times.push_back(t);
        row("Tank level " + std::to_string(level), times);
    }
    row("First boss victory", FirstTimes(runs, [](const SimEvent& e, int&) { return Won(e); }));
    auto allBosses = [](const SimEvent& e, int& seen) {
        // Boss 1 sets bit 0 and boss 16 bit 15, so beating one again changes nothing and the mask
        // is full at 65535, in whatever order they fell. The subject has to be a number from 1 to
        // 16: std::stoi throws on text that is not a number.
        if (Won(e)) seen |= 1 << (std::stoi(e.subject) - 1);
        return seen == (1 << kBosses) - 1;
    };
    row("All 16 bosses beaten", FirstTimes(runs, allBosses));
    // Card counts are read from the samples, which carry a minute, not a second. Minutes become
    // seconds because row divides by 3600: minute 90 is 5400 s and prints as 1.50.
    std::vector<double> cards;
    for (const SimRunResult& r : runs)
        for (const SimSample& s : r.samples)
            if (s.cards >= kBosses) {
                cards.push_back(double(s.minute) * 60);
                break;
            }
    row("All 16 cards (to the minute)", cards);
    out << "\n";
}

void Earnings(std::ostream& out, const std::vector<SimRunResult>& runs) {
    struct Source {
        const char* name;
        int64_t SimSample::*field;
    };
    // Pairing each title with a pointer to its sample field lets one loop print all the rows; a
    // new source needs just another entry here.
    const Source sources[] = {
        {"Coins from hits", &SimSample::coinsHits},          {"Coins from boxes", &SimSample::coinsBoxes},
        {"Diamonds from awards", &SimSample::diaAwards},     {"Diamonds from boxes", &SimSample::diaBoxes},
        {"Diamonds from boss rewards", &SimSample::diaBoss}, {"Diamonds from videos", &SimSample::diaVideos}};
    out << "## Earned per game hour, by source\n\n| Source | Median | Range | Runs |\n|---|---|---|---|\n";
    for (const Source& s : sources) {
        std::vector<double> perHour;
        // The guards keep out a division by zero and a back() on an empty vector. The last sample
        // stands for the whole run: 500 coins in 1800 s of play become 1000 per hour.
        for (const SimRunResult& r : runs)
            if (r.gameSeconds > 0 && !r.samples.empty())
                perHour.push_back(double(r.samples.back().*s.field) * 3600 / r.gameSeconds);
        out << "| " << s.name << " | " << Cell(perHour, int(runs.size()), 1, 0) << " |\n";
    }
    out << "\n";
}

void Waits(std::ostream& out, const std::vector<SimRunResult>& runs) {
    std::vector<double> purchases, diamonds;
    for (const SimRunResult& r : runs) {
        purchases.push_back(SimReport::LongestPurchaseWait(r));
        // A run without such a wait is entered as zero, not left out, so it pulls the median down
        // and is counted among the runs.
        double longest = 0;
        for (const SimEvent& e : r.events)
            if (e.event == "diamond_wait") longest = std::max(longest, e.amount);
        diamonds.push_back(longest);
    }
    const int n = int(runs.size());
    out << "## Waits (game minutes)\n\n| Wait | Median | Range | Runs |\n|---|---|---|---|\n"
        << "| Longest between two purchases, tank levels 1-" << SimReport::kWaitLevels << " | "
        << Cell(purchases, n, 60, 1) << " |\n"
        << "| Longest held by diamonds alone (a learnt skill waits for diamonds, nothing in the shop affordable) | "
        << Cell(diamonds, n, 60, 1) << " |\n";
    // These must equal the subjects of the purchase events. A name that matches none raises no
    // error: its row would show a stall of 0.0.
    for (const char* line : {"tank", "critical", "invader", "rapid", "dual", "heli"}) {
        std::vector<double> stalls;
        for (const SimRunResult& r : runs) stalls.push_back(SimReport::LongestLineStall(r, line));
        out << "| Longest between two purchases of " << line << " | " << Cell(stalls, n, 60, 1) << " |\n";
    }
    out << "\n";
}

// Sessions in which the player neither bought nor claimed anything, per run.
void EmptySessions(std::ostream& out, const std::vector<SimRunResult>& runs, const SimSessions& sessions) {
    if (!sessions.on()) return;
    std::vector<double> empty, played;
    for (const SimRunResult& r : runs) {
        // The session in which the run ended, taken as the number played.
        const int64_t count = sessions.SessionAt(r.gameSeconds);
        // Indexed by session number, which starts at 1; slot 0 stays unused and is skipped in the
        // count below. With 3 sessions and purchases in the first and third, one slot stays false
        // and the run has one empty session.
        std::vector<bool> busy(size_t(count) + 1, false);
        for (const SimEvent& e : r.events)
            if (e.event == "purchase" || e.event == "claim")
                busy[size_t(std::min(count, sessions.SessionAt(e.seconds)))] = true;
        empty.push_back(double(std::count(busy.begin() + 1, busy.end(), false)));
        played.push_back(double(count));
    }
    const int n = int(runs.size());
    out << "## Sessions (" << sessions.Describe() << ")\n\n| Figure | Median | Range | Runs |\n|---|---|---|---|\n"
        << "| Sessions played | " << Cell(played, n, 1, 0) << " |\n"
        << "| Sessions without a purchase or a claim | " << Cell(empty, n, 1, 0) << " |\n\n";
}

// The first victory over each boss and the time since the boss before's.
void Bosses(std::ostream& out, const std::vector<SimRunResult>& runs, const SimSessions& sessions) {
    const int n = int(runs.size());
    out << "## Bosses: first victory\n\n| Boss | Game hours: median | Range | Runs | Tank level: median | Seconds "
           "left: median | "
           "Battles lost before it: median | Gap to the boss before (game hours): median | Gap: range |"
        << (sessions.on() ? " Day: median | Gap (days): median | Gap (days): range "
                            "|\n|---|---|---|---|---|---|---|---|---|---|---|---|\n"
                          : "\n|---|---|---|---|---|---|---|---|---|\n");
    // Carried from one boss to the next, so the bosses must be gone through in ascending order.
    // The -1 means no victory, which also leaves boss 1 without a gap.
    std::vector<double> before(runs.size(), -1);  // per run, the first victory over the boss before
    for (int b = 1; b <= kBosses; ++b) {
        std::vector<double> times, levels, left, losses, gaps, dayGaps;
        for (size_t i = 0; i < runs.size(); ++i) {
            const SimRunResult& r = runs[i];
            int lost = 0;
            double won = -1;
            for (const SimEvent& e : r.events) {
                if (e.event != "boss" || e.subject != std::to_string(b)) continue;
                if (e.result == "lost") {
                    ++lost;
                    continue;
                }
                won = e.seconds;
                times.push_back(e.seconds);
                levels.push_back(double(TankLevelAt(r, e.seconds)));
                left.push_back(e.amount);
                // Stored only along with a victory: defeats by a boss the run never beat do not
                // enter the median.
                losses.push_back(lost);
                break;
            }
            // A gap needs both victories. Boss 1 beaten at 3600 s and boss 2 at 9000 s give 5400
            // s, printed as 1.50 hours.
            if (won >= 0 && before[i] >= 0) {
                gaps.push_back(won - before[i]);
                // Each moment is turned into a day first and then subtracted, so the time away
                // between sessions is part of the gap.
                dayGaps.push_back(sessions.DayAt(won) - sessions.DayAt(before[i]));
            }
            // Set even when there was no victory, so the next boss gets no gap instead of one
            // measured from two bosses back.
            before[i] = won;
        }
        // Levels, seconds left and losses are filled together, so the count of the first decides
        // below whether all three are shown.
        const SimSpread lv = SimStats::Of(levels), l = SimStats::Of(left), lo = SimStats::Of(losses);
        const SimSpread g = SimStats::Of(gaps), dg = SimStats::Of(dayGaps);
        out << "| " << b << " | " << Cell(times, n, 3600, 2) << " | "
            << (lv.count ? Fixed(lv.median, 0) + " | " + Fixed(l.median, 0) + " | " + Fixed(lo.median, 0) : "- | - | -")
            << " | "
            << (g.count ? Fixed(g.median / 3600, 2) + " | " + Fixed(g.low / 3600, 2) + " - " + Fixed(g.high / 3600, 2)
                        : "- | -");
        if (sessions.on()) {
            // Here the median time is turned into a day, whereas SessionCells turns every time
            // into a day and then takes the median.
            const SimSpread d = SimStats::Of(times);
            out << " | " << (d.count ? Fixed(sessions.DayAt(d.median), 1) : "-") << " | "
                << (dg.count ? Fixed(dg.median, 1) + " | " + Fixed(dg.low, 1) + " - " + Fixed(dg.high, 1) : "- | -");
        }
        out << " |\n";
    }
    out << "\n";
}

void Speed(std::ostream& out, const std::vector<SimRunResult>& runs, const SimReportInfo& info) {
    std::vector<double> speeds, cpuSpeeds;
    // Game time summed over the runs, later divided by the shared wall time, gives the throughput
    // of all jobs: 4 runs of 3600 s done in 10 s make 1440.
    double game = 0;
    for (const SimRunResult& r : runs) {
        speeds.push_back(r.Speed());
        cpuSpeeds.push_back(r.CpuSpeed());
        game += r.gameSeconds;
    }
    const SimSpread s = SimStats::Of(speeds), cpu = SimStats::Of(cpuSpeeds);
    out << "## Speed (game seconds per wall second)\n\n"
        << "- One run: median " << Fixed(s.median, 0) << ", range " << Fixed(s.low, 0) << " - " << Fixed(s.high, 0)
        << "\n"
        << "- One run per second of its own processor time (what the machine's other load leaves out): median "
        << Fixed(cpu.median, 0) << ", range " << Fixed(cpu.low, 0) << " - " << Fixed(cpu.high, 0) << "\n"
        << "- All runs together with " << info.jobs
        << " jobs: " << Fixed(info.wallSeconds > 0 ? game / info.wallSeconds : 0, 0) << " ("
        << Fixed(info.wallSeconds, 1) << " s of wall time)\n";
}

}  // namespace

double SimReport::TimeToTankLevel(const SimRunResult& run, int64_t level) {
    // A level held from the start has no purchase event, so the first sample has to answer for it.
    if (!run.samples.empty() && run.samples.front().tank >= level) return 0;
    // Accepts a higher level too, in case no event carries exactly the one asked for.
    for (const SimEvent& e : run.events)
        if (e.event == "purchase" && e.subject == "tank" && e.level >= level) return e.seconds;
    return -1;
}

double SimReport::LongestLineStall(const SimRunResult& run, const std::string& line) {
    // The -1 marks that no purchase was seen yet, so neither the time before the first nor that
    // after the last counts. Purchases at 10, 40 and 100 s give 60; a single one gives 0.
    double last = -1, longest = 0;
    for (const SimEvent& e : run.events) {
        if (e.event != "purchase" || e.subject != line) continue;
        if (last >= 0) longest = std::max(longest, e.seconds - last);
        last = e.seconds;
    }
    return longest;
}

double SimReport::LongestPurchaseWait(const SimRunResult& run) {
    const double end = TimeToTankLevel(run, kWaitLevels);
    // Starting at 0 makes the time up to the first purchase count as a wait, unlike in
    // LongestLineStall.
    double last = 0, longest = 0;
    for (const SimEvent& e : run.events) {
        if (e.event != "purchase") continue;
        // The purchase that reaches the level is still measured; only later ones end the scan. A
        // negative end means the level was never reached, and then the whole run is scanned.
        // Purchases at 30 and 100 s in a run of 400 s then give 300, from the tail added below.
        if (end >= 0 && e.seconds > end) break;
        longest = std::max(longest, e.seconds - last);
        last = e.seconds;
    }
    if (end < 0) longest = std::max(longest, run.gameSeconds - last);  // still waiting when the run ended
    return longest;
}

bool SimReport::WriteProgress(const std::filesystem::path& file, const std::vector<SimRunResult>& runs) {
    std::ofstream out(file);
    // The run number is put in front here and in the rows, so kHeader and SimSample::Write must
    // keep the same columns in the same order.
    out << "run," << SimSample::kHeader << "\n";
    for (const SimRunResult& r : runs)
        for (const SimSample& s : r.samples) {
            out << r.run << ',';
            s.Write(out);
            out << '\n';
        }
    // A failed open or write leaves the stream in a failed state in which later output does
    // nothing, so this one test at the end covers the earlier steps too.
    return bool(out);
}

bool SimReport::WriteEvents(const std::filesystem::path& file, const std::vector<SimRunResult>& runs) {
    std::ofstream out(file);
    // Spelled out here, so a change to the columns of SimEvent::Write has to be made in this line
    // as well.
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
    // Taken from the ends of the vector, so the range in the title is right when the runs are
    // ordered by seed. Without runs both are 0, as front() and back() need an element.
    const uint64_t first = runs.empty() ? 0 : runs.front().seed, last = runs.empty() ? 0 : runs.back().seed;
    out << "# Simulation: policy " << info.policy << ", " << runs.size() << " runs of up to " << Fixed(info.hours, 2)
        << (info.sessions.on() ? " hours on the wall clock, " + info.sessions.Describe() : std::string(" game hours"))
        << " (seeds " << first << " - " << last << ")\n\n"
        << "Median and range across the runs; \"Runs\" counts the runs that got there. progress.csv, events.csv and "
           "progress.svg beside this file hold the detail.\n\n";
    Milestones(out, runs, info.sessions);
    Earnings(out, runs);
    Waits(out, runs);
    EmptySessions(out, runs, info.sessions);
    Bosses(out, runs, info.sessions);
    Speed(out, runs, info);
    return bool(out);
}
