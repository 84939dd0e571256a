// Registers every picture of the game in the resource folders at start-up, each with
// its size, and paints it by drawing code the first time it is shown (engine::Bitmap's
// deferred pictures): the first screens paint only what they show, a headless run
// paints nothing, and Resources::PaintAll paints all of it at once. Nothing is loaded
// from files.
//
// Folders in level order (entry n is level n + 1):
//   "Tank"      250 sprites "tank_001".."tank_250": the tank by tank level. Pivot at the
//               bottom of the tracks under the hull's middle; 1.64 x 1.07 world units
//               at level 1 growing band by band to 2.17 x 1.41 at level 241+.
//   "TargetUI"  250 sprites "tankui_001".."tankui_250": the same pictures for the upgrade
//               panel, centre pivot (native size 164 x 107 to 217 x 141 pixels).
//   "Target"    200 sprites "target_001".."target_200": the invader by target level;
//               entry k is also boss k. 1.7 x 1.7 units, centre pivot.
//   "Heli"      5 sprites "heli_1".."heli_5": the gunship, one per three gunship
//               levels. 1.76 x 0.99 units, centre pivot.
// Named single sprites, fetched with Get(). World sprites at 100 pixels per unit unless
// noted, sizes in world units, centre pivots:
//   "World": shell 0.44x0.22, shell_big 0.72x0.36, rocket_small 0.56x0.18, rocket_big
//     0.84x0.28, muzzle_flash 0.72x0.48, smoke 0.72x0.64, explosion 1.12x1.12, box_coin /
//     box_dia / box_random 0.72x0.72, pickup_coin / pickup_dia 0.64x0.64, cloud 1.6x0.8;
//     the backdrop at the size the scene stretches it to: sky 10x10, hills_far 10x2.4
//     and hills_near 10x1.6 (transparent above the ridge), ground 10x7 (grass along the
//     top edge); hills and ground tile sideways.
//   "UI" (screen pixels of the 576 x 1024 layout; the UI stretches them):
//     neutral pieces in white and grey, to be tinted: panel 256x256, slot 160x160,
//       pill 128x48, ribbon 320x64, bubble 256x96 (tail at the bottom), bar_top 576x120,
//       bar_bottom 576x140, gauge_back / gauge_fill 256x32 (the fill has its frame's
//       size and margin; hp bars and the reload gauge), ring_glow 160x160;
//     bases: button_<colour>, button_<colour>_pressed, button_<colour>_disabled 200x84
//       for green, blue, orange, red, purple; button_round and button_skill 112x112,
//       button_close 72x72;
//     icons on transparent ground, 64x64: icon_coin, icon_dia, icon_shop, icon_trophy,
//       icon_settings, icon_boss, icon_tank, icon_critical, icon_invader, icon_rapid,
//       icon_dual, icon_heli, icon_burst, icon_auto, icon_lock, icon_clock, icon_video,
//       icon_reload;
//     badge_alarm 34x34 (a red dot; the "!" is a label), badge_x2 72x48, shell_icon
//       18x44 (magazine), hand 96x112 (fingertip at the top, 42 px from the left),
//       card_frame 200x280, caution_stripe 256x40 (tiles sideways), logo_studio 400x400,
//       logo_game 400x300, title_bg 360x640 (stretch to the screen), title_logo 480x240.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Resources.h"

class ArtFactory {
public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kBackdropPixelsPerUnit = 51.2f;  // hills and ground: 512 pixels = 10 units
    static constexpr int kTankLevels = 250;
    static constexpr int kTargetPictures = 200;
    static constexpr int kHeliPictures = 5;
    static constexpr int kTargetSize = 170;                   // pixels of an invader, square
    static constexpr int kHeliWidth = 176, kHeliHeight = 99;  // pixels of a gunship
    static constexpr const char* kWorldFolder = "World";
    static constexpr const char* kUiFolder = "UI";

    static void Build(engine::Resources& resources);
    // A named single sprite from "UI" or "World"; none when there is no such name.
    static engine::SpritePtr Get(const engine::Resources& resources, const std::string& name);
    // Every name Get() knows, for checks and tools.
    static std::vector<std::string> Names();

    // Tip of the tank's (middle) barrel relative to the tank sprite's pivot, in world units.
    static engine::Vec2 TankMuzzle(int tankLevel);
    // The gunship's machine-gun muzzle relative to the heli sprite's pivot, in world units.
    static engine::Vec2 HeliGunMuzzle();

private:
    static void BuildTanks(engine::Resources& resources);
    static void BuildTargets(engine::Resources& resources);
    static void BuildHelis(engine::Resources& resources);
    // A named single sprite: its size in pixels and how it is painted, or the name whose
    // bitmap it shares.
    struct Single {
        std::string name;
        const char* folder;
        float pixelsPerUnit;
        int width, height;
        std::function<engine::Bitmap()> make;
        std::string sameAs;
    };
    static std::vector<Single> Singles();
    static void BuildSingles(engine::Resources& resources);
};
