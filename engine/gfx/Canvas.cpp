/*
 * Draws antialiased shapes into a bitmap in software. Fill and Stroke flatten a path into
 * pixel-space polylines, strokes first becoming closed outlines, and hand them to Rasterize. That
 * walks the rows, turns edge crossings into spans, and lets AddSpan collect coverage in cover_,
 * which ResolveRow sums, clears and passes to BlendPixel. The bitmap holds straight alpha while
 * paints are premultiplied, so blending converts between the two. edges_, active_, crossings_ and
 * cover_ are scratch buffers shared by these steps, so one canvas can rasterize only one shape at
 * a time.
 */
#include "engine/gfx/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kSubScanlines = 5;  // vertical samples per pixel row; horizontal coverage is exact

float Clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

uint32_t Pack(float r, float g, float b, float a) {
    const auto ch = [](float v) { return uint32_t(int(std::min(255.f, std::max(0.f, v)) + 0.5f)); };
    return (ch(r) << 24) | (ch(g) << 16) | (ch(b) << 8) | ch(a * 255.f);
}

// Sums the trapezoids between each edge and the x axis. The sign depends on the direction of
// travel: (0,0), (1,0), (1,1), (0,1) gives +1, the reverse order -1.
float SignedArea(const std::vector<Vec2>& p) {
    float s = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += (p[j].x - p[i].x) * (p[j].y + p[i].y);
    return s / 2;
}

// The direction from a to b turned by a quarter, (dx, dy) to (-dy, dx). The points must differ, or
// the length is zero.
Vec2 UnitNormal(Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return {-dy / len, dx / len};
}

// Points of the arc around `c` of radius d from normal n0 to n1, turning the short way,
// or for a half turn, the way that passes through `bulge`.
void AddArc(std::vector<Vec2>& out, Vec2 c, Vec2 n0, Vec2 n1, float d, Vec2 bulge = {0, 0}) {
    const float a0 = std::atan2(n0.y, n0.x);
    float delta = std::atan2(n1.y, n1.x) - a0;
    // Brings the turn into -pi..pi: from 170 to -170 degrees the difference is -340, which becomes
    // +20.
    if (delta > kPi) delta -= 2 * kPi;
    if (delta < -kPi) delta += 2 * kPi;
    if (bulge.x != 0 || bulge.y != 0) {
        // For a half turn both ways are equally short, so the sign of delta decides nothing. The
        // tangent at the start, for a growing angle, is compared with bulge to choose the side.
        const float sign = (std::cos(a0 + kPi / 2) * bulge.x + std::sin(a0 + kPi / 2) * bulge.y) > 0 ? 1.f : -1.f;
        delta = sign * kPi;
    }
    // The largest step whose chord strays at most 0.1 pixel from the arc. With d = 10 it is 2
    // acos(0.99), about 0.283 radians, so a half turn takes 12 pieces. The 0.05 floor below limits
    // the count for huge radii.
    const float maxStep = 2 * std::acos(std::max(-1.f, 1 - 0.1f / std::max(d, 0.1f)));
    const int n = std::max(1, int(std::ceil(std::fabs(delta) / std::max(maxStep, 0.05f))));
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + delta * float(i) / float(n);
        out.push_back({c.x + d * std::cos(a), c.y + d * std::sin(a)});
    }
}

// The join at vertex v between segments with unit normals n0 and n1 (the offset side):
// rounded where that side is the outer side of the turn, mitred where it is the inner.
void AddJoin(std::vector<Vec2>& out, Vec2 v, Vec2 n0, Vec2 n1, float d) {
    const float cross = n0.x * n1.y - n0.y * n1.x;  // same sign as the turn of the path
    const float dot = n0.x * n1.x + n0.y * n1.y;
    // Below about 1.8 degrees of turn the two offset points nearly coincide, so one is enough.
    if (dot > 0.9995f) {
        out.push_back({v.x + n1.x * d, v.y + n1.y * d});
    } else if ((cross < 0) == (d > 0)) {
        // For a negative d the normals are flipped and the radius made positive, so the arc lies
        // on the side being offset.
        AddArc(out, v, {n0.x * (d > 0 ? 1.f : -1.f), n0.y * (d > 0 ? 1.f : -1.f)},
               {n1.x * (d > 0 ? 1.f : -1.f), n1.y * (d > 0 ? 1.f : -1.f)}, std::fabs(d));
    } else if (dot > -0.75f) {
        // The mitre point lies d from both offset segments: normals (1,0) and (0,1) with d = 2
        // give k = 2 and the offset (2,2). As dot nears -1 the divisor nears zero and the point
        // would shoot far away, so sharper turns take the two plain points below.
        const float k = d / (1 + dot);
        out.push_back({v.x + (n0.x + n1.x) * k, v.y + (n0.y + n1.y) * k});
    } else {
        out.push_back({v.x + n0.x * d, v.y + n0.y * d});
        out.push_back({v.x + n1.x * d, v.y + n1.y * d});
    }
}

// The polyline moved sideways by d (negative: the other side), joins included. Open
// polylines give their side from the first to the last point, without caps.
std::vector<Vec2> OffsetSide(const std::vector<Vec2>& p, bool closed, float d) {
    std::vector<Vec2> out;
    const size_t n = p.size();
    // A closed line has one more segment, from the last point back to the first. normals[i]
    // belongs to the segment leaving point i; an open line needs at least two points.
    const size_t segments = closed ? n : n - 1;
    std::vector<Vec2> normals(segments);
    for (size_t i = 0; i < segments; ++i) normals[i] = UnitNormal(p[i], p[(i + 1) % n]);
    if (!closed) out.push_back({p[0].x + normals[0].x * d, p[0].y + normals[0].y * d});
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        AddJoin(out, p[i], normals[(i + segments - 1) % segments], normals[i], d);
    }
    if (!closed) out.push_back({p[n - 1].x + normals[segments - 1].x * d, p[n - 1].y + normals[segments - 1].y * d});
    return out;
}

// The outline of a stroke of half width hw along one flattened contour.
void StrokeOutline(std::vector<Path::Polyline>& out, const Path::Polyline& line, float hw) {
    std::vector<Vec2> p = line.points;
    if (p.empty()) return;
    if (p.size() == 1) {
        std::vector<Vec2> disc;
        // A lone point becomes a round dot, made of two half turns.
        AddArc(disc, p[0], {1, 0}, {-1, 0}, hw, {0, 1});
        AddArc(disc, p[0], {-1, 0}, {1, 0}, hw, {0, -1});
        out.push_back({std::move(disc), true});
        return;
    }
    // A closed line of only two points encloses nothing and is stroked as an open one.
    if (line.closed && p.size() >= 3) {
        out.push_back({OffsetSide(p, true, hw), true});
        std::vector<Vec2> inner = OffsetSide(p, true, -hw);
        // The inner side runs the opposite way, so under the non-zero rule the windings cancel to
        // 0 inside the ring and the middle stays empty.
        std::reverse(inner.begin(), inner.end());
        out.push_back({std::move(inner), true});
        return;
    }
    // Open: one side forward, a round cap, the other side back, a round cap.
    std::vector<Vec2> outline = OffsetSide(p, false, hw);
    const Vec2 endNormal = UnitNormal(p[p.size() - 2], p.back()), startNormal = UnitNormal(p[0], p[1]);
    const Vec2 endDir{endNormal.y, -endNormal.x}, startDir{startNormal.y, -startNormal.x};
    // Reversing the points flips the normals, so the same positive hw now yields the other side.
    // From here p.front() is the path's end and p.back() its start, which is how the caps use
    // them.
    std::reverse(p.begin(), p.end());
    std::vector<Vec2> back = OffsetSide(p, false, hw);
    AddArc(outline, p.front(), endNormal, {-endNormal.x, -endNormal.y}, hw, endDir);
    outline.insert(outline.end(), back.begin(), back.end());
    AddArc(outline, p.back(), {-startNormal.x, -startNormal.y}, startNormal, hw, {-startDir.x, -startDir.y});
    out.push_back({std::move(outline), true});
}

}  // namespace

// A paint ready for the pixel loop: premultiplied colours (0..255 channels, alpha 0..1)
// and the gradient as a linear function of x and y.
struct Canvas::Sampler {
    Paint::Kind kind;
    Premul c0, c1;
    float ox = 0, oy = 0, gx = 0, gy = 0;  // linear: t = (x - ox) gx + (y - oy) gy; radial: centre, 1/r

    explicit Sampler(const Paint& p) : kind(p.kind), c0(ToPremul(p.c0)), c1(ToPremul(p.c1)) {
        ox = p.p0.x;
        oy = p.p0.y;
        if (kind == Paint::Kind::Linear) {
            const float dx = p.p1.x - p.p0.x, dy = p.p1.y - p.p0.y, len2 = dx * dx + dy * dy;
            // Dividing by the squared length makes t run from 0 at p0 to 1 at p1: for (0,0) to
            // (10,0), gx is 0.1 and x = 5 gives 0.5. Coincident points leave t at 0, so the paint
            // is c0 throughout.
            gx = len2 > 0 ? dx / len2 : 0;
            gy = len2 > 0 ? dy / len2 : 0;
        } else if (kind == Paint::Kind::Radial) {
            gx = 1.f / p.radius;
        }
    }
    static Premul ToPremul(const Color& c) { return {c.r * c.a * 255, c.g * c.a * 255, c.b * c.a * 255, c.a}; }
    Premul Lerp(float t) const {
        // Beyond its ends the gradient holds the end colours. Mixing premultiplied values keeps
        // the colour of a transparent end from tinting the blend.
        t = Clamp01(t);
        return {c0.r + (c1.r - c0.r) * t, c0.g + (c1.g - c0.g) * t, c0.b + (c1.b - c0.b) * t, c0.a + (c1.a - c0.a) * t};
    }
    Premul At(float x, float y) const {
        switch (kind) {
            case Paint::Kind::Solid: return c0;
            case Paint::Kind::Linear: return Lerp((x - ox) * gx + (y - oy) * gy);
            case Paint::Kind::Radial: return Lerp(std::hypot(x - ox, y - oy) * gx);
        }
        return c0;
    }
};

void Canvas::Clear(Color c) {
    // Overwrites every pixel, whatever blend and opacity are set.
    std::fill(bitmap_.pixels.begin(), bitmap_.pixels.end(), Pack(c.r * 255, c.g * 255, c.b * 255, c.a));
}

void Canvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
    // Path and paint go through the same transform, so a gradient stays fixed to its shape.
    Rasterize(path.Flatten(transform), paint.Transformed(transform), rule);
}

void Canvas::Stroke(const Path& path, float width, const Paint& paint) {
    // The width takes the average scale, so it is the same in all directions: under Scale(4, 1) a
    // width of 3 becomes 6 pixels.
    const float hw = width * transform.ScaleFactor() / 2;
    if (hw <= 0) return;
    std::vector<Path::Polyline> outline;
    for (const Path::Polyline& line : path.Flatten(transform)) StrokeOutline(outline, line, hw);
    // All outlines go in one non-zero pass, so where pieces of a stroke overlap, translucent paint
    // is laid down once.
    Rasterize(outline, paint.Transformed(transform), FillRule::NonZero);
}

void Canvas::FillOutlined(const Path& path, const Paint& fill, Color outline, float outlineWidth) {
    // The outline is the shape grown by half the width; the fill then covers the inner half.
    const float d = outlineWidth * transform.ScaleFactor() / 2;
    const std::vector<Path::Polyline> contours = path.Flatten(transform);
    if (d > 0) {
        std::vector<Path::Polyline> grown;
        for (const Path::Polyline& c : contours) {
            if (c.points.size() < 3) continue;
            std::vector<Vec2> a = OffsetSide(c.points, true, d);
            // Which side is outward depends on the contour's direction, so the area decides. A 10
            // x 10 square moved by 1 has an area of about 143 outward but 64 inward; if the first
            // try shrank, the other side is taken.
            if (std::fabs(SignedArea(a)) < std::fabs(SignedArea(c.points))) a = OffsetSide(c.points, true, -d);
            grown.push_back({std::move(a), true});
        }
        Rasterize(grown, Paint(outline), FillRule::NonZero);
    }
    Rasterize(contours, fill.Transformed(transform), FillRule::NonZero);
}

void Canvas::FillRect(float x, float y, float w, float h, const Paint& paint) { Fill(Path().Rect(x, y, w, h), paint); }

void Canvas::FillRoundRect(float x, float y, float w, float h, float r, const Paint& paint) {
    Fill(Path().RoundRect(x, y, w, h, r), paint);
}

void Canvas::FillCircle(float cx, float cy, float r, const Paint& paint) { Fill(Path().Circle(cx, cy, r), paint); }

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    Fill(Path().Ellipse(cx, cy, rx, ry), paint);
}

void Canvas::FillPolygon(const std::vector<Vec2>& points, const Paint& paint) { Fill(Path().Polygon(points), paint); }

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
    // The stroke has round caps, so it reaches half the width beyond both ends.
    Stroke(Path().MoveTo(x0, y0).LineTo(x1, y1), width, paint);
}

void Canvas::Rasterize(const std::vector<Path::Polyline>& contours, const Paint& paint, FillRule rule) {
    const int w = bitmap_.width, h = bitmap_.height;
    edges_.clear();
    float minY = 1e30f, maxY = -1e30f;
    for (const Path::Polyline& c : contours) {
        const auto& p = c.points;
        for (size_t i = 0, n = p.size(); i < n && n > 1; ++i) {
            Vec2 a = p[i], b = p[(i + 1) % n];
            // Horizontal edges cross no sample line and would divide by zero in the slope; the sum
            // also exposes a NaN or infinite coordinate, whose edge is dropped.
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
            // Edges are stored top to bottom, and dir keeps the original direction for the winding
            // count. The modulo above closes each contour, open ones included.
            const int dir = a.y < b.y ? 1 : -1;
            if (dir < 0) std::swap(a, b);
            edges_.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), dir});
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, b.y);
        }
    }
    if (edges_.empty() || w <= 0 || h <= 0) return;
    // Sorted by top, edges can be activated with an index that only moves forward.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    // Two spare cells: a span ending at the right border, x = w, writes to cells w and w + 1.
    cover_.assign(size_t(w) + 2, 0.f);
    active_.clear();
    size_t next = 0;
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(h - 1, int(std::ceil(maxY)));
    const float weight = 1.f / kSubScanlines;
    const Sampler sampler(paint);
    for (int y = y0; y <= y1; ++y) {
        int left = w + 1, right = -1;
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples sit at the middle of each fifth of the row: y + 0.1, 0.3, 0.5, 0.7 and 0.9.
            const float sy = float(y) + (float(s) + 0.5f) * weight;
            while (next < edges_.size() && edges_[next].y0 <= sy) active_.push_back(next++);
            crossings_.clear();
            for (size_t i = 0; i < active_.size();) {
                const Edge& e = edges_[active_[i]];
                // An edge counts from y0 up to but not including y1, so a vertex shared by two
                // edges on a path going down is crossed once. The finished edge is replaced by the
                // last one, so i must not advance.
                if (e.y1 <= sy) {
                    active_[i] = active_.back();
                    active_.pop_back();
                    continue;
                }
                crossings_.push_back({e.x + (sy - e.y0) * e.dxdy, e.dir});
                ++i;
            }
            std::sort(crossings_.begin(), crossings_.end());
            int winding = 0;
            float start = 0;
            // Shapes running the same way over 2..6 and 4..8 give windings 1, 2, 1, 0. Non-zero
            // makes one span, 2..8; the odd test makes two, 2..4 and 6..8.
            for (const auto& [x, dir] : crossings_) {
                const bool wasIn = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += dir;
                const bool isIn = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!wasIn && isIn) start = x;
                if (wasIn && !isIn) AddSpan(start, x, weight, left, right);
            }
        }
        if (right >= 0) ResolveRow(y, left, right, sampler);
    }
}

void Canvas::AddSpan(float xa, float xb, float weight, int& left, int& right) {
    const float w = float(bitmap_.width);
    // Clamping cuts a span to the bitmap; one wholly outside becomes empty and returns before
    // touching cover_.
    xa = std::max(0.f, std::min(w, xa));
    xb = std::max(0.f, std::min(w, xb));
    if (xb <= xa) return;
    const int ia = int(xa), ib = int(xb);
    const float fa = xa - float(ia), fb = xb - float(ib);
    // Stores changes in coverage, not coverage itself, so a long span costs four writes. For 1.25
    // to 3.5 at weight 1, cells 1 to 4 get +0.75, +0.25, -0.5, -0.5, and their running sum is
    // 0.75, 1, 0.5, 0.
    cover_[ia] += weight * (1 - fa);
    cover_[ia + 1] += weight * fa;
    cover_[ib] -= weight * (1 - fb);
    cover_[ib + 1] -= weight * fb;
    left = std::min(left, ia);
    right = std::max(right, ib + 1);
}

void Canvas::ResolveRow(int y, int left, int right, const Sampler& paint) {
    const int w = bitmap_.width;
    float acc = 0;
    uint32_t* row = &bitmap_.pixels[size_t(y) * size_t(w)];
    const bool solid = paint.kind == Paint::Kind::Solid;
    const bool fastOpaque = solid && blend == Blend::Over && opacity >= 1 && paint.c0.a >= 1;
    const uint32_t opaque = Pack(paint.c0.r, paint.c0.g, paint.c0.b, 1);
    const float py = float(y) + 0.5f;
    for (int x = left; x <= right; ++x) {
        acc += cover_[x];
        // Each cell is reset for the next row, including those past the right border, which is why
        // the loop passes w before skipping. The small threshold ignores rounding residue in the
        // sum.
        cover_[x] = 0;
        if (x >= w || acc <= 1.f / 512) continue;
        // Five weights of a fifth may not add up to exactly 1, hence the tolerance. A fully
        // covered opaque pixel is simply replaced.
        if (fastOpaque && acc >= 0.999f) {
            row[x] = opaque;
            continue;
        }
        BlendPixel(row[x], solid ? paint.c0 : paint.At(float(x) + 0.5f, py), std::min(acc, 1.f) * opacity);
    }
}

void Canvas::BlendPixel(uint32_t& px, const Premul& src, float m) const {
    // m, the coverage times opacity, scales the premultiplied source as a whole, alpha and colour
    // alike.
    const float sa = src.a * m;
    if (sa <= 0) return;
    const float sr = src.r * m, sg = src.g * m, sb = src.b * m;
    const float dr = float(px >> 24), dg = float((px >> 16) & 0xFF), db = float((px >> 8) & 0xFF);
    const uint32_t dai = px & 0xFF;
    const float da = float(dai) * (1.f / 255.f);
    switch (blend) {
        case Blend::Over: {
            const float keep = 1 - sa;
            // Over an opaque pixel the result stays opaque, so no division is needed.
            if (dai == 0xFF) {
                px = Pack(sr + dr * keep, sg + dg * keep, sb + db * keep, 1);
                return;
            }
            // Colours are weighted by alpha and divided by the new alpha to return to straight
            // form. Source and destination alpha of 0.5 give k = 0.25 and oa = 0.75.
            const float oa = sa + da * keep, k = da * keep, inv = 1.f / oa;
            px = Pack((sr + dr * k) * inv, (sg + dg * k) * inv, (sb + db * k) * inv, oa);
            return;
        }
        case Blend::Atop:
            // Atop keeps the destination's alpha, so paint shows only where something is already
            // drawn.
            if (dai == 0) return;
            px = Pack(sr + dr * (1 - sa), sg + dg * (1 - sa), sb + db * (1 - sa), da);
            return;
        case Blend::Behind: {
            // The source fills only the share the destination leaves open, 1 - da.
            const float oa = da + sa * (1 - da), k = 1 - da;
            if (oa <= 0) return;
            const float inv = 1.f / oa;
            px = Pack((dr * da + sr * k) * inv, (dg * da + sg * k) * inv, (db * da + sb * k) * inv, oa);
            return;
        }
        // The source's colour is ignored; only its alpha reduces what is there.
        case Blend::Erase: px = Pack(dr, dg, db, da * (1 - sa)); return;
    }
}

void Canvas::Halo(float radius, Color color, int dx, int dy) {
    const int w = bitmap_.width, h = bitmap_.height;
    // Alpha is copied first: the loop below writes to the bitmap, and reading it live would let
    // the halo grow from itself.
    std::vector<float> alpha(bitmap_.pixels.size());
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(bitmap_.pixels[i] & 0xFF) / 255.f;
    struct Tap {
        int ox, oy;
        float weight;
    };
    std::vector<Tap> taps;
    // A source pixel's edge is half a pixel nearer than its centre, hence radius + 1.
    const int r = int(std::ceil(radius + 1));
    for (int oy = -r; oy <= r; ++oy) {
        for (int ox = -r; ox <= r; ++ox) {
            // Full weight up to the radius, then a one-pixel fade: for radius 2, a distance of 2
            // gives 1, 2.5 would give 0.5 and 3 gives 0.
            const float wgt = Clamp01(radius + 1 - std::hypot(float(ox), float(oy)));
            if (wgt > 0) taps.push_back({ox, oy, wgt});
        }
    }
    // Strongest taps first, so a covered pixel stops early.
    std::sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.weight > b.weight; });
    const Blend saved = blend;
    // BlendPixel reads the blend member, so it is switched for the loop and restored afterwards.
    blend = Blend::Behind;
    const Premul haloColor = Sampler::ToPremul(color);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t& px = bitmap_.pixels[size_t(y) * size_t(w) + size_t(x)];
            if ((px & 0xFF) == 0xFF) continue;
            float m = 0;
            for (const Tap& t : taps) {
                // Reading from x - dx, y - dy shifts the halo by +dx, +dy.
                const int sx = x - dx + t.ox, sy = y - dy + t.oy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                // The strongest tap wins instead of the sum, so neighbouring source pixels do not
                // pile up.
                m = std::max(m, alpha[size_t(sy) * size_t(w) + size_t(sx)] * t.weight);
                if (m >= 1) break;
            }
            if (m > 0) BlendPixel(px, haloColor, m);
        }
    }
    blend = saved;
}

// Copies at whole pixels, ignoring the transform but using blend and opacity, and clips at the
// borders. src must hold its pixels, so a deferred picture is painted first: at() does not check.
void Canvas::Draw(const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= bitmap_.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= bitmap_.width) continue;
            const uint32_t s = src.at(sx, sy);
            if ((s & 0xFF) == 0) continue;
            const Color c{float(s >> 24) / 255.f, float((s >> 16) & 0xFF) / 255.f, float((s >> 8) & 0xFF) / 255.f,
                          float(s & 0xFF) / 255.f};
            BlendPixel(bitmap_.at(tx, ty), Sampler::ToPremul(c), opacity);
        }
    }
}

}  // namespace engine
