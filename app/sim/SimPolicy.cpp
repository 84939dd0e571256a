/*
 * Builds the rules a simulated player follows, from a built-in name or from a text of one setting
 * per line. Parse splits each line into words, finds the first word in a table of setters and lets
 * that setter check the arguments and write the field. The text starts from the idle policy unless
 * its first setting names another base. A refused line ends the parse with a message that gives
 * source and line number, and no policy is returned.
 */
#include "app/sim/SimPolicy.h"
#include "engine/util/RealChars.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

// This order is the line index used for weights, prices and levels, so a change here has to be
// made in each of those as well.
const std::array<const char*, SimPolicy::kLines> SimPolicy::kLineNames = {"tank",  "critical", "invader",
                                                                          "rapid", "dual",     "heli"};

namespace {

using Args = std::vector<std::string>;
// Applies one setting's arguments; returns an error message, empty when accepted.
using Setter = std::function<std::string(SimPolicy&, const Args&)>;

// The whole word must be a finite number: "5x", "inf" and "nan" are refused. `out` may be written
// even when the result is false, so callers pass a local.
bool ToDouble(const std::string& s, double& out) {
    auto [p, ec] = engine::RealChars::FromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool ToCount(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Makes a setter bound to one yes/no field. The field is written only after the check, so a
// refused argument leaves it as it was.
Setter Flag(bool SimPolicy::*field) {
    return [field](SimPolicy& p, const Args& a) -> std::string {
        if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return "expects yes or no";
        p.*field = a[0] == "yes";
        return {};
    };
}

// Serves any real-valued setting of 0 or more; the unit is up to the field's user. shop_every is
// in seconds, while the player multiplies diamond_video_every by 60.
Setter Seconds(double SimPolicy::*field) {
    return [field](SimPolicy& p, const Args& a) -> std::string {
        double v = 0;
        if (a.size() != 1 || !ToDouble(a[0], v) || v < 0) return "expects a number of 0 or more";
        p.*field = v;
        return {};
    };
}

Setter Count(long long SimPolicy::*field) {
    return [field](SimPolicy& p, const Args& a) -> std::string {
        long long v = 0;
        if (a.size() != 1 || !ToCount(a[0], v)) return "expects a whole number of 0 or more";
        p.*field = v;
        return {};
    };
}

// Weight 0 is accepted and takes the line off the shopping list. Naming a line again replaces its
// weight.
std::string Weight(SimPolicy& p, const Args& a) {
    double v = 0;
    if (a.size() != 2 || !ToDouble(a[1], v) || v < 0) return "usage: weight LINE NUMBER (0 or more)";
    for (int k = 0; k < SimPolicy::kLines; ++k)
        if (a[0] == SimPolicy::kLineNames[size_t(k)]) {
            p.weight[size_t(k)] = v;
            return {};
        }
    return "no shop line \"" + a[0] + "\" (tank, critical, invader, rapid, dual, heli)";
}

std::string Sessions(SimPolicy& p, const Args& a) {
    double minutes = 0, every = 0;
    if (a.size() != 2 || !ToDouble(a[0], minutes) || !ToDouble(a[1], every))
        return "usage: sessions MIN EVERY (minutes of play every EVERY hours)";
    // The pair is checked before the pattern is built, and the reason for a refusal goes back as
    // the setter's own message.
    if (std::string why = SimSessions::Check(minutes, every); !why.empty()) return why;
    p.sessions = SimSessions(minutes, every);
    return {};
}

// Built on the first call and shared by later ones. based_on is missing from it because it
// replaces the whole policy and Parse handles it itself.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"weight", Weight},
        {"shop_every", Seconds(&SimPolicy::shopEvery)},
        {"tap_boxes", Flag(&SimPolicy::tapBoxes)},
        {"claim_awards", Flag(&SimPolicy::claimAwards)},
        {"start_skills", Flag(&SimPolicy::startSkills)},
        {"skill_reserve", Count(&SimPolicy::skillReserve)},
        {"burst_on", Count(&SimPolicy::burstOn)},
        {"burst_off", Count(&SimPolicy::burstOff)},
        {"boss_reach", Seconds(&SimPolicy::bossReach)},
        {"boss_video", Flag(&SimPolicy::bossVideo)},
        {"draw_video", Flag(&SimPolicy::drawVideo)},
        {"draw_diamonds", Count(&SimPolicy::drawDiamonds)},
        {"gift_video", Flag(&SimPolicy::giftVideo)},
        {"gift_coins", Flag(&SimPolicy::giftCoins)},
        {"diamond_video_every", Seconds(&SimPolicy::diamondVideoEvery)},
        {"sessions", Sessions},
    };
    return setters;
}

Args Words(const std::string& line) {
    // Drops a comment from '#' on. Without one, find gives npos and substr keeps the whole line; a
    // line of blanks or comment alone yields no words.
    std::istringstream in(line.substr(0, line.find('#')));
    Args words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

SimPolicy SimPolicy::Idle() {
    SimPolicy p;
    p.name = "idle";
    return p;
}

// Equal weights make the shop go by price alone. Burst goes on at 3000 diamonds and off below
// 1500, and a boss is tried when its hit points are at most 60 seconds of measured damage.
SimPolicy SimPolicy::Greedy() {
    SimPolicy p;
    p.name = "greedy";
    p.weight = {1, 1, 1, 1, 1, 1};
    p.shopEvery = 1;
    p.tapBoxes = true;
    p.claimAwards = true;
    p.startSkills = true;
    p.burstOn = 3000;
    p.burstOff = 1500;
    p.bossReach = 60;
    p.drawVideo = true;
    p.drawDiamonds = 1000;
    p.giftVideo = true;
    p.giftCoins = true;
    p.diamondVideoEvery = 10;
    return p;
}

std::optional<SimPolicy> SimPolicy::Named(const std::string& name) {
    if (name == "idle") return Idle();
    if (name == "greedy") return Greedy();
    std::string error;
    // Any other name is tried as a session pattern, which plays greedily in sessions. The parser's
    // message is dropped, since an unknown name is reported by the empty result.
    if (std::optional<SimSessions> pattern = SimSessions::Parse(name, error)) {
        SimPolicy p = Greedy();
        p.name = name;
        p.sessions = *pattern;
        return p;
    }
    return std::nullopt;
}

std::optional<SimPolicy> SimPolicy::Parse(std::istream& in, const std::string& source, std::string& error) {
    SimPolicy policy = Idle();
    policy.name = source;
    bool anySetting = false;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        const Args words = Words(text);
        if (words.empty()) continue;
        // Returns nullopt so that one return statement both sets the message and ends the parse.
        auto fail = [&](const std::string& message) {
            error = source + ":" + std::to_string(line) + ": " + message;
            return std::nullopt;
        };
        const Args args(words.begin() + 1, words.end());
        if (words[0] == "based_on") {
            // A base overwrites the whole policy and would wipe out settings read before it. As it
            // counts as a setting itself, a second based_on is refused too.
            if (anySetting) return fail("based_on must come before every other setting");
            std::optional<SimPolicy> base = args.size() == 1 ? Named(args[0]) : std::nullopt;
            if (!base) return fail("usage: based_on idle|greedy|sessions[:MIN:EVERY]");
            // Keeps the source as the policy's name, where the base would bring its own.
            base->name = source;
            policy = *base;
            anySetting = true;
            continue;
        }
        const auto setter = Setters().find(words[0]);
        if (setter == Setters().end()) return fail("unknown setting \"" + words[0] + "\"");
        if (std::string message = setter->second(policy, args); !message.empty())
            return fail(words[0] + ": " + message);
        anySetting = true;
    }
    // Checked after the last line, because the two may come in either order or one of them from
    // the base: greedy with burst_on 1000 keeps burst_off 1500 and is refused. With burst_on 0 the
    // mode is unused and the pair is not compared.
    if (policy.burstOn > 0 && policy.burstOff > policy.burstOn) {
        error = source + ": burst_off is above burst_on";
        return std::nullopt;
    }
    return policy;
}
