/*
 * Offers each press of the back key first to the listed panels, then to the exit question.
 */
#include "game/ui/BackKeyCloser.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/ExitConfirm.h"

void BackKeyCloser::Update() {
    if (!engine().input().backPressed() || CloseTop()) return;
    if (!exitConfirm) return;
    // An open question is tested before the holding panels, so the key can still close it while
    // one of them shows.
    if (exitConfirm->isOpen()) {
        exitConfirm->Close();
        return;
    }
    for (const engine::GameObject* o : holding)
        if (o && o->activeInHierarchy()) return;
    exitConfirm->Open();
}

bool BackKeyCloser::CloseTop() {
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!it->panel || !it->panel->activeInHierarchy()) continue;
        // A panel that stays (its close button hidden or unusable) still takes the key.
        if (it->close) it->close->Press();
        return true;
    }
    return false;
}
