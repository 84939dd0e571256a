// `barrage sim` through the binary: short runs of each policy write the four files in
// their shape, the greedy player beats the idle one, four jobs (threads of one process)
// give exactly what the same eight runs give one after the other, and a bad policy file
// stops before anything is written. Runs are a few game minutes, so the suite stays fast.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

using Row = std::map<std::string, std::string>;

// Splits on every comma and knows no quoting, so a cell must not contain one. Cells past the
// header's width are dropped. A short row simply lacks the later columns, and so does a row whose
// last cell is empty, since getline yields nothing after a final comma.
std::vector<Row> ReadCsv(const fs::path& file, std::vector<std::string>* headerOut = nullptr) {
    std::istringstream in(ReadFile(file));
    std::vector<std::string> header;
    std::string line;
    std::getline(in, line);
    std::stringstream h(line);
    for (std::string c; std::getline(h, c, ',');) header.push_back(c);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        Row row;
        size_t k = 0;
        for (std::string c; std::getline(cells, c, ',') && k < header.size(); ++k) row[header[k]] = c;
        rows.push_back(row);
    }
    if (headerOut) *headerOut = header;
    return rows;
}

// A missing column makes at() throw and a cell that does not start with a number makes stod throw,
// so either one fails the test instead of counting as 0.
double Num(const Row& r, const char* column) { return std::stod(r.at(column)); }

// The policy goes into the shell command as it is given, so a caller passing a path must quote it.
// The 0.05 hours are 180 seconds of play, which gives samples at minutes 0, 1, 2 and 3.
Result Sim(const TempDir& dir, const std::string& policy, const fs::path& out, const std::string& more = "") {
    return Barrage(dir, "--seed 3 sim --hours 0.05 --policy " + policy + " --out " + Quote(out.string()) + " " + more);
}

// The summary without its last section, the speed, which is the machine's.
std::string SummaryWithoutSpeed(const fs::path& dir) {
    // Without the heading, find returns npos and substr keeps the whole text, so the comparison
    // would then cover everything the summary holds.
    const std::string s = ReadFile(dir / "summary.md");
    return s.substr(0, s.find("## Speed"));
}

}  // namespace

TEST(SimScenario, EachPolicyWritesTheFourFilesAndGreedyBeatsIdle) {
    TempDir dir;
    // The file name serves as the key later: the path's last part, "saver", names both the output
    // folder and the entry in progress, while "greedy" and "idle" pass through filename()
    // unchanged.
    const fs::path policyFile = dir.path / "saver";
    std::ofstream(policyFile) << "# a saver: only the tank line\nbased_on greedy\nweight critical 0\nweight invader 0\n"
                                 "weight rapid 0\nweight dual 0\nweight heli 0\n";
    std::map<std::string, std::vector<Row>> progress;
    for (const std::string& policy : std::vector<std::string>{"greedy", "idle", policyFile.string()}) {
        const fs::path out = dir.path / ("out-" + fs::path(policy).filename().string());
        auto r = Sim(dir, Quote(policy), out);
        ASSERT_EQ(r.exitCode, 0) << policy << ": " << r.err;
        EXPECT_EQ(r.out, (out / "summary.md").string() + "\n");  // not a terminal: the summary's path alone

        std::vector<std::string> header;
        const auto rows = ReadCsv(out / "progress.csv", &header);
        EXPECT_EQ(header.size(), 19u);
        ASSERT_EQ(rows.size(), 4u) << policy;  // minutes 0 to 3 of run 1
        EXPECT_EQ(rows.back().at("run"), "1");
        EXPECT_EQ(rows.back().at("minute"), "3");
        // Damage is a running total within the run, so it may stand still from one minute to the
        // next but not fall.
        for (size_t k = 1; k < rows.size(); ++k) EXPECT_GE(Num(rows[k], "damage"), Num(rows[k - 1], "damage"));
        // The expected header is 45 characters long; the substring compares just that much and
        // leaves the events after it out.
        EXPECT_EQ(ReadFile(out / "events.csv").substr(0, 45), "run,seconds,event,subject,level,amount,result");
        const std::string summary = ReadFile(out / "summary.md");
        for (const char* part : {"| Tank level 121 |", "| All 16 cards", "Coins from hits", "Diamonds from videos",
                                 "Longest between two purchases", "## Bosses", "## Speed"})
            EXPECT_NE(summary.find(part), std::string::npos) << policy << ": " << part;
        const std::string svg = ReadFile(out / "progress.svg");
        // The closing tag and its newline are 7 characters, so the last one found at size - 7
        // means that nothing follows it and the drawing was written to its end.
        EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
        EXPECT_NE(svg.find("<polygon"), std::string::npos);
        EXPECT_NE(svg.find("bosses beaten"), std::string::npos);
        progress[fs::path(policy).filename().string()] = rows;
    }
    // The last row is the state at minute 3. The ASSERT on four rows above leaves the test on
    // failure, so back() does not meet an empty vector here.
    const Row& greedy = progress["greedy"].back();
    const Row& idle = progress["idle"].back();
    // Idle stays at tank level 1, as checked below, so greedy has to end above level 3.
    EXPECT_GT(Num(greedy, "tank"), Num(idle, "tank") + 2);
    EXPECT_GT(Num(greedy, "damage"), Num(idle, "damage"));
    EXPECT_EQ(Num(idle, "tank"), 1);
    const Row& saver = progress["saver"].back();
    EXPECT_GT(Num(saver, "tank"), 1);
    // The saver starts from greedy, which would buy these lines too; its weights of 0 must hold
    // them at their first-run level of 1 while the tank still rises.
    EXPECT_EQ(Num(saver, "critical"), 1);
    EXPECT_EQ(Num(saver, "invader"), 1);

    const auto events = ReadCsv(dir.path / "out-greedy" / "events.csv");
    std::map<std::string, int> kinds;
    // Indexing the map creates a missing count as 0, so a kind of event that did not occur fails
    // the checks below with a plain 0.
    for (const Row& e : events) ++kinds[e.at("event")];
    EXPECT_GT(kinds["purchase"], 0);
    EXPECT_GT(kinds["claim"], 0);
}

TEST(SimScenario, FourJobsOnThreadsGiveWhatTheSameRunsGiveOneAfterTheOther) {
    TempDir dir;
    const fs::path one = dir.path / "one", four = dir.path / "four";
    // Both commands use the same seed, hours, policy and number of runs; only the jobs and the
    // output folder differ, so a difference between the files can come from the threads alone.
    ASSERT_EQ(Barrage(dir, "--seed 5 sim --hours 0.04 --policy greedy --runs 8 --jobs 1 --out " + Quote(one.string()))
                  .exitCode,
              0);
    ASSERT_EQ(Barrage(dir, "--seed 5 sim --hours 0.04 --policy greedy --runs 8 --jobs 4 --out " + Quote(four.string()))
                  .exitCode,
              0);
    for (const char* file : {"progress.csv", "events.csv", "progress.svg"})
        EXPECT_EQ(ReadFile(one / file), ReadFile(four / file)) << file;
    EXPECT_EQ(SummaryWithoutSpeed(one), SummaryWithoutSpeed(four));
    const auto rows = ReadCsv(four / "progress.csv");
    // 0.04 hours are 144 seconds, which reach minutes 0, 1 and 2: three rows a run, times eight
    // runs.
    ASSERT_EQ(rows.size(), 24u);  // eight runs, minutes 0 to 2 each, in run order
    // Integer division turns the row into its run: rows 0 to 2 give run 1, rows 21 to 23 give run
    // 8. Threads may finish in another order, but the file must not show it.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].at("run"), std::to_string(i / 3 + 1)) << "row " << i;
    // The first run takes the seed 5 itself and each later run the next one, so the eighth has 12.
    EXPECT_NE(ReadFile(four / "summary.md").find("(seeds 5 - 12)"), std::string::npos);
}

TEST(SimScenario, BadPolicyIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    const fs::path file = dir.path / "bad.policy";
    std::ofstream(file) << "based_on greedy\n\nweight tank 1\nburst_on lots\n";
    auto r = Sim(dir, Quote(file.string()), dir.path / "o");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(file.string() + ":4: burst_on: "), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir.path / "o"));

    // This is neither a built-in name nor a file. It can use the folder "o" again because the
    // refused run before it must not have made it.
    auto unknown = Sim(dir, "random", dir.path / "o");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.err.find("neither idle, greedy nor a readable policy file"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path / "o"));
}
