// Anchored rectangle of a UI object, in logical screen pixels (y down). The anchor is
// a point of the parent's rectangle (0..1, from its top left); anchoredPosition moves
// the pivot of this rectangle from there. Without a RectTransform parent, the parent
// is the whole 576 x 1024 screen.
#pragma once

#include "engine/core/Component.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class RectTransform : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100, 100};
    ScreenRect screenRect() const;
    // The same, given the rectangle of the nearest ancestor with a RectTransform (the
    // whole screen when there is none): what a walk down the hierarchy needs.
    ScreenRect screenRectWithin(const ScreenRect& parentRect) const;
    // The parent rectangle of a RectTransform with no RectTransform above it.
    static ScreenRect WholeScreen();

private:
    // Notes the rect transform on its object, for the frame composer's walk.
    void OnJoinScene(Scene& scene) override;
};

}  // namespace engine
