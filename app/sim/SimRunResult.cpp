#include "app/sim/SimRunResult.h"

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>
#include <type_traits>

#include "engine/util/RealChars.h"

const char* const SimSample::kHeader =
    "minute,coins,diamonds,tank,critical,invader,rapid,dual,heli,bosses,cards,damage,coins_hits,coins_boxes,"
    "dia_awards,dia_boxes,dia_boss,dia_videos";

namespace {

std::vector<std::string> Cells(const std::string& csv) {
    std::vector<std::string> cells;
    std::stringstream in(csv);
    for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
    if (!csv.empty() && csv.back() == ',') cells.emplace_back();
    return cells;
}

template <class T>
bool Number(const std::string& s, T& out) {
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = engine::RealChars::FromChars(s.data(), s.data() + s.size(), out);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), out);
    auto [p, ec] = r;
    return ec == std::errc() && p == s.data() + s.size();
}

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
    return line >= 0 && line < 6 ? levels[line] : 0;
}

void SimSample::Write(std::ostream& out) const {
    const char* sep = "";
    for (const int64_t* f : Fields(*this)) {
        out << sep << *f;
        sep = ",";
    }
}

bool SimSample::Read(const std::string& csv) {
    const auto cells = Cells(csv);
    auto fields = Fields(*this);
    if (cells.size() != fields.size()) return false;
    for (size_t k = 0; k < fields.size(); ++k)
        if (!Number(cells[k], *fields[k])) return false;
    return true;
}

void SimEvent::Write(std::ostream& out) const {
    out << std::fixed << std::setprecision(2) << seconds << ',' << event << ',' << subject << ',' << level << ','
        << std::defaultfloat << std::setprecision(15) << amount << ',' << result;
}

bool SimEvent::Read(const std::string& csv) {
    const auto cells = Cells(csv);
    if (cells.size() != 6) return false;
    event = cells[1];
    subject = cells[2];
    result = cells[5];
    return Number(cells[0], seconds) && Number(cells[3], level) && Number(cells[4], amount);
}

void SimRunResult::Write(std::ostream& out) const {
    out << "run " << run << ' ' << seed << ' ' << std::setprecision(17) << gameSeconds << ' ' << wallSeconds << ' '
        << cpuSeconds << '\n'
        << "samples " << samples.size() << '\n';
    for (const SimSample& s : samples) {
        s.Write(out);
        out << '\n';
    }
    out << "events " << events.size() << '\n';
    for (const SimEvent& e : events) {
        e.Write(out);
        out << '\n';
    }
    out << "end\n";
}

bool SimRunResult::Read(std::istream& in) {
    std::string word, line;
    size_t count = 0;
    if (!(in >> word >> run >> seed >> gameSeconds >> wallSeconds >> cpuSeconds) || word != "run") return false;
    if (!(in >> word >> count) || word != "samples") return false;
    std::getline(in, line);
    samples.assign(count, {});
    for (SimSample& s : samples)
        if (!std::getline(in, line) || !s.Read(line)) return false;
    if (!(in >> word >> count) || word != "events") return false;
    std::getline(in, line);
    events.assign(count, {});
    for (SimEvent& e : events)
        if (!std::getline(in, line) || !e.Read(line)) return false;
    return in >> word && word == "end";
}
