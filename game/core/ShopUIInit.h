// On the shop menu's object: the shop always opens on its first page.
#pragma once

#include "engine/core/Component.h"

class ShopUIInit : public engine::Component {
public:
    engine::GameObject* menu1 = nullptr;  // first page
    engine::GameObject* menu2 = nullptr;  // second page

    void OnEnable() override;
};
