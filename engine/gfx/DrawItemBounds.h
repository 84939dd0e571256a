// Where a draw-list item can put pixels on the screen: a box that holds every pixel the
// backend may touch for it, and nothing at all for an item that draws nothing (clear,
// no size). Redrawing only what changed is as sound as these boxes are: a box one pixel
// short leaves that pixel stale.
//
// A quad's box is its rotated rectangle's, widened by a pixel for filtering at the
// edges. A label's letters are laid out by the backend and may overflow their rectangle
// (a long word that does not shrink), so the backend that draws them says where they
// land; the default here is the rectangle with a margin for outlines, fit for a backend
// that keeps letters inside it.
//
// The opposite box, where an item surely hides what is beneath it, lets a change under
// an opaque picture (the game running behind the title) damage nothing.
#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/PixelBox.h"

namespace engine {

class DrawItemBounds {
public:
    virtual ~DrawItemBounds() = default;

    PixelBox Of(const DrawItem& item) const {
        return item.kind == DrawItem::Kind::Quad ? QuadBox(item.quad) : TextBox(item.text);
    }
    static PixelBox QuadBox(const DrawQuad& quad);
    virtual PixelBox TextBox(const DrawText& text) const;

    // A box inside which the item hides whatever lies beneath: every pixel fully covered
    // by full opacity. Empty when unsure: labels, turned or partly filled quads, see-through
    // colours, pictures not known to be opaque.
    PixelBox OpaqueBox(const DrawItem& item) const;
    // Whether the two items put the same pixels on the screen. The default is
    // FrameDamage::Same, the same numbers; a backend that rounds positions may know
    // more (a cloud drifting a tenth of a pixel a frame is drawn at the same whole
    // pixels for several frames).
    virtual bool Same(const DrawItem& a, const DrawItem& b) const;
    // Whether every pixel of the sprite's picture is fully opaque. The default knows of none.
    virtual bool OpaquePicture(const Sprite&) const { return false; }

    // The smallest pixel box holding the float rectangle, widened by margin on every side.
    static PixelBox Enclosing(float left, float top, float right, float bottom, int margin);
};

}  // namespace engine
