// The achievement menu (six lines in the shop's order, each with its picture,
// description, diamond reward and claim button; GameManager's achievement arrays point
// at them) and the settings menu (music and effects switches of SoundPlayer, and the
// coupon entry, shown on Korean systems only).
//
// Each line carries an AchievementButtonCheck (its track is the line's number) that
// writes the description and reward and claims on the line's button; GameManager
// enables the claimable buttons and shows the menu button's badge.
#pragma once

struct GameSceneRefs;

class GameSceneMenus {
public:
    static void BuildAchievements(GameSceneRefs& refs);
    static void BuildSettings(GameSceneRefs& refs);
};
