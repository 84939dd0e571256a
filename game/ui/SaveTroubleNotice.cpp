/*
 * Polls the store each frame until a write fails, shows the banner, then adds up frame time until
 * it hides it.
 */
#include "game/ui/SaveTroubleNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"

void SaveTroubleNotice::Update() {
    if (!banner) return;
    if (!shown_) {
        if (!engine().store().writeFailing()) return;
        shown_ = true;
        banner->SetActive(true);
        return;
    }
    // shown_ stays set, so a later failure does not bring the banner back.
    if (!banner->activeSelf()) return;
    shownFor_ += engine().time().deltaTime;
    if (shownFor_ >= showSeconds) banner->SetActive(false);
}
