// How a simulated player decides: which shop lines it buys and how much it favours each,
// whether it taps boxes, claims awards, starts skills, uses burst mode, fights bosses,
// draws again and takes video offers. The built-in policies are `idle` and `greedy`; a
// designer writes others as a small text file (docs/simulator.md has the format):
//
//     # a diamond-saving player
//     based_on greedy
//     weight invader 2        # an invader level must be half the price of another line
//     skill_reserve 500       # keep 500 diamonds after starting a skill
//     burst_on 0              # never burst
//
// One setting a line, `#` starts a comment. A bad line is reported with its number.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>

#include "app/sim/SimSessions.h"

struct SimPolicy {
    static constexpr int kLines = 6;  // tank, critical, invader, rapid, dual, heli (the shop's order)
    static const std::array<const char*, kLines> kLineNames;

    std::string name;
    // Shop: a line is bought when affordable and its price times its weight is the lowest;
    // weight 0 never buys that line.
    std::array<double, kLines> weight{0, 0, 0, 0, 0, 0};
    double shopEvery = 0;  // seconds between looks at the shop; 0: never
    bool tapBoxes = false;
    bool claimAwards = false;
    bool startSkills = false;
    long long skillReserve = 0;    // diamonds kept back when starting a skill
    long long burstOn = 0;         // burst mode on at this many diamonds; 0: never
    long long burstOff = 0;        // and off again below this many
    double bossReach = 0;          // fight a ready boss whose hp falls in this many seconds of damage; 0: never
    bool bossVideo = false;        // quick challenge by video while the boss rests
    bool drawVideo = false;        // draw again by video when the free draw lost
    long long drawDiamonds = 0;    // draw again for diamonds while this many are held; 0: never
    bool giftVideo = false;        // the random-box offer: the video when one is ready, else the coins
    bool giftCoins = false;        // the random-box offer: take the coins (without the video)
    double diamondVideoEvery = 0;  // minutes between diamond videos from the shop; 0: never
    SimSessions sessions;          // play in sessions with the game closed between; off: continuous

    static SimPolicy Idle();
    static SimPolicy Greedy();
    // "idle", "greedy", or greedy play in sessions: "sessions" (the default pattern) or
    // "sessions:MIN:EVERY"; nullopt for another name.
    static std::optional<SimPolicy> Named(const std::string& name);

    // Reads a policy file. On a bad line returns nullopt and sets error to "SOURCE:LINE: message".
    static std::optional<SimPolicy> Parse(std::istream& in, const std::string& source, std::string& error);
};
