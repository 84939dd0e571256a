// The widgets over the play field: the magazine display and reload gauge under the
// tank, the reload indicator, the skill buttons on the left edge, the burst button and
// auto-fire badge on the right, the boss bar, and the three one-time tutorial hints.
//
// Stand-ins until the skill buttons get their logic: the three skill buttons only log
// when pressed (GameManager.SkillCheck already shows the bought ones), and the burst
// button switches GameManager._isBurstMode on and off.
#pragma once

struct GameSceneRefs;

class GameSceneField {
public:
    // How many shell icons the magazine display needs: the largest magazine of the tank
    // table plus the most the two magazine cards can add.
    static int MagazineIcons(const GameSceneRefs& refs);

    static void BuildMagazine(GameSceneRefs& refs);
    static void BuildSkills(GameSceneRefs& refs);
    static void BuildBossBar(GameSceneRefs& refs);
    static void BuildTutorials(GameSceneRefs& refs);
};
