// What the builders of the game scene hand one another while the scene is built: the
// managers and the objects that later parts of the set-up wire into components. Only
// alive during the build; components keep their own plain references.
#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

struct GameAssets;
class BossButtonControll;
class GameManager;
class SoundPlayer;
class TankControll;
class TargetContorller;
class BoxSpawnner;
class ThankChanger;
class TargetChanger;
class SkillButtonScript;

struct GameSceneRefs {
    engine::Scene* scene = nullptr;
    const GameAssets* assets = nullptr;

    GameManager* gm = nullptr;
    BossButtonControll* boss = nullptr;
    SoundPlayer* sound = nullptr;
    TankControll* tank = nullptr;
    TargetContorller* target = nullptr;
    TargetContorller* bossTarget = nullptr;
    BoxSpawnner* spawner = nullptr;
    ThankChanger* thankChanger = nullptr;
    TargetChanger* targetChanger = nullptr;
    // The three timed skill buttons, bought through the shop's slots 3 to 5.
    SkillButtonScript* rapidSkill = nullptr;
    SkillButtonScript* dualSkill = nullptr;
    SkillButtonScript* heliSkill = nullptr;

    // Screen layers, bottom to top.
    engine::GameObject* hud = nullptr;        // top bar, field widgets, bottom bar
    engine::GameObject* popups = nullptr;     // menus and offers
    engine::GameObject* balance = nullptr;    // the coin and diamond counters, over the menus
    engine::GameObject* bossPopup = nullptr;  // built with the boss controller, moved into popups
    engine::GameObject* randomBoxPopup = nullptr;
    engine::Text* bossBarName = nullptr;  // the boss's name on its bar

    // The bottom bar's buttons, bound by the menus they open.
    engine::Button* shopButton = nullptr;
    engine::Button* achievementButton = nullptr;
    engine::Button* bossButton = nullptr;
    engine::Button* settingsButton = nullptr;
};
