/*
 * Each enabling resets both pages, whichever was showing; null ones are skipped.
 */
#include "game/core/ShopUIInit.h"

#include "engine/core/GameObject.h"

void ShopUIInit::OnEnable() {
    if (menu1) menu1->SetActive(true);
    if (menu2) menu2->SetActive(false);
}
