/*
 * Turns draw-list items into whole-pixel boxes for FrameDamage. Outer boxes round outward and gain
 * a margin, while the opaque box rounds inward and loses one. Erring that way costs only extra
 * redrawing; erring the other way would leave stale pixels.
 */
#include "engine/gfx/DrawItemBounds.h"

#include "engine/gfx/FrameDamage.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

constexpr int kFilterMargin = 1;  // linear filtering and rotation bleed one pixel out
constexpr int kTextMargin = 4;    // an outline drawn around letters that fill their rectangle

// Casting NaN or an out-of-range float to int is undefined; stopping at half the int range also
// leaves room for the margin added later.
int ClampedFloor(float v) {
    return std::isnan(v) ? 0 : int(std::clamp(std::floor(v), float(INT_MIN / 2), float(INT_MAX / 2)));
}
int ClampedCeil(float v) {
    return std::isnan(v) ? 0 : int(std::clamp(std::ceil(v), float(INT_MIN / 2), float(INT_MAX / 2)));
}

}  // namespace

PixelBox DrawItemBounds::Enclosing(float left, float top, float right, float bottom, int margin) {
    return {ClampedFloor(left) - margin, ClampedFloor(top) - margin, ClampedCeil(right) + margin,
            ClampedCeil(bottom) + margin};
}

PixelBox DrawItemBounds::QuadBox(const DrawQuad& q) {
    // The negated comparisons make a NaN alpha or fill give an empty box too.
    if (!(q.color.a > 0) || q.size.x == 0 || q.size.y == 0 || !(q.fillAmount > 0)) return {};
    float hw = std::fabs(q.size.x) / 2, hh = std::fabs(q.size.y) / 2;
    if (q.rotation != 0) {
        const float rad = q.rotation * kPi / 180;
        // Absolute values serve every quadrant: half extents 50 and 10 turned 90 degrees become
        // about 10 and 50.
        const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        const float w = hw * c + hh * s, h = hw * s + hh * c;
        hw = w, hh = h;
    }
    return Enclosing(q.center.x - hw, q.center.y - hh, q.center.x + hw, q.center.y + hh, kFilterMargin);
}

bool DrawItemBounds::Same(const DrawItem& a, const DrawItem& b) const { return FrameDamage::Same(a, b); }

PixelBox DrawItemBounds::OpaqueBox(const DrawItem& item) const {
    const DrawQuad& q = item.quad;
    if (item.kind != DrawItem::Kind::Quad || !(q.color.a >= 1) || q.rotation != 0 || !(q.fillAmount >= 1)) return {};
    if (q.sprite && !OpaquePicture(*q.sprite)) return {};
    // Edges at 10.5 and 40.5 round inward to 11 and 40, then shrink to 12 and 39.
    const float hw = std::fabs(q.size.x) / 2, hh = std::fabs(q.size.y) / 2;
    // Whole pixels inside, less one at each edge where filtering may blend the border.
    return {ClampedCeil(q.center.x - hw) + kFilterMargin, ClampedCeil(q.center.y - hh) + kFilterMargin,
            ClampedFloor(q.center.x + hw) - kFilterMargin, ClampedFloor(q.center.y + hh) - kFilterMargin};
}

// Size is not tested, so a zero-sized label with text still gets a box made of its margins.
PixelBox DrawItemBounds::TextBox(const DrawText& t) const {
    if (!(t.color.a > 0) || t.text.empty()) return {};
    return Enclosing(t.topLeft.x, t.topLeft.y, t.topLeft.x + t.size.x, t.topLeft.y + t.size.y, kTextMargin);
}

}  // namespace engine
