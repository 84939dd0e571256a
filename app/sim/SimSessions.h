// The play pattern of a player who opens the game for a few minutes several times a day:
// `minutes` of play every `everyHours` on the wall clock, the game closed in between.
// While it is closed only the wall clock moves (boss rests end); the game's own time,
// its skills and its earnings stand still, and the next session starts from the title as
// a launch does. Off (minutes 0) is continuous play.
//
// The pattern is fixed, so the wall clock is a function of the play time: a moment of
// play t (seconds since the first title tap) falls in session t / (60 minutes) + 1, at
// (session - 1) x everyHours on the wall clock plus the seconds played in that session.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class SimSessions {
public:
    static constexpr double kDefaultMinutes = 10;
    static constexpr double kDefaultEveryHours = 3;

    SimSessions() = default;
    SimSessions(double minutes, double everyHours) : minutes_(minutes), everyHours_(everyHours) {}

    // "sessions" (the default pattern) or "sessions:MIN:EVERY" (minutes of play, every hours);
    // nullopt for any other text, with the reason in error when the text starts "sessions".
    static std::optional<SimSessions> Parse(const std::string& text, std::string& error);
    // Minutes and hours as a policy file gives them; empty when acceptable, else the reason.
    static std::string Check(double minutes, double everyHours);

    bool on() const { return minutes_ > 0; }
    double minutes() const { return minutes_; }
    double everyHours() const { return everyHours_; }
    double PlaySeconds() const { return minutes_ * 60; }
    double AwaySeconds() const { return everyHours_ * 3600 - PlaySeconds(); }

    // Sessions that start within `wallHours` (each played in full) and their play in seconds.
    int64_t SessionsWithin(double wallHours) const;
    double PlaySecondsWithin(double wallHours) const { return double(SessionsWithin(wallHours)) * PlaySeconds(); }

    // Where a moment of play falls: its session (from 1) and the wall clock in seconds.
    int64_t SessionAt(double playSeconds) const;
    double WallSecondsAt(double playSeconds) const;
    double DayAt(double playSeconds) const { return WallSecondsAt(playSeconds) / 86400; }

    // "10 min every 3 h"
    std::string Describe() const;

private:
    double minutes_ = 0, everyHours_ = 0;
};
