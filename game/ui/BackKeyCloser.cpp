/*
 * Turns a back press into a click on one panel's close button.
 */
#include "game/ui/BackKeyCloser.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void BackKeyCloser::Update() {
    if (engine().input().backPressed()) CloseTop();
}

bool BackKeyCloser::CloseTop() {
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!it->panel || !it->panel->activeInHierarchy()) continue;
        // Returns at the first visible panel even if its button cannot be pressed, so a panel
        // underneath is not closed instead.
        return it->close && it->close->Press();
    }
    return false;
}
