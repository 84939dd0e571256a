// The window ends on SIGHUP as it does on SIGTERM: exit status 0, the save closed and its exit
// backup taken (SIGHUP once ended it with status 129 and no backup).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/scenarios/ScenarioSupport.h"

namespace {

using scenario::TempDir;
namespace fs = std::filesystem;

// Asks every 100 ms, 300 times, so it gives up after about 30 seconds. The last call catches a
// condition that came true during the final sleep.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 300; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

TEST(WindowSignals, HangupEndsTheWindowAsTerminateDoes) {
    for (const int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(sig == SIGHUP ? "SIGHUP" : "SIGTERM");
        TempDir dir;
        const fs::path save = dir.path / "save.db", log = dir.path / "log.txt";
        // The binary is started by fork and exec rather than through Barrage, so that no shell
        // stands between and the signal goes to the game's own process.
        const pid_t child = fork();
        if (child == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // "w" empties the log and "a" then adds stderr to the same file. The child leaves by
            // _exit, so it does not run the exit handlers copied from the test process.
            if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(126);
            execl(BARRAGE_BINARY, "barrage", "--save", save.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        bool ended = false;
        // A child can be waited for only once; a later waitpid would return -1. The flag remembers
        // the success and status keeps its value.
        auto exited = [&] { return ended || (ended = waitpid(child, &status, WNOHANG) == child); };
        // The first-run save is written once the game scene is up.
        WaitFor([&] {
            std::error_code ec;
            const auto size = fs::file_size(save.string() + "-wal", ec);
            // A file that does not exist yet sets ec and counts as "not yet"; a child that has
            // ended stops the wait early.
            return exited() || (!ec && size >= 4096);
        });
        ASSERT_FALSE(ended) << scenario::ReadFile(log);
        kill(child, sig);
        if (!WaitFor(exited)) {
            // SIGKILL cannot be caught, so the blocking wait returns, and the child is gone before
            // FAIL leaves the test and the folder is removed.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the window did not end";
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                    : "exit " + std::to_string(WEXITSTATUS(status)));
        bool backup = false;
        for (const auto& e : fs::directory_iterator(dir.path))
            backup = backup || e.path().filename().string().rfind("save.db.backup-", 0) == 0;
        EXPECT_TRUE(backup) << "no exit backup";
    }
}

}  // namespace
