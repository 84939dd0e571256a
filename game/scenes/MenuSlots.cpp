/*
 * Keeps one fixed table of the six menu slots' names and pictures, and finds a slot's sprite
 * through its row.
 */
#include "game/scenes/MenuSlots.h"

#include "game/scenes/SceneArt.h"

const std::array<MenuSlot, MenuSlots::kCount>& MenuSlots::All() {
    static const std::array<MenuSlot, kCount> kSlots{{
        {{"탱크", "タンク", "Tank"}, "TargetUI", "tankui_001"},
        {{"치명타확률", "弱点攻撃", "Critical Hit"}, "UI", "icon_critical"},
        {{"침략자", "怪獣", "Invader"}, "UI", "icon_invader"},
        {{"포탄난사", "速射", "Rapid Fire"}, "UI", "icon_rapid"},
        {{"탱크지원", "支援射撃", "Fire Support"}, "UI", "icon_dual"},
        {{"헬기지원", "ガンシップ", "Gunship"}, "UI", "icon_heli"},
    }};
    return kSlots;
}

engine::SpritePtr MenuSlots::Picture(engine::Scene& scene, int slot) {
    // The row is the slot number, so slot must be 0 to 5; 3, for example, looks for icon_rapid in
    // UI.
    const MenuSlot& s = All()[size_t(slot)];
    return SceneArt::Find(scene, s.folder, s.icon);
}
