// The shop: a pop-up with two pages (upgrades: tank, critical hit, invader; skills:
// rapid fire, fire support, gunship) and three slots per page. Each slot has its
// background, picture, name, description, and a buy button carrying the label, the
// coin icon and the price; GameManager's slot arrays point at them in slot order, so
// the indicators enable and colour exactly what can be bought.
//
// The tank and critical-hit buttons buy through TankControll.Upgreade("tank") and
// ("critical"), the invader button through TargetContorller.Upgreade(). The three
// skill buttons only log until the skills are wired. The price and description labels
// start empty: GameSceneUpgrades gives every slot the SkillCostChecker that writes them.
#pragma once

struct GameSceneRefs;

class GameSceneShop {
public:
    static void Build(GameSceneRefs& refs);
};
