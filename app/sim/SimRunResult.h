// What one simulated run leaves behind: a sample every game minute, every decision the
// player made, and how fast it ran. Write gives a sample's or an event's CSV row.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct SimSample {
    static constexpr int kFields = 18;
    static const char* const kHeader;  // the CSV header after "run,"

    int64_t minute = 0;
    int64_t coins = 0, diamonds = 0;
    int64_t tank = 0, critical = 0, invader = 0, rapid = 0, dual = 0, heli = 0;
    int64_t bosses = 0, cards = 0;  // bosses beaten at least once, cards owned
    int64_t damage = 0, coinsHits = 0, coinsBoxes = 0;
    int64_t diaAwards = 0, diaBoxes = 0, diaBoss = 0, diaVideos = 0;

    // The six levels in the shop's order.
    int64_t Level(int line) const;
    void Write(std::ostream& out) const;
};

// One row of events.csv. `amount` is coins or diamonds paid or earned, or seconds left.
struct SimEvent {
    double seconds = 0;
    std::string event, subject;
    int64_t level = 0;
    double amount = 0;
    std::string result;

    void Write(std::ostream& out) const;
};

struct SimRunResult {
    int run = 0;
    uint64_t seed = 0;
    double gameSeconds = 0, wallSeconds = 0;
    double cpuSeconds = 0;  // of the thread that ran it: the speed a shared machine's load leaves alone
    std::vector<SimSample> samples;
    std::vector<SimEvent> events;

    double Speed() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
    double CpuSpeed() const { return cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0; }
};
