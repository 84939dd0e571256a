/*
 * Builds a small playable combat scene in code and drives it with simulated touches. The
 * constructor hands Build to the game scene as a hook, so it is Load that creates the objects,
 * wires their fields and fills the rig's pointers; options and addObjects have to be set before
 * it. The test's own objects come last, so its hook can use the pointers filled by then. Tap and
 * TapWorld feed touches and run the frames that consume them, and the counting helpers read the
 * outcome from active flags and the log.
 */
#include "tests/game/combat/CombatRig.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Touch.h"
#include "engine/ui/Text.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/BulletMove.h"
#include "game/combat/DamageControll.h"
#include "game/combat/ObjDestroyer.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/ScreenSize.h"
#include "game/core/SfxPlayer.h"
#include "game/core/SoundPlayer.h"

namespace combattest {

namespace {

// States "0", "1", ... "n": each trigger moves one state on, so the state counts them.
std::shared_ptr<const engine::AnimatorController> Counter(const std::string& trigger, int n = 200) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "0";
    // There are n + 1 states but n transitions, so the last state has no way out and the count
    // stops there. Three triggers lead from "0" to "3"; with the default n, anything past 200
    // still reads "200".
    for (int i = 0; i <= n; ++i) {
        engine::AnimState s;
        s.name = std::to_string(i);
        c->State(s);
    }
    for (int i = 0; i < n; ++i) c->OnTrigger(std::to_string(i), trigger, std::to_string(i + 1));
    return c;
}

// "Idle", taking "Hit" and "Die" without leaving it, and "Target_Destroy" after "Destroy".
std::shared_ptr<const engine::AnimatorController> TargetStates() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "Idle";
    for (const char* name : {"Idle", "Target_Destroy"}) {
        engine::AnimState s;
        s.name = name;
        c->State(s);
    }
    c->OnTrigger("Idle", "Hit", "Idle").OnTrigger("Idle", "Die", "Idle").OnTrigger("", "Destroy", "Target_Destroy");
    return c;
}

// The position is relative to the parent: ShootPos1 at (0.5, 0) under Tank1 at (-2, -1) ends up at
// (-1.5, -1) while the root stands at the origin.
engine::GameObject& At(engine::Scene& scene, const std::string& name, engine::Vec3 pos,
                       engine::GameObject* parent = nullptr) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    o.transform().localPosition = pos;
    return o;
}

NewObjectPoolerScript& Pool(engine::Scene& scene, const std::string& name, engine::Template fill) {
    auto& pool = scene.CreateObject(name).AddComponent<NewObjectPoolerScript>();
    // Name and fill are captured by value because the pool keeps this template and runs it for
    // copies made after Pool has returned.
    pool.pooledObject = [name, fill](engine::GameObject& o) {
        o.SetActive(false);  // copies start free, growth copies too
        o.name = name + "Copy";
        // Components are added to a copy that is already inactive, so their fields are in place
        // before its first activation. An empty fill is allowed and leaves a bare marker object.
        if (fill) fill(o);
    };
    return pool;
}

engine::Template NumberCopy() {
    return [](engine::GameObject& o) {
        // The label comes first because the number needs its address. Both sit on the same copy,
        // so each copy writes to its own text.
        auto& label = o.AddComponent<engine::Text>();
        o.AddComponent<DamageControll>()._coinText = &label;
        o.AddComponent<ObjDestroyer>()._time = 1;
    };
}

}  // namespace

engine::AudioClipPtr Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    // The play log lists clips by this name, so clips that a test tells apart need different
    // names.
    clip->name = name;
    clip->samples.assign(4410, 0);  // 0.1 s
    return clip;
}

int ActiveCopies(const NewObjectPoolerScript* pool) {
    int n = 0;
    for (const engine::GameObject* copy : pool->pooledObjects) n += copy->activeSelf() ? 1 : 0;
    return n;
}

int ShownIcons(const MagazineControll* magazine) {
    int n = 0;
    for (const engine::GameObject* icon : magazine->_bullet) n += icon->activeSelf() ? 1 : 0;
    return n;
}

CombatRig::CombatRig() {
    world.options.inertTank = false;
    // The hook runs inside Load, not here, so it sees the options as they are at that time. It
    // holds the address of this rig, which therefore must not move or be copied.
    world.options.addObjects = [this](engine::Scene& scene) { Build(scene); };
}

void CombatRig::Load() { world.Load(); }

// A tap costs two frames, one with the finger down and one with it lifted at the same place, and
// tests that count frames or time have to include them.
void CombatRig::Tap(const engine::Vec2& screen) {
    engine::Touch touch;
    touch.fingerId = 0;
    touch.phase = engine::TouchPhase::Began;
    touch.position = screen;
    world.engine().input().SetFrameTouches({touch});
    world.Frames(1);
    touch.phase = engine::TouchPhase::Ended;
    world.engine().input().SetFrameTouches({touch});
    world.Frames(1);
    // Without this the Ended touch would still be set for the next frame the test runs.
    world.engine().input().SetFrameTouches({});
}

void CombatRig::TapWorld(float x, float y) {
    // Needs the camera, so it works after Load. The point is taken on the plane z = 0, where the
    // combat objects stand.
    const engine::Vec3 screen = camera->WorldToScreenPoint({x, y, 0});
    Tap({screen.x, screen.y});
}

std::vector<std::string> CombatRig::Errors() const {
    std::vector<std::string> errors;
    for (const std::string& line : world.log())
        if (line.rfind("E ", 0) == 0) errors.push_back(line);
    return errors;
}

void CombatRig::Build(engine::Scene& scene) {
    cameraObject = &At(scene, "Main Camera", {0, 0, -10});
    camera = &cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<ScreenSize>();
    AddSound(scene);
    thankChanger = &scene.CreateObject("ThankChanger").AddComponent<ThankChanger>();
    targetChanger = &scene.CreateObject("TargetChanger").AddComponent<TargetChanger>();
    if (options.targets) {
        expPool = &Pool(scene, "ExpPool", [](engine::GameObject& o) {
            o.AddComponent<ObjDestroyer>()._objType = ObjDestroyer::ObjType::Explosion;
        });
        enemy = AddTarget(scene, "Enemy", false);
        boss = AddTarget(scene, "Boss", true);
        // Enemy and boss stand on the same spot, so the boss is switched off once its fields are
        // wired and a shell meets the enemy alone.
        boss->gameObject().SetActive(false);
        AddBoxes(scene);
    }
    AddTank(scene);
    if (addObjects) addObjects(scene);
}

void CombatRig::AddSound(engine::Scene& scene) {
    engine::GameObject& music = scene.CreateObject("SoundPlayer");
    music.AddComponent<engine::AudioSource>();
    sound = &music.AddComponent<SoundPlayer>();
    engine::GameObject& ui = scene.CreateObject("SfxPlayer");
    ui.AddComponent<engine::AudioSource>();
    ui.AddComponent<SfxPlayer>()._audioClip = {Clip("sfx0"), Clip("sfx1"), Clip("sfx2")};
}

void CombatRig::AddTank(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Tank");
    auto& audio = root.AddComponent<engine::AudioSource>();
    tank = &root.AddComponent<TankControll>();
    tank->_audio = &audio;
    tank->_clip = {Clip("shot0"), Clip("shot1"), Clip("shot2"), Clip("shot3"), Clip("shot4"), Clip("tap")};

    engine::GameObject& body1 = At(scene, "Tank1", {-2, -1, 0}, &root);
    tank1 = &body1.AddComponent<engine::Animator>();
    tank1->controller = Counter("Fire");
    tank->_tank1 = tank1;
    tank->shootPos1 = &At(scene, "ShootPos1", {0.5f, 0, 0}, &body1);
    engine::GameObject& body2 = At(scene, "Tank2", {-2.5f, -1.5f, 0}, &root);
    tank2 = &body2.AddComponent<engine::Animator>();
    tank2->controller = Counter("Fire");
    tank->_tank2 = tank2;
    tank->shootPos2 = &At(scene, "ShootPos2", {0.5f, 0, 0}, &body2);
    body2.SetActive(false);

    engine::Template shell;
    if (options.realShells) {
        // The speed is copied into the template, so a change of options.shellSpeed takes effect at
        // the next Load and not in pools already built.
        const float speed = options.shellSpeed;
        shell = [speed](engine::GameObject& o) { o.AddComponent<BulletMove>()._moveSpeed = speed; };
    }
    shells1 = &Pool(scene, "ShellPool1", shell);
    shells2 = &Pool(scene, "ShellPool2", shell);
    smoke = &Pool(scene, "SmokePool", {});
    tank->_bulletPool = shells1;
    tank->_bulletPool2 = shells2;
    tank->_gunsmokePool = smoke;

    reloadUI = &scene.CreateObject("ReloadUI");
    gauge = &reloadUI->AddComponent<engine::UIImage>();
    tank->_reloadUI = reloadUI;
    tank->_reload = gauge;
    reloadImage = &scene.CreateObject("ReloadImage");
    tank->_reloadImage = reloadImage;

    engine::GameObject& row = scene.CreateObject("Magazine");
    magazine = &row.AddComponent<MagazineControll>();
    // Icons are pushed in index order, and that order decides which ones a count shows: with a
    // count of 3, Icon0 to Icon2 are active.
    for (int i = 0; i < 8; ++i) magazine->_bullet.push_back(&scene.CreateObject("Icon" + std::to_string(i), &row));
    tank->_magazine = magazine;

    burstFire = &scene.CreateObject("BurstFire");
    burstFire->SetActive(false);
    tank->burstFire = burstFire;
}

TargetContorller* CombatRig::AddTarget(engine::Scene& scene, const std::string& name, bool isBoss) {
    engine::GameObject& o = At(scene, name, {2.2f, 0, 0});
    o.tag = "Target";
    auto& animator = o.AddComponent<engine::Animator>();
    animator.controller = TargetStates();
    o.AddComponent<engine::SpriteRenderer>();
    auto& respawn = o.AddComponent<engine::AudioSource>();
    respawn.clip = Clip(name + "Respawn");
    auto& target = o.AddComponent<TargetContorller>();
    target.isBoss = isBoss;
    target._animation = &animator;
    target._image = o.GetComponent<engine::SpriteRenderer>();
    target._hpUI = &scene.CreateObject(name + "Hp");
    target._hpImage = &target._hpUI->AddComponent<engine::UIImage>();
    // The pool tells the kind of hit: 1 is normal, 2 critical, 3 burst and 4 critical in burst
    // mode. The target's name in front keeps the pools of enemy and boss apart.
    target._damageFX1 = &Pool(scene, name + "FX1", NumberCopy());
    target._damageFX2 = &Pool(scene, name + "FX2", NumberCopy());
    target._damageFX3 = &Pool(scene, name + "FX3", NumberCopy());
    target._damageFX4 = &Pool(scene, name + "FX4", NumberCopy());
    return &target;
}

void CombatRig::AddBoxes(engine::Scene& scene) {
    coinBoxes = &Pool(scene, "CoinBoxPool", {});
    diaBoxes = &Pool(scene, "DiaBoxPool", {});
    engine::GameObject& root = scene.CreateObject("BoxSpawnner");
    spawner = &root.AddComponent<BoxSpawnner>();
    spawner->_coinBoxPool = coinBoxes;
    spawner->_diaBoxPool = diaBoxes;
    spawner->_startPos = &At(scene, "BoxStart", {2, 0, 0});
    spawner->spawnPos = &At(scene, "BoxSpawnPos", {0, 0, 0});
    // Unlike the two box pools, this one is not assigned to a field of the spawner; the rig keeps
    // it in coinPickups.
    coinPickups = &Pool(scene, "CoinPool", [](engine::GameObject& o) {
        auto& label = o.AddComponent<engine::Text>();
        auto& life = o.AddComponent<ObjDestroyer>();
        life._objType = ObjDestroyer::ObjType::Coin;
        life._text = &label;
    });
}

}  // namespace combattest
