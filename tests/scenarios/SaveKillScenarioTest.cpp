// The game killed at random moments while it buys, claims and earns: every save left behind
// passes SQLite's integrity check and holds exactly what some run of whole operations wrote.
//
// The run is seeded, so every copy writes the same commits in the same order. One run to its
// end prints them ("commits"); that record shows each operation is one commit (a level bought
// comes with its coins, a claim with its diamonds), and each killed copy's save must equal the
// state after one of those commits: a prefix of whole operations, nothing half-written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "tests/scenarios/ScenarioSupport.h"

namespace {

using scenario::TempDir;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using State = std::map<std::string, std::string>;  // key -> "int:N" / "string:TEXT"

constexpr int kKills = 50;        // copies killed before their run ended
constexpr int kMostBatches = 30;  // a copy that ends before its moment is not counted: more batches
constexpr int kAtOnce = 5;        // copies running side by side, each on a save of its own
constexpr unsigned kSeed = 20261223;

const std::string kScript = std::string(BARRAGE_FIXTURES) + "/save_kill.txt";

pid_t Spawn(const fs::path& save, const fs::path& out) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(99);
        execl(BARRAGE_BINARY, "barrage", "--save", save.c_str(), "run", kScript.c_str(), static_cast<char*>(nullptr));
        _exit(98);
    }
    return pid;
}

std::vector<State> CommitsOf(const std::string& out) {
    std::vector<State> commits;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("commit", 0) != 0) continue;
        std::istringstream words(line.substr(6));
        State writes;
        for (std::string w; words >> w;) writes[w.substr(0, w.find('='))] = w.substr(w.find('=') + 1);
        commits.push_back(std::move(writes));
    }
    return commits;
}

// The save's rows; empty when there is no file. *problem names what is wrong with it.
State ReadSave(const fs::path& save, std::string* problem) {
    State rows;
    if (!fs::exists(save)) return rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) != SQLITE_ROW ||
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != "ok")
        *problem = "integrity check: " + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))); };
            rows[text(0)] = text(1) + ":" + text(2);
        }
    }  // no table yet: killed before the first commit
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

TEST(SaveKill, EveryKilledSaveIsWholeOperationsAndPassesItsCheck) {
    TempDir dir;
    const auto start = Clock::now();
    int status = 0;
    const pid_t reference = Spawn(dir.path / "reference.db", dir.path / "reference.txt");
    ASSERT_EQ(waitpid(reference, &status, 0), reference);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The reference ran alone; on a loaded machine it can take several times as long as the
    // copies do, so a copy that ends before its moment shortens the run length used after it.
    double runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::vector<State> commits = CommitsOf(scenario::ReadFile(dir.path / "reference.txt"));

    // Each operation is one commit: a level with its price, a claim with its reward.
    const std::set<std::string> levels = {"lv_tank", "lv_critical", "lv_dummy", "lv_rapid", "lv_dual", "lv_heli"};
    int purchases = 0, claims = 0;
    for (const State& c : commits) {
        if (c.count("default_setup")) continue;  // the first-run reset writes everything at once
        for (const auto& [key, value] : c) {
            if (levels.count(key)) {
                ++purchases;
                EXPECT_TRUE(c.count("count_coin")) << key << " bought without its coins";
            }
            if (key.size() > 12 && key.compare(key.size() - 12, 12, "_achievement") == 0) {
                ++claims;
                EXPECT_TRUE(c.count("count_dia")) << key << " claimed without its diamonds";
            }
        }
    }
    ASSERT_GT(purchases, 100);
    ASSERT_GT(claims, 20);

    std::vector<State> states{State{}};  // the file after 0, 1, 2, ... commits
    for (const State& c : commits) {
        State next = states.back();
        for (const auto& [key, value] : c) next[key] = value;
        states.push_back(std::move(next));
    }

    std::mt19937 random(kSeed);
    int killed = 0;
    for (int batch = 0; batch < kMostBatches && killed < kKills; ++batch) {
        std::uniform_real_distribution<double> moment(0.02 * runSeconds, 0.95 * runSeconds);
        std::vector<std::pair<double, int>> at;  // (kill moment, copy)
        std::vector<double> momentOf(kAtOnce);
        std::vector<pid_t> pids;
        const auto began = Clock::now();
        for (int i = 0; i < kAtOnce; ++i) {
            const fs::path save = dir.path / ("copy" + std::to_string(batch * kAtOnce + i) + ".db");
            pids.push_back(Spawn(save, "/dev/null"));
            momentOf[size_t(i)] = moment(random);
            at.emplace_back(momentOf[size_t(i)], i);
        }
        std::sort(at.begin(), at.end());
        for (const auto& [seconds, i] : at) {
            std::this_thread::sleep_until(began + std::chrono::duration<double>(seconds));
            kill(pids[size_t(i)], SIGKILL);
        }
        for (int i = 0; i < kAtOnce; ++i) {
            waitpid(pids[size_t(i)], &status, 0);
            if (WIFSIGNALED(status))
                ++killed;
            else
                runSeconds = std::min(runSeconds, momentOf[size_t(i)]);
            const fs::path save = dir.path / ("copy" + std::to_string(batch * kAtOnce + i) + ".db");
            std::string problem;
            const State rows = ReadSave(save, &problem);
            EXPECT_EQ(problem, "") << save;
            EXPECT_NE(std::find(states.begin(), states.end(), rows), states.end())
                << save << ": " << rows.size() << " keys, not the state after any whole commit";
        }
    }
    EXPECT_GE(killed, kKills);
    std::cout << "kills " << killed << ", commits " << commits.size() << ", purchases " << purchases << ", claims "
              << claims << "\n";
    for (const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
}

}  // namespace
