#include "app/sim/SimJobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/gfx/Resources.h"

namespace {

// What the runs share with the calling thread, under one lock: the next run to start, the
// minutes played, the first failure. Each run writes only its own result.
class Board {
public:
    Board(const SimRunConfig& shared, uint64_t seed, std::vector<SimRunResult>& results)
        : shared_(shared), seed_(seed), results_(results), minutes_(results.size(), 0) {}

    // A job's loop: takes the next run until none is left or one has failed.
    void Work() {
        size_t index = 0;
        while (Take(index)) {
            SimRunConfig config = shared_;
            config.run = int(index) + 1;
            config.seed = seed_ + index;
            config.minuteDone = [this, index](int64_t minute) { Report(index, minute); };
            std::string error;
            const bool ok = SimRun::Play(config, results_[index], error);
            Finish(ok, index, error);
        }
    }

    // On the calling thread: waits for news, then gives the progress; false once every job
    // has ended.
    bool Wait(int jobs, SimJobsProgress& report) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return news_; });
        news_ = false;
        int64_t minutes = 0;
        for (const int64_t m : minutes_) minutes += m;
        report.runsDone = done_;
        report.gameHours = double(minutes) / 60.0;
        return ended_ < jobs;
    }

    void JobEnded() {
        std::lock_guard lock(mutex_);
        ++ended_;
        Notify();
    }

    bool Failed(std::string& error) const {
        if (!failed_) return false;
        error = error_;
        return true;
    }

private:
    bool Take(size_t& index) {
        std::lock_guard lock(mutex_);
        if (failed_ || next_ >= results_.size()) return false;
        index = next_++;
        return true;
    }

    void Report(size_t index, int64_t minute) {
        std::lock_guard lock(mutex_);
        minutes_[index] = minute;
        Notify();
    }

    void Finish(bool ok, size_t index, const std::string& error) {
        std::lock_guard lock(mutex_);
        ++done_;
        if (!ok && (!failed_ || index < failedIndex_)) {  // the first run's failure, whatever the order
            failed_ = true;
            failedIndex_ = index;
            error_ = error;
        }
        Notify();
    }

    void Notify() {
        news_ = true;
        changed_.notify_one();
    }

    const SimRunConfig& shared_;
    const uint64_t seed_;
    std::vector<SimRunResult>& results_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int64_t> minutes_;  // game minutes each run reported
    size_t next_ = 0;
    int done_ = 0;
    int ended_ = 0;  // jobs whose loop has ended
    bool news_ = false;
    bool failed_ = false;
    size_t failedIndex_ = 0;
    std::string error_;
};

}  // namespace

bool SimJobs::Run(const SimRunConfig& base, int runs, int jobs, uint64_t seed, std::vector<SimRunResult>& results,
                  std::string& error, const std::function<void(const SimJobsProgress&)>& progress) {
    results.assign(size_t(std::max(runs, 0)), {});
    if (results.empty()) return true;
    // Made once here and painted whole before the first run starts: the runs only read it.
    engine::Resources art;
    SimRunConfig shared = base;
    if (!shared.art) {
        SimRun::MakeArt(art);
        shared.art = &art;
    }
    const int threads = std::clamp(jobs, 1, runs);
    Board board(shared, seed, results);
    const auto job = [&board] {
        board.Work();
        board.JobEnded();
    };
    const auto start = std::chrono::steady_clock::now();  // before the runs: without threads they play here
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads));
    try {
        for (int j = 0; j < threads; ++j) workers.emplace_back(job);
    } catch (const std::system_error&) {  // a build without threads (the browser's): what started, or here
    }
    const int started = int(workers.size());
    if (started == 0) job();
    SimJobsProgress report{0, runs, 0, 0};
    bool running = true;
    while (running) {
        running = board.Wait(std::max(started, 1), report);
        report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (progress) progress(report);
    }
    for (std::thread& w : workers) w.join();
    return !board.Failed(error);
}
