// The always-visible screen of the game scene: the top bar with the coin and diamond
// counters (and the double-coin badge), the boss clock and boss bar, and the bottom
// bar with the big round buttons (shop, achievements, boss, settings) and their alarm
// badges. The menus those buttons open are GameSceneMenus' and GameSceneShop's.
#pragma once

struct GameSceneRefs;

class GameSceneHud {
public:
    static void BuildLayers(GameSceneRefs& refs);
    static void BuildTopBar(GameSceneRefs& refs);
    static void BuildBottomBar(GameSceneRefs& refs);
};
