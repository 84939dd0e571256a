// One on-screen skill button of the battle screen. Three kinds are timed skills bought
// with coins and started with diamonds (dual shot, rapid fire, gunship): from level 1 a
// press spends the level's diamond cost and runs the skill for the level's duration with
// a countdown on the button; at zero the skill ends by itself. The burst kind switches
// burst mode on and off (GameManager drains its diamonds); the auto-fire kind only hides
// its highlight. Nothing here is saved but the levels bought, which live in GameManager
// and the settings store.
//
// Traps: the shop buys levels through Upgreade while the skill's button may still be
// hidden (it shows from level 1) and so has never had a frame; the button therefore sets
// itself up on whichever comes first, its first frame or its first operation. Upgrading a
// running skill re-reads the level, so the countdown jumps to the new full duration.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class SkillButtonScript : public engine::Component {
public:
    enum class SkillType : int32_t { Dual = 0, Rapid = 1, Gunship = 2, Burst = 3, AdsFire = 4 };

    // Scene values and state, in declared order.
    SkillType _skillType = SkillType::Dual;
    engine::GameObject* _ActivateImg = nullptr;
    engine::GameObject* _buttonObj = nullptr;  // carries the pressable button
    engine::GameObject* _timerObj = nullptr;
    engine::GameObject* _costObj = nullptr;
    bool _isActivate = false;
    int32_t _skillLv = 0;
    engine::Text* _skillLvText = nullptr;
    int64_t _cost = 0;         // diamonds to start; the burst button's is a scene value
    int64_t _costUpgrade = 0;  // coins for the next level
    engine::Text* _costText = nullptr;
    float _time = 0;  // running: seconds left; idle: the level's full duration
    engine::Text* _timeText = nullptr;
    engine::Color _defult;
    engine::Color _active;
    engine::UIImage* _buttonImage = nullptr;
    engine::GameObject* _popUp = nullptr;

    void Start() override;
    void Update() override;

    // Bound to the skill's button: starts the skill when idle and the diamonds suffice.
    void ButtonActivate();
    // Bound to the burst button: switches burst mode while a diamond is held.
    void BurstToggle();
    // Bound to the skill's buy button in the shop: buys the next level with coins. Short
    // of coins or at the highest level nothing changes.
    void Upgreade();
    // Ends the running skill; the countdown calls it at zero.
    void NonActivate();

private:
    bool Timed() const;
    void SetUp();
    void Auth();
    void VolumeChange();
    void DoSkillCheck();
    void BurstFrame();
    void OutlineChange(const engine::Color& color);
    void SkillControll(bool check);
    void SaveLevel();
    void AdvanceHeliPicture();
    int32_t HighestLevel() const;
    engine::Button* PressButton();
    void SetInteractable(bool on);
    void ShowBurst(bool on);

    bool _setUp = false;
    const engine::GameObject* buttonOf_ = nullptr;  // the _buttonObj whose button is button_
    engine::Button* button_ = nullptr;
};
