// What lies over everything else of the game scene: the random-box offer (coins now,
// or a video for doubled coins), the black cover of battle changes, and the title
// overlay that holds the field until the first tap; and the Back key (Escape), which
// closes whichever of the panels is on top.
//
// The offer closes itself on every choice: the coin choice frees the field through its
// own logic, the video choice and the close button free it here, so a video that is
// not ready, skipped or never finished cannot leave the tank deaf to touches.
#pragma once

struct GameSceneRefs;

class GameSceneOverlays {
public:
    static void BuildRandomBoxOffer(GameSceneRefs& refs);
    static void BuildBlind(GameSceneRefs& refs);
    static void BuildTitle(GameSceneRefs& refs);
    // The notice that the save refuses writes, over the top of the field, shown once.
    static void BuildSaveNotice(GameSceneRefs& refs);
    // After every panel exists. The reward panel is not closed by the key: leaving it
    // gives up the draw, so that stays the player's own choice of its buttons.
    static void BuildBackKey(GameSceneRefs& refs);
};
