/*
 * Shows and hides the exit question, borrowing GameManager's pop-up flag meanwhile.
 */
#include "game/ui/ExitConfirm.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void ExitConfirm::Open() {
    // A second Open must not run on: it would save the flag this one set as the earlier value.
    if (!panel || isOpen()) return;
    GameManager* gm = GameManager::Instance();
    heldBefore_ = gm && gm->_isShopPopUp;
    if (gm) gm->_isShopPopUp = true;
    panel->SetActive(true);
}

void ExitConfirm::Close() {
    if (!isOpen()) return;
    panel->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) gm->_isShopPopUp = heldBefore_;
}

void ExitConfirm::Quit() {
    Close();
    engine().RequestQuit();
}

bool ExitConfirm::isOpen() const { return panel && panel->activeSelf(); }
