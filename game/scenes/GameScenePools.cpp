#include "game/scenes/GameScenePools.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/boxes/BoxController.h"
#include "game/boxes/BoxSpawnner.h"
#include "game/combat/BulletMove.h"
#include "game/combat/DamageControll.h"
#include "game/combat/ExplosionControll.h"
#include "game/combat/ObjDestroyer.h"
#include "game/combat/SmokeMove.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/NewObjectPoolerScript.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/ui/FadeUnderNewer.h"
#include "game/ui/NewestOnTop.h"
#include "game/ui/TextShadow.h"

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;

namespace {

// The amount is a starting size, not a limit, as willGrow is set. The scene owns the holder and
// with it the pooler, so callers may keep the returned address while the holder lives.
NewObjectPoolerScript& Pool(Scene& scene, const std::string& name, engine::Template fill, int amount) {
    GameObject& holder = scene.CreateObject(name);
    auto& pool = holder.AddComponent<NewObjectPoolerScript>();
    pool.pooledObject = std::move(fill);
    pool.pooledAmount = amount;
    pool.willGrow = true;
    return pool;
}

// World size of a sprite drawn `height` units tall, keeping its proportions.
engine::Vec2 FitHeight(const engine::SpritePtr& sprite, float height) {
    // A missing sprite or one without height falls back to a square, which also avoids dividing by
    // zero. A sprite 2 wide and 1 high drawn at height 0.4 becomes 0.8 by 0.4.
    if (!sprite || sprite->worldHeight() <= 0) return {height, height};
    return {height * sprite->worldWidth() / sprite->worldHeight(), height};
}

// The orders used here form a stack: shells 4, smoke and boxes 5, explosions 6, pickups 7. A new
// kind of object needs its place among them.
SpriteRenderer& Draw(GameObject& o, const engine::SpritePtr& sprite, int order, float height) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    r.drawSize = FitHeight(sprite, height);
    return r;
}

// A child that shows `sprite` and plays `anim`; its offsets stay its own.
GameObject& Visual(GameObject& parent, const std::string& name, const engine::SpritePtr& sprite, int order,
                   float height, const SceneAnims::Controller& anim) {
    GameObject& v = parent.scene().CreateObject(name, &parent);
    Draw(v, sprite, order, height);
    v.AddComponent<engine::Animator>().controller = anim;
    return v;
}

engine::Template Shell(const engine::SpritePtr& sprite, float speed) {
    return [sprite, speed](GameObject& o) {
        Draw(o, sprite, 4, 0.05f);  // BulletMove scales it by 2 or more
        o.AddComponent<BulletMove>()._moveSpeed = speed;
        o.SetActive(false);
    };
}

// Muzzle smoke drifts slowly along the shot and puts itself away; it has no target.
engine::Template Smoke(const engine::SpritePtr& sprite) {
    return [sprite](GameObject& o) {
        auto& puff = o.AddComponent<SmokeMove>();
        puff._moveSpeed = 0.8f;
        puff._life = 0.4f;
        Visual(o, "SmokePuff", sprite, 5, 0.12f, SceneAnims::Smoke());
        o.SetActive(false);
    };
}

engine::Template Explosion(const engine::SpritePtr& sprite, const std::vector<engine::AudioClipPtr>& clips,
                           float height) {
    return [sprite, clips, height](GameObject& o) {
        auto& source = o.AddComponent<engine::AudioSource>();
        source.volume = 0.7f;
        auto& boom = o.AddComponent<ExplosionControll>();
        boom._audio = &source;
        boom._clip = clips;
        auto& life = o.AddComponent<ObjDestroyer>();
        life._objType = ObjDestroyer::ObjType::Explosion;
        life._time = 0.5f;
        Visual(o, "ExplosionPuff", sprite, 6, height, SceneAnims::Puff());
        o.SetActive(false);
    };
}

// What differs between the four kinds of damage number; the rest of the template is common to
// them.
struct NumberLook {
    int fontSize;
    engine::Color color;
};

// A floating number: its label on a child, over a dark shadow a little down and to the
// right (another child, drawn first), so a number reads over the sky, the bar and the
// numbers still fading under it; each older number still showing is darkened under the
// newer ones (FadeUnderNewer). The label's rectangle is wide enough for nine digits at
// the largest size, so a number is never wrapped.
engine::Template DamageNumber(NumberLook look) {
    return [look](GameObject& o) {
        const engine::Vec2 box{3.4f, 0.8f};
        auto text = [&](engine::Vec2 at, engine::Color colour) -> engine::Text& {
            GameObject& child = o.scene().CreateObject("", &o);  // unnamed, like the copy itself
            child.transform().localPosition = {at.x, at.y, 0};
            auto& label = child.AddComponent<engine::Text>();
            label.fontSize = look.fontSize;
            label.color = colour;
            label.outline = true;
            label.outlineColor = ScenePalette::Ink();
            label.worldSize = box;
            label.raycastTarget = false;
            return label;
        };
        engine::Text& shadow = text({0.035f, -0.045f}, ScenePalette::Ink());
        engine::Text& label = text({0, 0}, look.color);
        auto& follow = shadow.gameObject().AddComponent<TextShadow>();
        follow.source = &label;
        auto& anim = o.AddComponent<engine::Animator>();
        anim.controller = SceneAnims::DamageRise();
        o.AddComponent<NewestOnTop>();
        auto& number = o.AddComponent<DamageControll>();
        number._speed = 1;
        number._timerTime = 0.45f;
        number._coinText = &label;
        number._amim = &anim;
        o.AddComponent<FadeUnderNewer>().label = &label;
        auto& life = o.AddComponent<ObjDestroyer>();
        life._objType = ObjDestroyer::ObjType::None;
        life._time = 1.1f;
        o.SetActive(false);
    };
}

// The coin or diamond that bursts out of a collected box and shows what it paid.
engine::Template Pickup(const engine::SpritePtr& sprite, ObjDestroyer::ObjType type, engine::Color tint) {
    return [sprite, type, tint](GameObject& o) {
        auto& life = o.AddComponent<ObjDestroyer>();
        life._objType = type;
        life._time = 1.0f;
        GameObject& visual = Visual(o, "PickupIcon", sprite, 7, 0.42f, SceneAnims::PickupRise());
        GameObject& amount = o.scene().CreateObject("", &visual);  // unnamed, like the copy itself
        amount.transform().localPosition = {0.55f, 0, 0};
        auto& label = amount.AddComponent<engine::Text>();
        label.fontSize = 28;
        label.color = tint;
        label.outline = true;
        label.outlineColor = ScenePalette::Ink();
        label.worldSize = {0.9f, 0.4f};
        label.raycastTarget = false;
        amount.AddComponent<engine::Animator>().controller = SceneAnims::PickupFade();
        life._text = &label;
        o.SetActive(false);
    };
}

engine::Template Box(const engine::SpritePtr& sprite, BoxController::BoxType type, GameObject* offer) {
    return [sprite, type, offer](GameObject& o) {
        o.SetTag("box");
        auto& collider = o.AddComponent<engine::BoxCollider2D>();
        collider.size = {0.8f, 0.8f};  // a little larger than the box, for fingers
        // The gift box ("?") is drawn larger and over the chests that burst out with it,
        // which otherwise hide it over the invader.
        const bool gift = type == BoxController::BoxType::Random;
        GameObject& visual = Visual(o, "BoxVisual", sprite, gift ? 6 : 5, gift ? 0.78f : 0.6f, SceneAnims::BoxFloat());
        auto& box = o.AddComponent<BoxController>();
        box._boxType = type;
        box._coolTime = 8;
        box.speed = 1.5f;
        box._anim = visual.GetComponent<engine::Animator>();
        box._coll = &collider;
        box._RndBox = type == BoxController::BoxType::Random ? offer : nullptr;
        o.SetActive(false);
    };
}

}  // namespace

void GameScenePools::BuildCombat(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    TankControll& tank = *refs.tank;
    tank._bulletPool = &Pool(scene, "ShellPool", Shell(SceneArt::World(scene, "shell"), 9), 20);
    tank._bulletPool2 = &Pool(scene, "ShellPool2", Shell(SceneArt::World(scene, "shell_big"), 11), 20);
    tank._gunsmokePool = &Pool(scene, "SmokePool", Smoke(SceneArt::World(scene, "smoke")), 20);

    const auto booms = SceneArt::Clips(scene, {"explosion_0", "explosion_1", "explosion_2"});
    const engine::SpritePtr boom = SceneArt::World(scene, "explosion");
    Pool(scene, "ExpPool", Explosion(boom, booms, 0.4f), 20);
    Pool(scene, "ExpPool2", Explosion(boom, booms, 0.6f), 10);
    Pool(scene, "ExpPool3", Explosion(boom, booms, 0.3f), 20);

    // Normal, critical, burst, critical burst: a critical hit is a clear size step larger.
    const NumberLook looks[4] = {{40, engine::Hex(0xFFFFFF)},
                                 {58, engine::Hex(0xFF9A1F)},
                                 {44, engine::Hex(0x6CF0FF)},
                                 {64, engine::Hex(0xFF5CF0)}};
    NewObjectPoolerScript* numbers[4];
    GameObject& numberLayer = scene.CreateObject("DamageNumbers");  // the newest number's pool goes last
    numberLayer.AddComponent<FadeUnderNewer::Newest>();             // counts the numbers shown, for their age
    for (int i = 0; i < 4; ++i) {
        numbers[i] = &Pool(scene, "DamagePool" + std::to_string(i + 1), DamageNumber(looks[i]), 20);
        numbers[i]->gameObject().SetParent(&numberLayer);
    }
    for (TargetContorller* target : {refs.target, refs.bossTarget}) {
        target->_damageFX1 = numbers[0];
        target->_damageFX2 = numbers[1];
        target->_damageFX3 = numbers[2];
        target->_damageFX4 = numbers[3];
    }
}

void GameScenePools::BuildBoxes(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    BoxSpawnner& spawner = *refs.spawner;
    using Type = BoxController::BoxType;
    spawner._coinBoxPool =
        &Pool(scene, "CoinBoxPool", Box(SceneArt::World(scene, "box_coin"), Type::Coin, nullptr), 20);
    spawner._diaBoxPool = &Pool(scene, "DiaBoxPool", Box(SceneArt::World(scene, "box_dia"), Type::Dia, nullptr), 10);
    spawner._randomBoxPool =
        &Pool(scene, "RandomBoxPool", Box(SceneArt::World(scene, "box_random"), Type::Random, refs.randomBoxPopup), 3);
    Pool(scene, "CoinPool",
         Pickup(SceneArt::World(scene, "pickup_coin"), ObjDestroyer::ObjType::Coin, ScenePalette::Coin()), 20);
    Pool(scene, "DiaPool",
         Pickup(SceneArt::World(scene, "pickup_dia"), ObjDestroyer::ObjType::Dia, ScenePalette::Dia()), 10);
}
