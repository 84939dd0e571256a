// Which parts of the screen a frame changes, worked out from its draw list against the
// list of the frame last shown: the rule that lets a still screen draw and present
// nothing, and a moving one redraw only where something moved.
//
// Items are compared in drawing order, as the backend's bounds say (the same pixels). Outside the boxes of the items
// that differ, every pixel is covered by the same items in the same order in both frames, so it is the same pixel:
// those boxes are all that needs drawing again. Lists of one length are compared item by item; otherwise the common
// start and end are kept and everything between is damaged, in the old list and the new. A new clear colour, or no list
// shown yet, damages the whole screen. Damage under an unchanged opaque item above the change (the title's picture over
// the game running behind it) is no damage: that pixel shows the opaque item, and what is above it, in both frames.
//
// The damaged boxes are gathered on a grid of 16-pixel tiles and handed out as a few
// disjoint rectangles (rows of tiles, stacked where they line up), so a backend clips
// its drawing to each in turn. When that would be many rectangles the grid coarsens; when
// most of the screen is damaged the answer is the whole screen, which one full redraw
// does more cheaply than many clipped ones.
//
// Pure code, no backend: the window and the browser build both apply it. Compare
// allocates nothing once its buffers have grown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawItemBounds.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/PixelBox.h"

namespace engine {

class FrameDamage {
public:
    static constexpr int kTile = 16;
    static constexpr size_t kMaxBoxes = 24;
    static constexpr size_t kMaxOccluders = 8;

    // shown: the list on screen now, nullptr when the screen holds no known frame.
    void Compare(const DrawList* shown, const DrawList& next, const DrawItemBounds& bounds);
    // The whole screen is damaged, as when nothing is known of what it shows.
    void DamageAll();

    // The frame would show exactly what is on screen: draw nothing, present nothing.
    bool none() const { return boxes_.empty(); }
    bool full() const { return full_; }
    // Disjoint rectangles inside the screen; the whole screen when full().
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    int64_t pixels() const;
    // Every item that differs where it is seen is the same item in another colour or
    // opacity (a fade, a blink): nothing seen moved, appeared or went.
    bool onlyColour() const { return onlyColour_; }
    // How many items at the start of the list are unchanged (all of them when none()):
    // the bottom layers a backend may keep composed.
    size_t unchangedHead() const { return head_; }

    // Whether two items draw the same pixels (same picture by identity, same numbers).
    static bool Same(const DrawItem& a, const DrawItem& b);
    // The same, colour and opacity aside.
    static bool SameButColour(const DrawItem& a, const DrawItem& b);

private:
    static constexpr int kColumns = Camera::kScreenWidth / kTile, kRows = Camera::kScreenHeight / kTile;

    // Marks the box's tiles but those hidden; whether any part of it is seen.
    bool Mark(const PixelBox& box);
    // One item in both lists, at the same place from the top.
    void ComparePair(const DrawItem& was, const DrawItem& is, const DrawItemBounds& bounds);
    void NoteOccluder(const DrawItem& item, const DrawItemBounds& bounds);
    bool Hidden(const PixelBox& tile) const;
    void BuildBoxes();
    void BuildBoxesAt(int cell);  // cell: tiles per side of a grid cell
    bool Marked(int column, int row, int cell) const;

    std::vector<uint8_t> tiles_ = std::vector<uint8_t>(size_t(kColumns) * kRows);
    std::vector<PixelBox> boxes_, open_, nextOpen_;
    std::vector<PixelBox> occluders_;  // opaque boxes of unchanged items above the ones compared
    int marked_ = 0;
    size_t head_ = 0;
    bool full_ = false;
    bool onlyColour_ = false;
};

}  // namespace engine
