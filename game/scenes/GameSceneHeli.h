// The gunship in the game scene: the helicopter "Heli" (HeliControll, its animation and
// arrival sound), hovering on station above the tank and out of sight until the skill
// starts; its machine gun with the muzzle flash; the small-rocket and big-rocket
// launchers with their rocket pools; and the HeliChanger that dresses it.
//
// The helicopter's Animator drives everything the weapons wait for: "Gunship_off"
// (out of sight) -> "Gunship_in" (flies in from the left top) -> "Gunship_idle"
// (hovering bob, the only state in which the weapons work) -> "Gunship_out" (leaves to
// the right top) -> "Gunship_off", on the bool "Activate".
//
// The launcher settings are the ones the gunship table's rocket damage is made for
// (docs/tables.md, Gunship): salvos of 3 small rockets 0.5 s apart, the big rocket alone
// with a 1 s cool time.
#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}

struct GameSceneRefs;

class GameSceneHeli {
public:
    static constexpr float kStationX = -0.75f;  // world, where the helicopter hovers
    static constexpr float kStationY = 1.15f;
    static constexpr float kSmallCoolTime = 0.5f;
    static constexpr int kSmallSalvo = 3;
    static constexpr float kBigCoolTime = 1.0f;
    static constexpr int kBigSalvo = 1;

    static void Build(GameSceneRefs& refs);
    // The helicopter's flight on the bool "Activate": off, in, idle (on station), out.
    static std::shared_ptr<const engine::AnimatorController> Flight();
};
