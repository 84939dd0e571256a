// The battlefield in world space (camera at the origin, orthographic size 5 at the
// start): sky, parallax hills and the scrolling ground strip; the tank at x = -1.9
// standing on the ground line with its muzzle, the second tank behind it; the ordinary
// target and the boss at x = 1.9 (the shells' impact line) with the target's bar; the
// gun and sprite-selector managers; and the box spawner's markers.
//
// The backdrop reaches past the edges of the widest view (size 7.5) so zooming out as
// the tank grows never shows a hole.
#pragma once

struct GameSceneRefs;

class GameSceneWorld {
public:
    static constexpr float kGroundY = -1.1f;
    static constexpr float kTankX = -1.9f;
    static constexpr float kTargetX = 1.9f;

    static void BuildBackdrop(GameSceneRefs& refs);
    static void BuildTanks(GameSceneRefs& refs);
    static void BuildTargets(GameSceneRefs& refs);
    static void BuildSpawner(GameSceneRefs& refs);
};
