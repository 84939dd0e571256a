// A vector outline for the canvas: contours of lines, quadratic and cubic curves and
// elliptic arcs. Coordinates are canvas pixels, y down; angles are degrees, clockwise
// on screen from +x. Curves are kept as curves and flattened only when drawn, after the
// canvas transform, so a scaled-up shape stays smooth.
#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Affine2D.h"

namespace engine {

class Path {
public:
    // One flattened contour; fills treat every contour as closed.
    struct Polyline {
        std::vector<Vec2> points;
        bool closed = false;
    };

    Path& MoveTo(float x, float y);
    Path& LineTo(float x, float y);
    Path& QuadTo(float cx, float cy, float x, float y);
    Path& CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Arc of the ellipse centred at (cx, cy), from angle a0 to a1 (either direction);
    // joined to the current contour by a line, or starting one.
    Path& ArcTo(float cx, float cy, float rx, float ry, float a0, float a1);
    Path& Close();

    // Closed shapes, each a contour of its own.
    Path& Rect(float x, float y, float w, float h);
    Path& RoundRect(float x, float y, float w, float h, float r);
    Path& Ellipse(float cx, float cy, float rx, float ry);
    Path& Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }
    Path& Polygon(const std::vector<Vec2>& points, bool closed = true);
    // A star of `points` tips; the first tip points at `rotation` degrees.
    Path& Star(float cx, float cy, float outer, float inner, int points, float rotation = -90);
    // A pie slice from a0 to a1.
    Path& Pie(float cx, float cy, float r, float a0, float a1);

    bool empty() const { return commands_.empty(); }
    // Curves become line segments within a tenth of a pixel, after `m`.
    std::vector<Polyline> Flatten(const Affine2D& m) const;

private:
    enum class Op { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        Vec2 p[3];
    };
    std::vector<Command> commands_;
    Vec2 current_;
    bool open_ = false;
};

}  // namespace engine
