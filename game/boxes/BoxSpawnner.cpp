/*
 * Places drifting boxes taken from three pools. Update only counts the wait and raises a flag;
 * SpawnBox spends that flag on a random box first, then sends count ordinary boxes through the
 * same Placing path. Placing needs both scene objects, and each box it places moves the shared
 * depth on by one step.
 */
#include "game/boxes/BoxSpawnner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/RewardedVideoChoice.h"
#include "game/boxes/BoxController.h"
#include "game/core/NewObjectPoolerScript.h"

void BoxSpawnner::Start() { posZ = kFirstDepth; }

void BoxSpawnner::Update() {
    if (_isCanSpawnRandBox) return;
    _time += engine().time().deltaTime;
    if (_rndBoxTimer < _time) {
        _time = 0;
        _isCanSpawnRandBox = true;
        engine::Log::Info("You can spawn radbox now!");
    }
}

void BoxSpawnner::SpawnBox(int32_t count) {
    if (_isCanSpawnRandBox && RewardedVideoChoice::AnyReady()) {
        _isCanSpawnRandBox = false;
        Placing(_randomBoxPool);
        engine::Log::Info("Radbox spawned now!");
    }
    for (int32_t i = 0; i < count; ++i) {
        rnd = engine().random().Range(0, 11);
        Placing(rnd == 0 ? _diaBoxPool : _coinBoxPool);
    }
}

void BoxSpawnner::Placing(NewObjectPoolerScript* pool) {
    if (!_startPos || !spawnPos) {
        engine::Log::Error("BoxSpawnner: _startPos or spawnPos is not set; no box placed");
        return;
    }
    engine::GameObject* box = pool ? pool->GetPooledObject() : nullptr;
    if (!box) return;  // an exhausted pool skips the box
    engine::Random& random = engine().random();
    const float x = random.Range(min, max);
    const float y = random.Range(min * 0.3f, max * 0.1f);
    // A reference, so the assignment below moves spawnPos itself; its world position, read further
    // down, then includes the parent's transform.
    engine::Vec3& destination = spawnPos->transform().localPosition;
    destination = {x, y, destination.z};

    const engine::Transform& start = _startPos->transform();
    const engine::Vec3 startAt = start.position();
    box->transform().SetPosition({startAt.x, startAt.y, posZ});
    box->transform().SetRotation(start.rotation());
    box->SetActive(true);  // the box resets itself and works out its payout here
    // Written after activation, so nothing the box resets while waking can overwrite the new
    // destination.
    if (auto* controller = box->GetComponent<BoxController>())
        controller->_towardPos = spawnPos->transform().position();
    // Reached only when a box was placed: a skipped box uses up no depth.
    NextDepth();
}

void BoxSpawnner::NextDepth() {
    posZ -= kDepthStep;
    if (posZ < kDeepestDepth) posZ = kFirstDepth;
}
