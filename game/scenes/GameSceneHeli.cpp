/*
 * Builds the gunship as scene objects and hands their pointers to the components that run it.
 * Build makes the helicopter first, since the gun and both launchers hang on it as children, and
 * HeliControll then receives all three. Flight supplies the Animator's states, which move the
 * helicopter by offsets from its station instead of changing its position. The weapons are
 * switched off once set up, while the helicopter stays active and is hidden by its off state. The
 * rocket pools and the HeliChanger are objects without a parent.
 */
#include "game/scenes/GameSceneHeli.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/art/ArtFactory.h"
#include "game/combat/ObjDestroyer.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/heli/HeliBulletMove.h"
#include "game/heli/HeliChanger.h"
#include "game/heli/HeliControll.h"
#include "game/heli/HeliGunControll.h"
#include "game/heli/HeliRocketControll.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneArt.h"

using engine::AnimProperty;
using engine::AnimState;
using engine::AnimTrack;
using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;

namespace {

// Drawing order is set by these numbers, with the higher one in front. The muzzle flash shares the
// rockets' order, so it too shows over the helicopter's body.
constexpr int kHeliOrder = 3;  // in front of the tanks, behind shells and explosions
constexpr int kRocketOrder = 4;
constexpr float kHeliZ = 0.15f;
constexpr float kFlashTime = 0.06f;  // shorter than the shortest gun cool time
// Where the helicopter waits out of sight (left top) and where it leaves to (right
// top), as offsets from the station; the widest view (size 7.5) is 8.4 units wide.
constexpr engine::Vec2 kEntry{-5.5f, 4.0f};
// From the station at (-0.75, 1.15) the entry offset gives a start at (-6.25, 5.15), and this one
// an end at (5.25, 5.65). Moving the station moves both points, so check that they stay out of
// view.
constexpr engine::Vec2 kExit{6.0f, 4.5f};

// Each key is a time in seconds followed by the value at that time. The keys come in by value and
// are moved on, so a braced list at the call is enough.
AnimTrack Track(AnimProperty property, std::vector<engine::Keyframe> keys) {
    return AnimTrack{property, std::move(keys)};
}

}  // namespace

// Each state keys the same four properties, so none is left over from the state before. Arrival
// ends at offset 0, full alpha and no tilt, which is where hovering and leaving begin; keep those
// end values equal, or the helicopter jumps at the change.
std::shared_ptr<const engine::AnimatorController> GameSceneHeli::Flight() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "Gunship_off";
    c->State(AnimState{"Gunship_off",
                       0,
                       false,
                       {Track(AnimProperty::OffsetX, {{0, kEntry.x}}), Track(AnimProperty::OffsetY, {{0, kEntry.y}}),
                        Track(AnimProperty::Alpha, {{0, 0}}), Track(AnimProperty::Rotation, {{0, 0}})}});
    // Eases in, nose down while it closes in, levelling out on station.
    c->State(AnimState{"Gunship_in",
                       1.6f,
                       false,
                       {Track(AnimProperty::OffsetX, {{0, kEntry.x}, {1.0f, -0.5f}, {1.6f, 0}}),
                        Track(AnimProperty::OffsetY, {{0, kEntry.y}, {1.0f, 0.35f}, {1.6f, 0}}),
                        Track(AnimProperty::Alpha, {{0, 0}, {0.25f, 1}}),
                        Track(AnimProperty::Rotation, {{0, -12}, {1.0f, -8}, {1.6f, 0}})}});
    // The first and last keys are equal, so the loop has no visible seam: the helicopter rises 0.1
    // units and dips its nose 1.5 degrees by 1 s, and is back at 2 s.
    c->State(AnimState{
        "Gunship_idle",
        2.0f,
        true,
        {Track(AnimProperty::OffsetX, {{0, 0}}), Track(AnimProperty::OffsetY, {{0, 0}, {1.0f, 0.1f}, {2.0f, 0}}),
         Track(AnimProperty::Alpha, {{0, 1}}), Track(AnimProperty::Rotation, {{0, 0}, {1.0f, -1.5f}, {2.0f, 0}})}});
    // Pulls up gently for half a second before it speeds away. Alpha holds at 1 until 1.1 s and
    // fades only over the last 0.3 s, when the helicopter is most of the way out.
    c->State(AnimState{"Gunship_out",
                       1.4f,
                       false,
                       {Track(AnimProperty::OffsetX, {{0, 0}, {0.5f, 0.4f}, {1.4f, kExit.x}}),
                        Track(AnimProperty::OffsetY, {{0, 0}, {0.5f, 0.3f}, {1.4f, kExit.y}}),
                        Track(AnimProperty::Alpha, {{0, 1}, {1.1f, 1}, {1.4f, 0}}),
                        Track(AnimProperty::Rotation, {{0, 0}, {0.5f, 6}, {1.4f, 10}})}});
    // The bool is heeded during the flights too: cleared while arriving, it leads straight to
    // leaving without a hover, and set again while leaving, it starts a new arrival. Only hovering
    // has no end transition, so it lasts until the bool is cleared.
    c->OnBool("Gunship_off", HeliControll::kActivate, true, "Gunship_in")
        .OnBool("Gunship_in", HeliControll::kActivate, false, "Gunship_out")
        .OnBool("Gunship_idle", HeliControll::kActivate, false, "Gunship_out")
        .OnBool("Gunship_out", HeliControll::kActivate, true, "Gunship_in")
        .AtEnd("Gunship_in", "Gunship_idle")
        .AtEnd("Gunship_out", "Gunship_off");
    return c;
}

namespace {

// The position is local to the parent, and z 0 keeps the child at its parent's depth.
GameObject& Child(Scene& scene, const std::string& name, GameObject& parent, float x, float y) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().localPosition = {x, y, 0};
    return o;
}

engine::AudioSource& Sound(Scene& scene, GameObject& o, const std::string& clip, float volume) {
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = SceneArt::Clip(scene, clip);
    source.volume = volume;
    return source;
}

SpriteRenderer& Draw(GameObject& o, engine::SpritePtr sprite, int order) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
}

// The gun's barrel is its own -y axis, so the shot's turn of 90 to 95 degrees points
// it at the target with a little jitter; the flash hangs on the barrel, facing along it,
// and puts itself away before the next shot.
GameObject& Gun(Scene& scene, GameObject& heli) {
    // The gun's origin is the muzzle point that the art factory reports, so the gun follows the
    // drawn sprite if that point changes.
    const engine::Vec2 muzzle = ArtFactory::HeliGunMuzzle();
    GameObject& gunObj = Child(scene, "HeliGun", heli, muzzle.x, muzzle.y);
    gunObj.transform().localRotation = HeliGunControll::kJitterMin;
    Sound(scene, gunObj, "heli_gun", 0.5f);
    auto& gun = gunObj.AddComponent<HeliGunControll>();

    // Sits 0.2 units down the barrel's -y axis. The turn of -90 degrees takes the flash's own +x
    // to -y, so it points out of the barrel at whatever angle the gun has.
    GameObject& flash = Child(scene, "HeliGunFlash", gunObj, 0, -0.2f);
    flash.transform().localRotation = -90;
    flash.transform().localScale = {0.6f, 0.6f, 1};
    Draw(flash, SceneArt::World(scene, "muzzle_flash"), kRocketOrder);
    auto& life = flash.AddComponent<ObjDestroyer>();
    life._objType = ObjDestroyer::ObjType::None;
    life._time = kFlashTime;
    flash.SetActive(false);
    gun._gunEffect = &flash;
    gunObj.SetActive(false);
    return gunObj;
}

// The returned function runs only after Rocket has ended, so it captures by value; a captured
// reference to the sprite could dangle by then. It switches the object off last, so a rocket
// starts out idle in the pool.
engine::Template Rocket(const engine::SpritePtr& sprite, bool big, float speed) {
    return [sprite, big, speed](GameObject& o) {
        Draw(o, sprite, kRocketOrder);
        auto& move = o.AddComponent<HeliBulletMove>();
        move._thsiIsBig = big;
        move._moveSpeed = speed;
        o.SetActive(false);
    };
}

// What differs between the two launchers. It is filled by position in Build, so a new or moved
// field must be matched in both lists there. The pooled count is the starting stock: 6 small
// rockets cover two salvos of 3, and 3 big ones cover three single shots.
struct LauncherSetup {
    const char* name;
    const char* poolName;
    const char* sprite;
    HeliRocketControll::RocketType type;
    float coolTime;
    int salvo;
    float speed;
    int pooled;
    engine::Vec2 at;  // under the helicopter's body
};

// The rockets' pool stands on its own: rockets in flight outlive a launcher switched off.
GameObject& Launcher(Scene& scene, GameObject& heli, const LauncherSetup& setup) {
    GameObject& holder = scene.CreateObject(setup.poolName);
    auto& pool = holder.AddComponent<NewObjectPoolerScript>();
    // Derived from the type once, so the rockets' flag and the launch volume cannot disagree with
    // the launcher's own type.
    const bool big = setup.type == HeliRocketControll::RocketType::Big;
    pool.pooledObject = Rocket(SceneArt::World(scene, setup.sprite), big, setup.speed);
    pool.pooledAmount = setup.pooled;
    pool.willGrow = true;

    GameObject& o = Child(scene, setup.name, heli, setup.at.x, setup.at.y);
    Sound(scene, o, "rocket_launch", big ? 0.8f : 0.55f);
    auto& launcher = o.AddComponent<HeliRocketControll>();
    launcher._rocketType = setup.type;
    // A plain pointer to a component on the separate holder object, so the holder has to live as
    // long as the launcher uses it.
    launcher._pool = &pool;
    launcher._baseCoolTime = setup.coolTime;
    launcher._baseBullet = setup.salvo;
    o.SetActive(false);
    return o;
}

}  // namespace

// Needs refs.scene to be set; nothing is written back to refs.
void GameSceneHeli::Build(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& heli = scene.CreateObject("Heli");
    heli.transform().localPosition = {kStationX, kStationY, kHeliZ};
    // The reference is kept because the HeliChanger below needs this same renderer as its target.
    // Level 0 art is the look until it is changed.
    SpriteRenderer& look = Draw(heli, SceneArt::Level(scene, "Heli", 0), kHeliOrder);
    heli.AddComponent<engine::Animator>().controller = Flight();
    Sound(scene, heli, "heli_arrive", 0.8f);
    auto& control = heli.AddComponent<HeliControll>();
    control._gun = &Gun(scene, heli);
    using Type = HeliRocketControll::RocketType;
    // Small rockets fly at speed 7 against 5.5 for the big one, and the two launch points lie
    // slightly apart under the body.
    control._rocket = &Launcher(scene, heli,
                                {"HeliRocket",
                                 "HeliRocketPool",
                                 "rocket_small",
                                 Type::Small,
                                 kSmallCoolTime,
                                 kSmallSalvo,
                                 7.0f,
                                 6,
                                 {0.2f, -0.3f}});
    control._missile = &Launcher(
        scene, heli,
        {"HeliMissile", "HeliMissilePool", "rocket_big", Type::Big, kBigCoolTime, kBigSalvo, 5.5f, 3, {0.05f, -0.36f}});

    scene.CreateObject("HeliChanger").AddComponent<HeliChanger>()._target = {&look};
}
