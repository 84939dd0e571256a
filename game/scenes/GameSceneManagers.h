// The first objects of the game scene: the eight tables (each with its CSV text) and
// GameManager, so that they are created before anything reads levels or rows; then the
// scene-wide services (camera, music and effects players, the two ad services).
#pragma once

struct GameSceneRefs;

class GameSceneManagers {
public:
    static void BuildTables(GameSceneRefs& refs);
    static void BuildGameManager(GameSceneRefs& refs);
    static void BuildServices(GameSceneRefs& refs);
};
