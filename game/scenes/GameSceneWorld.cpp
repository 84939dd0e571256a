#include "game/scenes/GameSceneWorld.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Paint.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UIImage.h"
#include "game/art/ArtFactory.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/TargetContorller.h"
#include "game/combat/ThankChanger.h"
#include "game/core/MuteChecker.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/ui/BGscroll.h"
#include "game/ui/ObjMovingControll.h"

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;

namespace {

constexpr float kTargetY = GameSceneWorld::kGroundY + 0.82f;  // invaders are drawn centred

GameObject& WorldObject(Scene& scene, const std::string& name, GameObject* parent, float x, float y, float z = 0) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().localPosition = {x, y, z};
    return o;
}

SpriteRenderer& Sprite(GameObject& o, engine::SpritePtr sprite, int order, engine::Vec2 drawSize = {}) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    r.drawSize = drawSize;
    return r;
}

// A tank with its recoil animation and its muzzle point. The tank moves the muzzle's
// local y to 0.065 (plus its jitter) at every shot, so the muzzle hangs from a barrel
// point at the barrel's height less that amount.
GameObject& Tank(Scene& scene, const std::string& name, float x, float y, float scale, int level, GameObject** muzzle,
                 std::vector<SpriteRenderer*>& renderers) {
    GameObject& tank = WorldObject(scene, name, nullptr, x, y, 0.2f);
    tank.transform().localScale = {scale, scale, 1};
    const engine::SpritePtr look = SceneArt::Level(scene, "Tank", size_t(std::max(level, 1) - 1));
    renderers.push_back(&Sprite(tank, look, 2));
    tank.AddComponent<engine::Animator>().controller = SceneAnims::TankRecoil();
    const engine::Vec2 m = ArtFactory::TankMuzzle(std::max(level, 1));
    GameObject& barrel = WorldObject(scene, name + "Barrel", &tank, 0, m.y - 0.065f);
    *muzzle = &WorldObject(scene, name == "Tank1" ? "shootPos1" : "shootPos2", &barrel, m.x, 0.065f);
    return tank;
}

TargetContorller& Target(Scene& scene, const std::string& name, bool boss, float scale) {
    GameObject& o = WorldObject(scene, name, nullptr, GameSceneWorld::kTargetX, kTargetY, 0.1f);
    o.SetTag("Target");
    o.transform().localScale = {scale, scale, 1};
    auto& renderer = Sprite(o, SceneArt::Level(scene, "Target", 0), 1);
    auto& anim = o.AddComponent<engine::Animator>();
    anim.controller = SceneAnims::Target();
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = SceneArt::Clip(scene, "target_respawn");
    o.AddComponent<MuteChecker>()._audio = &source;
    auto& target = o.AddComponent<TargetContorller>();
    target.isBoss = boss;
    target._animation = &anim;
    target._image = &renderer;
    return target;
}

// The ordinary target's bar, floating above it in world space.
void TargetBar(Scene& scene, TargetContorller& target) {
    GameObject& bar = WorldObject(scene, "TargetHpBar", nullptr, GameSceneWorld::kTargetX, kTargetY + 1.08f);
    auto& back = bar.AddComponent<engine::UIImage>();
    back.sprite = SceneArt::Ui(scene, "gauge_back");
    back.color = engine::Hex(0x111833, 0.85f);
    back.worldSize = {1.5f, 0.2f};
    back.raycastTarget = false;
    GameObject& fillObj = WorldObject(scene, "TargetHpBarFill", &bar, 0, 0);
    auto& fill = fillObj.AddComponent<engine::UIImage>();
    fill.sprite = SceneArt::Ui(scene, "gauge_fill");
    fill.color = engine::Hex(0xFF4A3D);
    fill.worldSize = back.worldSize;  // the fill picture keeps its frame's margin
    fill.raycastTarget = false;
    target._hpUI = &bar;
    target._hpImage = &fill;
}

}  // namespace

void GameSceneWorld::BuildBackdrop(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& root = WorldObject(scene, "Backdrop", nullptr, 0, 0, 5);
    Sprite(WorldObject(scene, "Sky", &root, 0, 3.0f, 5), SceneArt::World(scene, "sky"), -30, {10, 10});
    for (auto [name, x, y, goY] : {std::tuple{"Cloud1", -1.6f, 3.2f, 0.12f}, std::tuple{"Cloud2", 1.5f, 2.3f, 0.08f},
                                   std::tuple{"Cloud3", 0.4f, 3.7f, 0.1f}}) {
        GameObject& cloud = WorldObject(scene, name, &root, x, y, 4);
        Sprite(cloud, SceneArt::World(scene, "cloud"), -25);
        auto& bob = cloud.AddComponent<ObjMovingControll>();
        bob.goY = goY;
        bob.omega = 1.2f;
        bob.amplitude = 1.2f;
    }
    Sprite(WorldObject(scene, "HillsFar", &root, 0, kGroundY + 0.9f, 3), SceneArt::World(scene, "hills_far"), -20,
           {10, 2.4f});
    Sprite(WorldObject(scene, "HillsNear", &root, 0, kGroundY + 0.45f, 2), SceneArt::World(scene, "hills_near"), -15,
           {10, 1.6f});

    // The ground repeats horizontally; the boss controller scrolls it during a battle.
    GameObject& ground = WorldObject(scene, "Ground", &root, 0, kGroundY - 3.4f, 1);
    Sprite(ground, SceneArt::World(scene, "ground"), -10, {10, 7});
    auto& scroll = ground.AddComponent<BGscroll>();
    scroll.speed = 0.25f;
    if (refs.boss) refs.boss->_bg = &scroll;
}

void GameSceneWorld::BuildTanks(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    const int level = scene.engine().store().GetInt("lv_tank");
    std::vector<SpriteRenderer*> renderers;
    GameObject* muzzle1 = nullptr;
    GameObject* muzzle2 = nullptr;
    // The support tank stands a little behind and higher, drawn behind the main tank, and
    // close enough that the smallest camera (size 5, 2.81 units either side) shows all of it.
    // Its muzzle stays where it was before the tank moved in: a shell's flight time decides
    // when its damage lands, and a seeded run must replay as it always did.
    constexpr float kSupportX = kTankX - 0.3f, kSupportScale = 0.82f, kSupportMuzzleBack = 0.25f;
    GameObject& tank2 = Tank(scene, "Tank2", kSupportX, kGroundY + 0.28f, kSupportScale, level, &muzzle2, renderers);
    muzzle2->transform().localPosition.x -= kSupportMuzzleBack / kSupportScale;
    tank2.transform().localPosition.z = 0.4f;
    tank2.SetActive(false);
    GameObject& tank1 = Tank(scene, "Tank1", kTankX, kGroundY, 1, level, &muzzle1, renderers);

    GameObject& gun = scene.CreateObject("TankControll");
    auto& source = gun.AddComponent<engine::AudioSource>();
    auto& tank = gun.AddComponent<TankControll>();
    tank._audio = &source;
    tank._clip = SceneArt::Clips(scene, {"shot_0", "shot_1", "shot_2", "shot_3", "shot_4", "reload_tap"});
    tank._tank1 = tank1.GetComponent<engine::Animator>();
    tank._tank2 = tank2.GetComponent<engine::Animator>();
    tank.shootPos1 = muzzle1;
    tank.shootPos2 = muzzle2;
    refs.tank = &tank;

    auto& dresser = scene.CreateObject("ThankChanger").AddComponent<ThankChanger>();
    dresser._tanks = renderers;
    refs.thankChanger = &dresser;
}

// A boss stands clearly larger than any invader.
constexpr float kBossScale = 1.7f;

void GameSceneWorld::BuildTargets(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    auto& dresser = scene.CreateObject("TargetChanger").AddComponent<TargetChanger>();
    TargetContorller& target = Target(scene, "Target", false, 1);
    dresser._target = {target._image};
    refs.targetChanger = &dresser;
    TargetBar(scene, target);
    TargetContorller& boss = Target(scene, "BossTarget", true, kBossScale);
    boss.gameObject().SetActive(false);
    refs.target = &target;
    refs.bossTarget = &boss;
    if (refs.boss) {
        refs.boss->_enemyObj = &target.gameObject();
        refs.boss->_bossObj = &boss.gameObject();
    }
}

void GameSceneWorld::BuildSpawner(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    // Boxes burst out of the invader and drift onto the ground between it and the tank.
    GameObject& start = WorldObject(scene, "BoxStartPos", nullptr, kTargetX - 0.2f, kTargetY, 0);
    GameObject& field = WorldObject(scene, "BoxField", nullptr, 0.1f, kGroundY + 0.55f, 0);
    GameObject& spawnPos = WorldObject(scene, "BoxSpawnPos", &field, 0, 0, 0);
    auto& spawner = scene.CreateObject("BoxSpawnner").AddComponent<BoxSpawnner>();
    spawner.min = -1.7f;
    spawner.max = 1.1f;
    spawner._startPos = &start;
    spawner.spawnPos = &spawnPos;
    spawner._rndBoxTimer = 60;
    refs.spawner = &spawner;
}
