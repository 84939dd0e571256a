// The widgets over the play field: the magazine display and reload gauge under the
// tank, the reload indicator, the skill buttons on the left edge, the burst button and
// auto-fire badge on the right, the boss bar, and the three one-time tutorial hints.
// Each skill button group carries its SkillButtonScript; BuildSkills hands the three
// timed ones to the shop (GameSceneRefs), whose slots 3 to 5 buy their levels.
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
