// The scene-wide box spawner. Each time the ordinary target respawns it places that
// level's number of boxes (one in eleven a diamond box, the rest coin boxes) and, when
// the random-box wait has run out and a rewarded video is ready, one random box.
//
// Every box starts at _startPos at the current depth and drifts to a point drawn
// around spawnPos's parent; the depth steps back 0.1 per box so later boxes draw in
// front, and wraps to -1 once it would pass -5.
//
// The random-box wait only runs while no random box is pending: once it has run out
// the flag stays set (through spawns without a ready video) until a random box is
// placed, and the next wait starts from 0 then.
#pragma once

#include <cstdint>

#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

class NewObjectPoolerScript;

class BoxSpawnner : public Singleton<BoxSpawnner> {
public:
    static constexpr float kFirstDepth = -1.f;
    static constexpr float kDepthStep = 0.1f;
    static constexpr float kDeepestDepth = -5.f;

    // Scene values and state, in declared order.
    NewObjectPoolerScript* _coinBoxPool = nullptr;
    NewObjectPoolerScript* _diaBoxPool = nullptr;
    NewObjectPoolerScript* _randomBoxPool = nullptr;
    float min = -1.f;  // bounds of the destination's local x; y uses min x 0.3 .. max x 0.1
    float max = 1.f;
    float posZ = kFirstDepth;                 // depth of the next box
    engine::GameObject* _startPos = nullptr;  // where every box starts, and its rotation
    engine::GameObject* spawnPos = nullptr;   // moved to each box's destination
    int32_t rnd = 0;                          // last draw of the box kind, 0 to 10
    float _rndBoxTimer = 60.f;                // wait before a random box may come
    float _time = 0;
    bool _isCanSpawnRandBox = false;

    // Running totals of this scene's play, read by the test driver and the simulator:
    // boxes collected and what they paid.
    int32_t boxesCollected = 0;
    int64_t coinsFromBoxes = 0;
    int64_t diaFromBoxes = 0;

    void Start() override;
    void Update() override;

    // Called by the target on each respawn with the level's box count.
    void SpawnBox(int32_t count);

private:
    void Placing(NewObjectPoolerScript* pool);
    void NextDepth();
};
