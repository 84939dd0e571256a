/*
 * Places a rectangle on the screen from its anchor, pivot, offset and scale, resolving the nearest
 * ancestor RectTransform first and so on recursively up to the whole screen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"

namespace engine {

void RectTransform::OnJoinScene(Scene&) { NoteCarriedByObject(GameObject::kCarriesRectTransform); }

ScreenRect RectTransform::screenRect() const {
    ScreenRect parentRect = WholeScreen();
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* pr = p->GetComponent<RectTransform>()) {
            parentRect = pr->screenRect();
            break;
        }
    return screenRectWithin(parentRect);
}

ScreenRect RectTransform::WholeScreen() { return {0, 0, float(Camera::kScreenWidth), float(Camera::kScreenHeight)}; }

ScreenRect RectTransform::screenRectWithin(const ScreenRect& parentRect) const {
    const Vec3 s = transform().localScale;
    const float w = size.x * s.x, h = size.y * s.y;
    const float px = parentRect.x + anchor.x * parentRect.w + anchoredPosition.x + transform().localPosition.x;
    // Local y is subtracted because it grows upwards while screen y grows downwards.
    const float py = parentRect.y + anchor.y * parentRect.h + anchoredPosition.y - transform().localPosition.y;
    // With the default fields at scale 1 on the 576-wide screen, px is 288 and the left edge 238.
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace engine
