/*
 * Records outlines as move, line, curve and close commands, and turns them into lists of points on
 * request. Shapes and arcs are built from the basic calls. The open flag says whether a contour
 * can be extended: when it is off, the next line or curve first records a Move, so Flatten has a
 * contour to append to. Flatten transforms the control points before it subdivides, which makes
 * the tolerance one of output pixels.
 */
#include "engine/gfx/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTolerance = 0.1f;  // pixels of deviation allowed when flattening

float Rad(float degrees) { return degrees * kPi / 180.f; }
float Len(Vec2 v) { return std::hypot(v.x, v.y); }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 SecondDiff(Vec2 a, Vec2 b, Vec2 c) { return {a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y}; }

// The gap between a curve and its chords shrinks with the square of the segment count, hence the
// root. A quadratic with a second difference of 4 gives sqrt(4 * 0.25 / 0.1) = 3.2, so 4 segments.
// A straight curve still needs one; above the cap of 128 the tolerance no longer holds.
int Segments(float curvature, float factor) {
    return std::clamp(int(std::ceil(std::sqrt(curvature * factor / kTolerance))), 1, 128);
}

void AddQuad(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2) {
    const int n = Segments(Len(SecondDiff(p0, p1, p2)), 0.25f);
    // Starts at 1 because p0 is already the last point in out.
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n), u = 1 - t;
        out.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
}

void AddCubic(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    // A cubic's bend varies along its length; the larger of the two differences bounds it.
    const float dd = std::max(Len(SecondDiff(p0, p1, p2)), Len(SecondDiff(p1, p2, p3)));
    const int n = Segments(dd, 0.75f);
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n), u = 1 - t;
        const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        out.push_back({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
    }
}

}  // namespace

Path& Path::MoveTo(float x, float y) {
    commands_.push_back({Op::Move, {{x, y}}});
    current_ = {x, y};
    open_ = true;
    return *this;
}

Path& Path::LineTo(float x, float y) {
    // Without an open contour the line becomes its start point and draws nothing. ArcTo relies on
    // this to begin a contour.
    if (!open_) return MoveTo(x, y);
    commands_.push_back({Op::Line, {{x, y}}});
    current_ = {x, y};
    return *this;
}

Path& Path::QuadTo(float cx, float cy, float x, float y) {
    if (!open_) MoveTo(current_.x, current_.y);
    commands_.push_back({Op::Quad, {{cx, cy}, {x, y}}});
    current_ = {x, y};
    return *this;
}

Path& Path::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    if (!open_) MoveTo(current_.x, current_.y);
    commands_.push_back({Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
    current_ = {x, y};
    return *this;
}

Path& Path::ArcTo(float cx, float cy, float rx, float ry, float a0, float a1) {
    const float sweep = a1 - a0;
    // One cubic covers at most 90 degrees: a sweep of 270 takes 3, 360 takes 4. The small
    // subtraction keeps rounding from adding a piece, and a zero sweep still gets one.
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / 90.f - 1e-4f)));
    const float step = sweep / float(pieces);
    // Length of the control handles as a fraction of the radius, about 0.552 for a quarter turn. A
    // negative step makes k negative too, so the handles also fit an arc running the other way.
    const float k = 4.f / 3.f * std::tan(Rad(step) / 4);
    float a = a0;
    LineTo(cx + rx * std::cos(Rad(a)), cy + ry * std::sin(Rad(a)));
    for (int i = 0; i < pieces; ++i) {
        const float s0 = Rad(a), s1 = Rad(a + step);
        const Vec2 p0{cx + rx * std::cos(s0), cy + ry * std::sin(s0)};
        const Vec2 p3{cx + rx * std::cos(s1), cy + ry * std::sin(s1)};
        CubicTo(p0.x - k * rx * std::sin(s0), p0.y + k * ry * std::cos(s0), p3.x + k * rx * std::sin(s1),
                p3.y - k * ry * std::cos(s1), p3.x, p3.y);
        a += step;
    }
    return *this;
}

Path& Path::Close() {
    // Closing twice, or before anything is drawn, records nothing; Flatten needs a contour to mark
    // as closed.
    if (open_) commands_.push_back({Op::Close, {}});
    open_ = false;
    return *this;
}

Path& Path::Rect(float x, float y, float w, float h) {
    return MoveTo(x, y).LineTo(x + w, y).LineTo(x + w, y + h).LineTo(x, y + h).Close();
}

Path& Path::RoundRect(float x, float y, float w, float h, float r) {
    // Corners may not overlap: a 20 x 10 box asked for radius 8 gets 5. Zero or less falls through
    // to a plain rectangle.
    r = std::clamp(r, 0.f, std::min(w, h) / 2);
    if (r <= 0) return Rect(x, y, w, h);
    // Makes the first arc start a new contour; otherwise a line would join it to whatever was
    // drawn before. The later arcs do join up, and those lines are the straight sides.
    open_ = false;
    ArcTo(x + w - r, y + r, r, r, -90, 0);
    ArcTo(x + w - r, y + h - r, r, r, 0, 90);
    ArcTo(x + r, y + h - r, r, r, 90, 180);
    ArcTo(x + r, y + r, r, r, 180, 270);
    return Close();
}

Path& Path::Ellipse(float cx, float cy, float rx, float ry) {
    open_ = false;
    return ArcTo(cx, cy, rx, ry, 0, 360).Close();
}

Path& Path::Polygon(const std::vector<Vec2>& points, bool closed) {
    if (points.empty()) return *this;
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
    if (closed) Close();
    // An unclosed polygon ends its contour here as well, so a following LineTo does not extend it.
    open_ = false;
    return *this;
}

Path& Path::Star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate 180 / points degrees apart, 36 for five tips; even indices
        // are the tips.
        const float a = Rad(rotation + 180.f * float(i) / float(points));
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(pts);
}

Path& Path::Pie(float cx, float cy, float r, float a0, float a1) {
    MoveTo(cx, cy);
    // The arc's joining line is the first straight edge, and Close supplies the second.
    ArcTo(cx, cy, r, r, a0, a1);
    return Close();
}

std::vector<Path::Polyline> Path::Flatten(const Affine2D& m) const {
    std::vector<Polyline> out;
    Vec2 last{};
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move:
                out.push_back({});
                last = m.Apply(cmd.p[0]);
                out.back().points.push_back(last);
                break;
            case Op::Line:
                last = m.Apply(cmd.p[0]);
                out.back().points.push_back(last);
                break;
            case Op::Quad: {
                // An affine map of the control points maps the whole curve exactly, so subdividing
                // can wait until after it.
                const Vec2 c = m.Apply(cmd.p[0]), e = m.Apply(cmd.p[1]);
                AddQuad(out.back().points, last, c, e);
                last = e;
                break;
            }
            case Op::Cubic: {
                const Vec2 c1 = m.Apply(cmd.p[0]), c2 = m.Apply(cmd.p[1]), e = m.Apply(cmd.p[2]);
                AddCubic(out.back().points, last, c1, c2, e);
                last = e;
                break;
            }
            case Op::Close: out.back().closed = true; break;
        }
    }
    // Drop repeated points: they give zero-length segments to the stroker.
    for (Polyline& pl : out) {
        auto& p = pl.points;
        p.erase(
            std::unique(p.begin(), p.end(),
                        [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }),
            p.end());
        // The closed flag already implies the last segment, so an end point on top of the start,
        // as a full ellipse has, would repeat it. A lone point is kept.
        if (pl.closed && p.size() > 1 && Len(Sub(p.front(), p.back())) < 1e-4f) p.pop_back();
    }
    return out;
}

}  // namespace engine
