// One drifting box. The spawner places it and sets where it drifts to; the box works
// out its payout when it becomes active and keeps that amount for its whole life,
// whatever the invader level or the cards do meanwhile. A tap (through the tank) or,
// for coin and diamond boxes, its own clock one second after placing collects it.
// Random boxes pay nothing themselves: collecting one opens the offer pop-up.
//
// Traps: the collider stays off for the first 0.3 s, so a tap on a box that has only
// just appeared does not hit it. Collecting deactivates the box, which hands it back to
// its pool and ends its frame steps, so a box pays at most once per placement.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class Engine;
}

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class RememberedObjects;
}  // namespace engine

class BoxController : public engine::Component {
public:
    enum class BoxType : int32_t { Coin = 0, Dia = 1, Random = 2 };

    static constexpr float kColliderDelay = 0.3f;  // taps reach the box after this age
    static constexpr float kAutoCollectAge = 1.f;  // coin and diamond boxes collect themselves
    static constexpr float kFadeAge = 6.f;         // "disapper" fires every frame from here on

    // Scene values and state, in declared order.
    BoxType _boxType = BoxType::Coin;
    float _coolTime = 8.f;                  // lifetime in seconds (scene value)
    engine::Vec3 _towardPos;                // destination, set by the spawner
    engine::Animator* _anim = nullptr;      // receives "disapper"
    float speed = 1.f;                      // units per second (scene value)
    engine::GameObject* _RndBox = nullptr;  // the offer pop-up (random boxes only)
    int64_t _cost = 0;
    float _costBoost = 0;               // card bonus as a fraction (0.1 = +10 %)
    int32_t _tableVol = 0;              // base payout from the invader table
    int32_t _bonus1 = 0;                // defaults of the two card lookups; always 0,
    int32_t _bonus2 = 0;                // as the pair rule passes 0 to both
    float _time = 0;                    // age since activation
    engine::GameObject* obj = nullptr;  // the pickup last taken from a pool
    engine::BoxCollider2D* _coll = nullptr;

    void OnEnable() override;
    void Update() override;

    // Collects the box: a random box opens the offer; a coin or diamond box pays _cost
    // and bursts into a pickup. The box is deactivated in every case.
    void Check();

    // base x boost + base, the product and the sum each rounded to single precision,
    // then cut toward zero. Pickups show what boxes pay, so both use this.
    static int64_t Payout(int32_t base, float boost);

    // The invader level boxes, their pickups and the offer pay at: GameManager's, which
    // loading brought into the table's range; the store's "lv_dummy" where no GameManager
    // exists. The amounts are DummyTable's cells of that row.
    static int32_t InvaderLevel(engine::Engine& engine);

private:
    void CheckCost();
    void ShowPickup(engine::RememberedObjects& holders, const std::string& poolName);
    void MoveToward(float step);
};
