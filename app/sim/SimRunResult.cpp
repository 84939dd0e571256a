/*
 * Turns samples and events into comma-separated rows. A sample's row walks one list of field
 * pointers whose order has to match the header, name for name; neither writer ends the line, so
 * that falls to the caller.
 */
#include "app/sim/SimRunResult.h"

#include <array>
#include <iomanip>

const char* const SimSample::kHeader =
    "minute,coins,diamonds,tank,critical,invader,rapid,dual,heli,bosses,cards,damage,coins_hits,coins_boxes,"
    "dia_awards,dia_boxes,dia_boss,dia_videos";

namespace {

// The sample's fields in the header's order.
template <class S>
auto Fields(S& s) {
    return std::array{&s.minute,    &s.coins,      &s.diamonds,  &s.tank,     &s.critical, &s.invader,
                      &s.rapid,     &s.dual,       &s.heli,      &s.bosses,   &s.cards,    &s.damage,
                      &s.coinsHits, &s.coinsBoxes, &s.diaAwards, &s.diaBoxes, &s.diaBoss,  &s.diaVideos};
}

}  // namespace

int64_t SimSample::Level(int line) const {
    const int64_t levels[] = {tank, critical, invader, rapid, dual, heli};
    // A line outside 0 to 5 gives 0 instead of reading past the array.
    return line >= 0 && line < 6 ? levels[line] : 0;
}

void SimSample::Write(std::ostream& out) const {
    const char* sep = "";
    for (const int64_t* f : Fields(*this)) {
        out << sep << *f;
        sep = ",";
    }
}

void SimEvent::Write(std::ostream& out) const {
    // With 15 digits an amount of 12345678 prints whole, where the default 6 would give
    // 1.23457e+07.
    out << std::fixed << std::setprecision(2) << seconds << ',' << event << ',' << subject << ',' << level << ','
        << std::defaultfloat << std::setprecision(15) << amount << ',' << result;
}
