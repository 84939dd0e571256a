/*
 * Reads a play pattern from text and maps play time to sessions and wall-clock time. Parsing
 * checks the limits before it builds an object; the constructor checks nothing. The time methods
 * test on() first, since a default object has zero lengths to divide by.
 */
#include "app/sim/SimSessions.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/util/RealChars.h"

namespace {

// The number must take up the whole text, so "10x" fails, as do infinities and NaN.
bool ToNumber(const std::string& s, double& out) {
    auto [p, ec] = engine::RealChars::FromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::string SimSessions::Check(double minutes, double everyHours) {
    // Written as a negation so that NaN is refused too.
    if (!(minutes > 0)) return "the minutes of a session must be above 0";
    if (!(everyHours * 60 > minutes))
        return "a session must end before the next one starts (EVERY hours above MIN minutes)";
    return {};
}

std::optional<SimSessions> SimSessions::Parse(const std::string& text, std::string& error) {
    const std::string name = "sessions";
    if (text.compare(0, name.size(), name) != 0) return std::nullopt;
    if (text == name) return SimSessions(kDefaultMinutes, kDefaultEveryHours);
    const size_t colon = text.find(':', name.size() + 1);
    double minutes = 0, every = 0;
    if (text[name.size()] != ':' || colon == std::string::npos ||
        !ToNumber(text.substr(name.size() + 1, colon - name.size() - 1), minutes) ||
        !ToNumber(text.substr(colon + 1), every)) {
        error = "usage: sessions or sessions:MIN:EVERY (minutes of play every EVERY hours), not \"" + text + "\"";
        return std::nullopt;
    }
    if (error = Check(minutes, every); !error.empty()) return std::nullopt;
    return SimSessions(minutes, every);
}

int64_t SimSessions::SessionsWithin(double wallHours) const {
    if (!on() || wallHours <= 0) return 0;
    // A started session counts whole: 7 h at one every 3 h is 2.33, so 3. The 1e-9 keeps a
    // rounding error from adding a session.
    return int64_t(std::ceil(wallHours / everyHours_ - 1e-9));
}

int64_t SimSessions::SessionAt(double playSeconds) const {
    if (!on()) return 1;
    // A moment at the very end of a session's play still belongs to it.
    const int64_t k = int64_t(std::ceil(playSeconds / PlaySeconds() - 1e-9));
    // At 0 s the ceiling is 0, which still means session 1.
    return k < 1 ? 1 : k;
}

double SimSessions::WallSecondsAt(double playSeconds) const {
    if (!on()) return playSeconds;
    const int64_t k = SessionAt(playSeconds) - 1;
    // With 10 min every 3 h, 700 s of play has k = 1: 10800 + 100 = 10900 s.
    return double(k) * everyHours_ * 3600 + (playSeconds - double(k) * PlaySeconds());
}

std::string SimSessions::Describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "%g min every %g h", minutes_, everyHours_);
    return text;
}
