/*
 * Routes a payment from the static entry to the scene's instance, which writes the amount into the
 * matching label and restarts it.
 */
#include "game/ui/PaidFlourish.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void PaidFlourish::Paid(GameManager::ResourceType type, int64_t amount) {
    if (PaidFlourish* f = InstanceIfAny()) f->Show(type, amount);
}

void PaidFlourish::Show(GameManager::ResourceType type, int64_t amount) {
    engine::Text* label = type == GameManager::ResourceType::Dia ? diaPlus : type == GameManager::ResourceType::Coin ? coinPlus : nullptr;
    // Other resource types, unset labels and amounts of zero or less leave a running rise alone.
    if (!label || amount <= 0) return;
    label->text = "+" + std::to_string(amount);
    engine::GameObject& o = label->gameObject();
    o.SetActive(false);  // a payment during the rise starts it again
    o.SetActive(true);
}
