// The upgrade panel's texts and the upgrade pop-ups, built on the shop once it exists:
//   - every shop slot gets its SkillCostChecker (price, description line, buy label);
//   - the shop's diamond-video entry, under the three slots of either page, wired into
//     AdsHelper's offer fields and shown as "no video ready" until the offer refreshes;
//   - the three pop-ups (new tank, new invader, new gunship), over the shop.
// Each buy button runs its purchase first, then rewrites its slot's labels and, when the
// level rose (tank, invader, gunship), opens the matching pop-up. Closing a pop-up
// returns to the shop, which stays open behind it.
// Trap: the purchase is whatever the button was bound to when this runs, so everything
// that binds the buy buttons must be built before it.
#pragma once

struct GameSceneRefs;

class GameSceneUpgrades {
public:
    // After GameSceneShop::Build: needs the shop's slots and panel.
    static void Build(GameSceneRefs& refs);
};
