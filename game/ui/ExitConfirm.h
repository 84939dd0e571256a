// The question asked before leaving the game from the main screen (a phone's Back key,
// Escape on a desktop, when no panel is open to close): "quit" ends the game through the
// engine, "stay" or the key again closes the question. While it shows the field ignores
// touches; closing it gives the field back as it was (under the title it stays held).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ExitConfirm : public engine::Component {
public:
    engine::GameObject* panel = nullptr;

    void Open();
    void Close();
    void Quit();
    bool isOpen() const;

private:
    bool heldBefore_ = false;  // GameManager::_isShopPopUp when the question opened
};
