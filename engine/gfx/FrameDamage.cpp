#include "engine/gfx/FrameDamage.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kWidth = Camera::kScreenWidth, kHeight = Camera::kScreenHeight;
constexpr PixelBox kScreen{0, 0, kWidth, kHeight};
// Past this share of the screen one full redraw is cheaper than clipped ones.
constexpr int64_t kFullShareNumerator = 4, kFullShareDenominator = 5;

bool SameVec(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }

bool SameQuadShape(const DrawQuad& a, const DrawQuad& b) {
    return a.sprite == b.sprite && SameVec(a.center, b.center) && SameVec(a.size, b.size) && a.rotation == b.rotation &&
           a.flipX == b.flipX && SameVec(a.textureOffset, b.textureOffset) && a.fillAmount == b.fillAmount;
}

bool SameTextShape(const DrawText& a, const DrawText& b) {
    return a.text == b.text && SameVec(a.topLeft, b.topLeft) && SameVec(a.size, b.size) && a.fontSize == b.fontSize &&
           a.minFontSize == b.minFontSize && a.outline == b.outline && a.align == b.align;
}

bool SameColours(const DrawItem& a, const DrawItem& b) {
    if (a.kind == DrawItem::Kind::Quad) return a.quad.color == b.quad.color;
    return a.text.color == b.text.color && (!a.text.outline || a.text.outlineColor == b.text.outlineColor);
}

}  // namespace

bool FrameDamage::SameButColour(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind) return false;
    return a.kind == DrawItem::Kind::Quad ? SameQuadShape(a.quad, b.quad) : SameTextShape(a.text, b.text);
}

bool FrameDamage::Same(const DrawItem& a, const DrawItem& b) { return SameButColour(a, b) && SameColours(a, b); }

void FrameDamage::DamageAll() {
    full_ = true;
    onlyColour_ = false;
    boxes_.assign(1, kScreen);
}

void FrameDamage::Compare(const DrawList* shown, const DrawList& next, const DrawItemBounds& bounds) {
    boxes_.clear();
    full_ = false;
    onlyColour_ = true;
    head_ = 0;
    if (!shown || !(shown->clearColor == next.clearColor)) return DamageAll();
    const auto& a = shown->items;
    const auto& b = next.items;
    size_t head = 0;
    const size_t shorter = std::min(a.size(), b.size());
    while (head < shorter && bounds.Same(a[head], b[head])) ++head;
    head_ = head;
    size_t tail = 0;
    while (tail < shorter - head && bounds.Same(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) ++tail;
    if (head == a.size() && head == b.size()) return;  // the very same frame

    std::fill(tiles_.begin(), tiles_.end(), uint8_t(0));
    marked_ = 0;
    occluders_.clear();
    // From the top down, so each change meets the unchanged opaque items above it.
    if (a.size() == b.size()) {
        for (size_t i = a.size(); i-- > head;) ComparePair(a[i], b[i], bounds);
    } else {
        // Items came or went somewhere between the ends. The ends that keep their shape
        // are compared pair by pair (a fade there is only a change of colour); what lies
        // between is damaged whole, old and new.
        size_t h = head, t = tail;
        while (h < shorter - t && SameButColour(a[h], b[h])) ++h;
        while (t < shorter - h && SameButColour(a[a.size() - 1 - t], b[b.size() - 1 - t])) ++t;
        for (size_t k = 0; k < t; ++k) ComparePair(a[a.size() - 1 - k], b[b.size() - 1 - k], bounds);
        bool between = false;
        for (size_t i = h; i < a.size() - t; ++i) between = Mark(bounds.Of(a[i])) || between;
        for (size_t i = h; i < b.size() - t; ++i) between = Mark(bounds.Of(b[i])) || between;
        onlyColour_ = onlyColour_ && !between;
        for (size_t i = h; i-- > head;) ComparePair(a[i], b[i], bounds);
    }
    if (marked_ == 0) return;  // only items that draw nothing changed
    BuildBoxes();
}

void FrameDamage::ComparePair(const DrawItem& was, const DrawItem& is, const DrawItemBounds& bounds) {
    if (bounds.Same(was, is)) return NoteOccluder(is, bounds);
    // Both boxes are marked: the item's old place and its new one are both damage.
    const bool seenWas = Mark(bounds.Of(was));
    const bool seenIs = Mark(bounds.Of(is));
    if ((seenWas || seenIs) && !SameButColour(was, is)) onlyColour_ = false;
}

void FrameDamage::NoteOccluder(const DrawItem& item, const DrawItemBounds& bounds) {
    constexpr int64_t kSmallest = 4 * kTile * 4 * kTile;  // smaller ones rarely hide a whole tile
    if (occluders_.size() >= kMaxOccluders) return;
    const PixelBox box = bounds.OpaqueBox(item);
    if (box.area() >= kSmallest) occluders_.push_back(box);
}

bool FrameDamage::Hidden(const PixelBox& tile) const {
    for (const PixelBox& o : occluders_)
        if (o.x0 <= tile.x0 && o.y0 <= tile.y0 && tile.x1 <= o.x1 && tile.y1 <= o.y1) return true;
    return false;
}

bool FrameDamage::Mark(const PixelBox& box) {
    const PixelBox on = box.Intersect(kScreen);
    if (on.empty()) return false;
    bool seen = false;
    const int c0 = on.x0 / kTile, c1 = (on.x1 + kTile - 1) / kTile;
    const int r0 = on.y0 / kTile, r1 = (on.y1 + kTile - 1) / kTile;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            uint8_t& t = tiles_[size_t(r) * kColumns + size_t(c)];
            // Only the part of the tile the box covers needs hiding.
            const PixelBox part = PixelBox{c * kTile, r * kTile, (c + 1) * kTile, (r + 1) * kTile}.Intersect(on);
            if (Hidden(part)) continue;
            seen = true;
            marked_ += t == 0;
            t = 1;
        }
    return seen;
}

void FrameDamage::BuildBoxes() {
    if (int64_t(marked_) * kFullShareDenominator >= int64_t(kColumns) * kRows * kFullShareNumerator) return DamageAll();
    for (int cell = 1; cell <= kRows; cell *= 2) {
        BuildBoxesAt(cell);
        if (boxes_.size() <= kMaxBoxes) return;
    }
    DamageAll();
}

bool FrameDamage::Marked(int column, int row, int cell) const {
    for (int r = row * cell; r < std::min(kRows, (row + 1) * cell); ++r)
        for (int c = column * cell; c < std::min(kColumns, (column + 1) * cell); ++c)
            if (tiles_[size_t(r) * kColumns + size_t(c)]) return true;
    return false;
}

// Runs of marked cells in each row; a run with the same ends as one in the row above
// extends that rectangle down, any other starts a rectangle, and a rectangle nothing
// extends is finished.
void FrameDamage::BuildBoxesAt(int cell) {
    boxes_.clear();
    open_.clear();
    const int size = cell * kTile;
    const int columns = (kColumns + cell - 1) / cell, rows = (kRows + cell - 1) / cell;
    for (int row = 0; row <= rows; ++row) {
        nextOpen_.clear();
        const int y0 = row * size, y1 = std::min(kHeight, y0 + size);
        size_t above = 0;
        for (int c = 0; row < rows && c < columns;) {
            if (!Marked(c, row, cell)) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && Marked(c, row, cell)) ++c;
            const int x0 = start * size, x1 = std::min(kWidth, c * size);
            while (above < open_.size() && open_[above].x0 < x0) boxes_.push_back(open_[above++]);
            if (above < open_.size() && open_[above].x0 == x0 && open_[above].x1 == x1) {
                PixelBox grown = open_[above++];
                grown.y1 = y1;
                nextOpen_.push_back(grown);
            } else {
                nextOpen_.push_back({x0, y0, x1, y1});
            }
        }
        while (above < open_.size()) boxes_.push_back(open_[above++]);
        open_.swap(nextOpen_);
    }
}

int64_t FrameDamage::pixels() const {
    int64_t n = 0;
    for (const PixelBox& b : boxes_) n += b.area();
    return n;
}

}  // namespace engine
