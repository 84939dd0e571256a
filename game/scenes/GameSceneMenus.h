// The achievement menu (six lines in the shop's order, each with its picture,
// description, diamond reward and claim button; GameManager's achievement arrays point
// at them) and the settings menu (music and effects switches of SoundPlayer).
//
// The claim buttons only log until the achievements are wired; GameManager already
// enables the claimable ones and shows the menu button's badge.
#pragma once

struct GameSceneRefs;

class GameSceneMenus {
public:
    static void BuildAchievements(GameSceneRefs& refs);
    static void BuildSettings(GameSceneRefs& refs);
};
