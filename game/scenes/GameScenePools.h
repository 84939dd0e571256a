// The object pools of the game scene and the templates of their copies: the tank's two
// shell pools and its muzzle smoke, the explosions ("ExpPool" for shells, "ExpPool2"
// and "ExpPool3" for the gunship's big and small rockets), the target's four floating
// damage numbers, the three box pools and the coin and diamond pickups ("CoinPool",
// "DiaPool").
//
// Every template leaves its copy inactive, so a copy a pool grows by is positioned
// before it wakes, like the ones made up front. Whatever a user moves (boxes, pickups,
// explosions, smoke) carries its animation on a child, because an Animator's offsets
// count from where its object stood when it woke.
#pragma once

struct GameSceneRefs;

class GameScenePools {
public:
    static void BuildCombat(GameSceneRefs& refs);
    static void BuildBoxes(GameSceneRefs& refs);
};
