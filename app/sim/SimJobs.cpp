#include "app/sim/SimJobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/gfx/Resources.h"

namespace {

struct Child {
    pid_t pid = -1;
    int fd = -1;
    size_t index = 0;     // into the results
    std::string text;     // what the child sent, progress lines and then the result
    int64_t minutes = 0;  // game minutes it reported
    size_t scanned = 0;   // progress lines read up to here
    bool inResult = false;
};

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

// The child's side: play the run and send everything through the pipe.
[[noreturn]] void RunChild(SimRunConfig config, int fd) {
    config.minuteDone = [fd](int64_t minute) { WriteAll(fd, "m " + std::to_string(minute) + "\n"); };
    SimRunResult result;
    std::string error;
    const bool ok = SimRun::Play(config, result, error);
    std::ostringstream out;
    if (ok) {
        out << "R\n";
        result.Write(out);
    } else {
        out << "E " << error << "\n";
    }
    WriteAll(fd, out.str());
    close(fd);
    _exit(ok ? 0 : 1);
}

// Reads the progress lines that arrived; the result follows the line "R".
void ScanProgress(Child& c) {
    while (!c.inResult) {
        const size_t end = c.text.find('\n', c.scanned);
        if (end == std::string::npos) return;
        if (c.text.compare(c.scanned, 2, "m ") != 0) {
            c.inResult = true;  // "R" or "E ..."
            return;
        }
        c.minutes = std::stoll(c.text.substr(c.scanned + 2, end - c.scanned - 2));
        c.scanned = end + 1;
    }
}

bool Collect(Child& c, std::vector<SimRunResult>& results, std::string& error) {
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {}
    std::istringstream in(c.text.substr(c.scanned));
    std::string head;
    std::getline(in, head);
    if (head.rfind("E ", 0) == 0) {
        error = head.substr(2);
        return false;
    }
    if (head != "R" || !results[c.index].Read(in) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "run " + std::to_string(c.index + 1) + " ended without its result";
        return false;
    }
    return true;
}

}  // namespace

bool SimJobs::Run(const SimRunConfig& base, int runs, int jobs, uint64_t seed, std::vector<SimRunResult>& results,
                  std::string& error, const std::function<void(const SimJobsProgress&)>& progress) {
    results.assign(size_t(std::max(runs, 0)), {});
    // Made once here, before the first fork: every child starts with it in memory, shared
    // page by page with the parent until someone writes (no one does).
    engine::Resources art;
    SimRunConfig shared = base;
    if (!shared.art && runs > 0) {
        SimRun::MakeArt(art);
        shared.art = &art;
    }
    std::vector<Child> running;
    SimJobsProgress report{0, runs, 0, 0};
    int64_t minutesOfDoneRuns = 0;
    const auto start = std::chrono::steady_clock::now();
    size_t next = 0;
    bool ok = true;
    while (ok && (next < results.size() || !running.empty())) {
        while (ok && next < results.size() && int(running.size()) < std::max(jobs, 1)) {
            int fds[2];
            if (pipe(fds) != 0) {
                error = "cannot make a pipe for a run";
                ok = false;
                break;
            }
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) {
                close(fds[0]);
                close(fds[1]);
                error = "cannot start a process for a run";
                ok = false;
                break;
            }
            if (pid == 0) {
                close(fds[0]);
                for (const Child& other : running) close(other.fd);
                SimRunConfig config = shared;
                config.run = int(next) + 1;
                config.seed = seed + next;
                RunChild(std::move(config), fds[1]);
            }
            close(fds[1]);
            running.push_back({pid, fds[0], next, {}, 0, 0, false});
            ++next;
        }
        if (running.empty()) break;
        std::vector<pollfd> polls;
        polls.reserve(running.size());
        for (const Child& c : running) polls.push_back({c.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = "cannot wait for the runs";
            ok = false;
            break;
        }
        for (size_t k = running.size(); k-- > 0;) {
            if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = running[k];
            char buffer[65536];
            const ssize_t n = read(c.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                c.text.append(buffer, size_t(n));
                ScanProgress(c);
                continue;
            }
            close(c.fd);
            if (!Collect(c, results, error)) ok = false;
            minutesOfDoneRuns += c.minutes;
            ++report.runsDone;
            running.erase(running.begin() + std::ptrdiff_t(k));
        }
        int64_t minutes = minutesOfDoneRuns;
        for (const Child& c : running) minutes += c.minutes;
        report.gameHours = double(minutes) / 60.0;
        report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (progress) progress(report);
    }
    for (Child& c : running) {  // after a failure: stop the others
        kill(c.pid, SIGTERM);
        close(c.fd);
        waitpid(c.pid, nullptr, 0);
    }
    return ok;
}
