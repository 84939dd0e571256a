// The six upgrades in the order every menu lists them (tank, critical hit, invader,
// rapid fire, fire support, gunship): their names and pictures, shared by the shop
// and the achievement menu.
#pragma once

#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/gfx/Sprite.h"
#include "game/scenes/Tri.h"

struct MenuSlot {
    Tri name;
    std::string folder;  // where its picture is
    std::string icon;
};

class MenuSlots {
public:
    static constexpr int kCount = 6;
    static const std::array<MenuSlot, kCount>& All();
    static engine::SpritePtr Picture(engine::Scene& scene, int slot);
};
