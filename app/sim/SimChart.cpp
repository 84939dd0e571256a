/*
 * Draws the results of a batch of runs as an SVG file with two stacked panels on one time axis.
 * Write first scans the samples for the longest run and the highest level, since these fix the
 * scales, then builds a Panel for each plot, through which the drawing helpers turn minutes and
 * values into pixels. A sample's index is taken as its game minute throughout. SVG paints in
 * document order, so the order of calls in Write decides what lies on top: ranges, then medians,
 * then boss marks.
 */
#include "app/sim/SimChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/sim/SimStats.h"

namespace {

constexpr double kWidth = 900, kLeft = 60, kRight = 150, kTop = 56;
constexpr double kLevelsHeight = 340, kBossesHeight = 140, kGap = 50, kBottom = 40;
constexpr size_t kMaxPoints = 720;  // points a line at most; longer runs are thinned evenly

// One plotted column. The member pointer lets Line read whichever SimSample field it is given, so
// another level curve is just another row in kLevels. The name goes into the SVG unescaped and
// must hold no markup characters.
struct Series {
    const char* name;
    const char* colour;
    int64_t SimSample::*field;
};

const Series kLevels[] = {{"tank", "#d04020", &SimSample::tank},         {"critical", "#e0a000", &SimSample::critical},
                          {"invader", "#4070d0", &SimSample::invader},   {"rapid fire", "#20a060", &SimSample::rapid},
                          {"fire support", "#9040c0", &SimSample::dual}, {"gunship", "#606060", &SimSample::heli}};
const Series kBossSeries = {"bosses beaten", "#c02070", &SimSample::bosses};

// Enough for text between tags. Quotes pass through, so the result must not be put inside an
// attribute value.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Where a game minute lies on the axis: game hours, or days on the wall clock with sessions.
struct Axis {
    SimSessions sessions;
    double At(double minute) const { return sessions.on() ? sessions.DayAt(minute * 60) : minute / 60; }
    const char* Unit() const { return sessions.on() ? "days on the wall clock" : "game hours"; }
};

// The scales of one plot, in pixels. Both yMax and the axis value at lastMinute are divisors and
// must not be zero.
struct Panel {
    double top, height, yMax, lastMinute;
    Axis axis;
    double X(double minute) const { return XAt(axis.At(minute)); }
    // The plot is 900 - 60 - 150 = 690 wide. Without sessions, minute 300 on an axis of 600
    // minutes is hour 5 of 10 and lands at 60 + 345 = 405.
    double XAt(double unit) const { return kLeft + (kWidth - kLeft - kRight) * unit / axis.At(lastMinute); }
    // SVG's y grows downward, hence the subtraction: 8 bosses of 16 on the lower panel sit at 446
    // + 140 - 70 = 516.
    double Y(double v) const { return top + height - height * v / yMax; }
};

// The value of every run at a minute (a run that ended keeps its last sample).
std::vector<double> ValuesAt(const std::vector<SimRunResult>& runs, size_t minute, int64_t SimSample::*field) {
    // Runs without samples are left out, so the list can be shorter than runs.
    std::vector<double> values;
    for (const SimRunResult& r : runs)
        if (!r.samples.empty()) values.push_back(double(r.samples[std::min(minute, r.samples.size() - 1)].*field));
    return values;
}

// The range of a series (shaded) or its median line.
enum class Part { Range, Median };

void Line(std::ostream& out, const std::vector<SimRunResult>& runs, const Panel& p, const Series& s, size_t minutes,
          Part part) {
    // Rounded up: 1500 minutes give (1500 + 719) / 720 = 3, so the minutes 0, 3 and so on to 1497
    // are drawn.
    const size_t step = std::max<size_t>(1, (minutes + kMaxPoints - 1) / kMaxPoints);
    std::vector<size_t> at;
    for (size_t m = 0; m < minutes; m += step) at.push_back(m);
    // The last minute is added when the step misses it, as 1499 after 1497, so the curve reaches
    // the end of the axis. The caller must pass at least 1 minute, or minutes - 1 would wrap.
    if (at.empty() || at.back() != minutes - 1) at.push_back(minutes - 1);
    std::ostringstream median, high, low;
    for (size_t m : at) {
        const SimSpread sp = SimStats::Of(ValuesAt(runs, m, s.field));
        median << Num(p.X(double(m))) << ',' << Num(p.Y(sp.median)) << ' ';
        high << Num(p.X(double(m))) << ',' << Num(p.Y(sp.high)) << ' ';
    }
    // Backwards, so that the low edge starts where the high edge ended and the polygon closes into
    // a band instead of crossing itself.
    for (auto m = at.rbegin(); m != at.rend(); ++m)
        low << Num(p.X(double(*m))) << ',' << Num(p.Y(SimStats::Of(ValuesAt(runs, *m, s.field)).low)) << ' ';
    if (part == Part::Range)
        out << "<polygon fill=\"" << s.colour << "\" fill-opacity=\"0.18\" stroke=\"none\" points=\"" << high.str()
            << low.str() << "\"/>\n";
    else
        out << "<polyline fill=\"none\" stroke=\"" << s.colour << "\" stroke-width=\"2\" points=\"" << median.str()
            << "\"/>\n";
}

// A mark on the levels at each boss's first victory: the median minute and tank level of
// the runs that won it, with the boss's number.
void Victories(std::ostream& out, const std::vector<SimRunResult>& runs, const Panel& p) {
    for (int boss = 1; boss <= 16; ++boss) {
        std::vector<double> minutes, levels;
        for (const SimRunResult& r : runs)
            for (const SimEvent& e : r.events)
                if (e.event == "boss" && e.result == "won" && e.subject == std::to_string(boss) && !r.samples.empty()) {
                    // A win at 754 seconds reads sample 12; the cap covers a win later than the
                    // run's last sample.
                    const size_t m = std::min(size_t(e.seconds / 60), r.samples.size() - 1);
                    minutes.push_back(e.seconds / 60);
                    levels.push_back(double(r.samples[m].tank));
                    // Leaves the run's events after the first win listed, so a boss beaten again
                    // does not count twice.
                    break;
                }
        if (minutes.empty()) continue;
        // The two medians are taken separately, so the mark need not match any single run.
        const double x = p.X(SimStats::Of(minutes).median), y = p.Y(SimStats::Of(levels).median);
        out << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"4\" fill=\"white\" stroke=\"#c02070\" "
            << "stroke-width=\"2\"/>\n<text x=\"" << Num(x) << "\" y=\"" << Num(y - 7) << "\" text-anchor=\"middle\" "
            << "font-size=\"10\" fill=\"#c02070\">" << boss << "</text>\n";
    }
}

void Axes(std::ostream& out, const Panel& p, const std::string& label) {
    const double bottom = p.top + p.height, right = kWidth - kRight;
    out << "<line x1=\"" << kLeft << "\" y1=\"" << bottom << "\" x2=\"" << right << "\" y2=\"" << bottom
        << "\" stroke=\"black\"/>\n<line x1=\"" << kLeft << "\" y1=\"" << p.top << "\" x2=\"" << kLeft << "\" y2=\""
        << bottom << "\" stroke=\"black\"/>\n<text x=\"" << kLeft - 6 << "\" y=\"" << bottom
        << "\" text-anchor=\"end\">0</text>\n"
        << "<text x=\"" << kLeft - 6 << "\" y=\"" << p.top + 4 << "\" text-anchor=\"end\">" << p.yMax << "</text>\n"
        << "<text x=\"" << kLeft << "\" y=\"" << p.top - 8 << "\">" << label << "</text>\n";
    const double last = p.axis.At(p.lastMinute);
    // The limits are in axis units, hours or days: a length of 10 gets a tick at each 1, a length
    // of 30 at each 4.
    const double tick = last <= 2 ? 0.25 : last <= 12 ? 1 : last <= 48 ? 4 : 12;
    // h is already in axis units, hence XAt and not X, which would convert it again. The small
    // margin keeps the tick at the very end when last is a rounding error short.
    for (double h = 0; h <= last + 1e-9; h += tick)
        out << "<line x1=\"" << Num(p.XAt(h)) << "\" y1=\"" << bottom << "\" x2=\"" << Num(p.XAt(h)) << "\" y2=\""
            << bottom + 4 << "\" stroke=\"black\"/>\n<text x=\"" << Num(p.XAt(h)) << "\" y=\"" << bottom + 16
            << "\" text-anchor=\"middle\">" << h << "</text>\n";
}

void Legend(std::ostream& out, const Series& s, int row) {
    // In the right margin, from x = 766. Row 6, the bosses, has its baseline at 56 + 10 + 120 =
    // 186.
    const double x = kWidth - kRight + 16, y = kTop + 10 + 20 * row;
    out << "<rect x=\"" << x << "\" y=\"" << y - 9 << "\" width=\"14\" height=\"10\" fill=\"" << s.colour << "\"/>\n"
        << "<text x=\"" << x + 20 << "\" y=\"" << y << "\">" << s.name << "</text>\n";
}

}  // namespace

bool SimChart::Write(const std::filesystem::path& file, const std::vector<SimRunResult>& runs, const std::string& title,
                     const SimSessions& sessions) {
    // Starts at 1 so that minutes - 1 cannot wrap when there are no runs or samples.
    size_t minutes = 1;
    // Starts at 1 because Y divides by it, even if no level ever rises above 0.
    double topLevel = 1;
    for (const SimRunResult& r : runs) {
        minutes = std::max(minutes, r.samples.size());
        for (const SimSample& s : r.samples)
            for (const Series& series : kLevels) topLevel = std::max(topLevel, double(s.*series.field));
    }
    // A single sample would make this 0, and XAt divides by the axis value at it.
    const double lastMinute = std::max<double>(1, double(minutes - 1));
    const Axis axis{sessions};
    const Panel levels{kTop, kLevelsHeight, topLevel, lastMinute, axis};
    // The 16 is also the last boss number in Victories, so the two change together. Unlike the
    // levels, this scale does not follow the data.
    const Panel bosses{kTop + kLevelsHeight + kGap, kBossesHeight, 16, lastMinute, axis};
    const double height = bosses.top + kBossesHeight + kBottom;
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth
        << "\" height=\"" << height << "\" viewBox=\"0 0 " << kWidth << ' ' << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"15\">" << Escaped(title) << "</text>\n";
    Axes(out, levels, "Levels (median, range shaded)");
    Axes(out, bosses, "Bosses beaten");
    out << "<text x=\"" << (kLeft + kWidth - kRight) / 2 << "\" y=\"" << height - 6 << "\" text-anchor=\"middle\">"
        << axis.Unit() << "</text>\n";
    // Without runs the file still has its title and axes.
    if (!runs.empty() && minutes > 0) {
        for (Part part : {Part::Range, Part::Median}) {
            for (const Series& s : kLevels) Line(out, runs, levels, s, minutes, part);
            Line(out, runs, bosses, kBossSeries, minutes, part);
        }
        Victories(out, runs, levels);
        int row = 0;
        for (const Series& s : kLevels) Legend(out, s, row++);
        Legend(out, kBossSeries, row);
    }
    out << "</svg>\n";
    // A file that could not be opened leaves the stream failed through the writes above, so it
    // shows here as false.
    return bool(out);
}
