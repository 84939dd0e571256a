#include "game/scenes/GameSceneField.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/MagazineControll.h"
#include "game/combat/ObjDestroyer.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/core/TextLangCheck.h"
#include "game/data/CardTable.h"
#include "game/data/TankTable.h"
#include "game/progression/SkillButtonScript.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/OneHintAtATime.h"

using engine::GameObject;
using engine::Scene;
using SkillType = SkillButtonScript::SkillType;

namespace {

constexpr int kIconsPerRow = 16;
// Each step is the icon plus a gap of 2 px, so a full row is 16 x 12 = 192 wide and a row takes 26
// in height.
constexpr float kIconW = 10, kIconH = 24, kIconStepX = 12, kIconStepY = 26;
// The magazine's anchor. The boss battle lifts the row by 96 px (anchored position (0, 170)
// instead of (0, 266)); with this anchor its top edge then lies on the ground line under the
// tank (the battle's camera, size 7.5, sets the ground at y 587), so the row never covers the
// tank, and in normal play it sits in the earth below, above the bottom bar.
constexpr engine::Vec2 kMagazineAnchor{0.21f, 0.412f};
constexpr float kMagazineNormalY = 266;
// The tutorial hand points up; its box is placed by the fingertip.
constexpr engine::Vec2 kHand{96, 112};
// Used as the pivot of the hand's box: the tip is 42 px from the left edge of the 96 px picture,
// at its top, so a hint's position is the point touched and not the picture's centre.
constexpr engine::Vec2 kFingertip{42.f / 96, 0};

// Returns a pointer into the loaded assets, not a copy, and null when there is no table of that
// name; the callers then leave that table out of their sum.
const engine::TextAsset* Table(const GameSceneRefs& refs, const std::string& name) {
    const auto it = refs.assets->tables.find(name);
    return it == refs.assets->tables.end() ? nullptr : &it->second;
}

int MaxCardLevelBonus(const CardTable& cards, int32_t index) {
    const CardTable::Row* row = cards.AtLevel(index);
    return row ? row->level_5.As<int32_t>().value_or(0) : 0;
}

// A round skill button: a root (shown once the skill is bought) holding the highlight,
// the pressable button, the countdown, the diamond cost and the level label. The root
// carries the SkillButtonScript, since the button itself is hidden while the skill runs.
SkillButtonScript& SkillButton(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                               const std::string& icon, SkillButtonScript::SkillType type) {
    GameObject& root = UiKit::Rect(scene, name + "Skill", parent, box);
    const UiBox centre{{0.5f, 0.5f}, {0, 0}, box.size};
    engine::UIImage& glow =
        UiKit::Image(scene, name + "SkillActive", &root, {{0.5f, 0.5f}, {0, 0}, {box.size.x + 24, box.size.y + 24}},
                     SceneArt::Ui(scene, "ring_glow"), engine::Color::White());
    glow.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    glow.gameObject().SetActive(false);

    engine::Button& button = UiKit::StateButton(scene, name + "SkillButton", &root, centre, "button_skill", 4);
    UiKit::Image(scene, name + "SkillIcon", &button.gameObject(), {{0.5f, 0.5f}, {0, -4}, {56, 56}},
                 SceneArt::Ui(scene, icon), engine::Color::White());

    GameObject& timer = UiKit::Rect(scene, name + "SkillTimer", &root, centre);
    UiKit::Image(scene, name + "SkillTimerBack", &timer, centre, SceneArt::Ui(scene, "button_skill"),
                 ScenePalette::Dim());
    engine::Text& time = UiKit::Label(scene, name + "SkillTimeText", &timer, centre, "", 30, ScenePalette::Gold());
    timer.SetActive(false);

    // The cost pill sits on the button's lower rim and the level on a tag at its right,
    // clear of the icon and of the next button down.
    GameObject& cost = UiKit::Rect(scene, name + "SkillCost", &root, {{0.5f, 1}, {0, -10}, {72, 24}, {0.5f, 0}});
    UiKit::Image(scene, name + "SkillCostBack", &cost, {{0.5f, 0.5f}, {0, 0}, {72, 24}}, SceneArt::Ui(scene, "pill"),
                 ScenePalette::Pill());
    UiKit::Image(scene, name + "SkillCostIcon", &cost, {{0, 0.5f}, {12, 0}, {22, 22}}, SceneArt::Ui(scene, "icon_dia"),
                 engine::Color::White());
    engine::Text& price = UiKit::Label(scene, name + "SkillCostText", &cost, {{0, 0.5f}, {26, 0}, {42, 24}, {0, 0.5f}},
                                       "", 16, ScenePalette::Dia());
    UiKit::Image(scene, name + "SkillLevelBack", &root, {{1, 0}, {-10, -4}, {82, 24}, {0, 0}},
                 SceneArt::Ui(scene, "pill"), ScenePalette::Pill());
    engine::Text& level = UiKit::Label(scene, name + "SkillLevelText", &root, {{1, 0}, {-8, -4}, {78, 24}, {0, 0}}, "",
                                       16, ScenePalette::Text());
    root.SetActive(false);

    auto& skill = root.AddComponent<SkillButtonScript>();
    skill._skillType = type;
    skill._ActivateImg = &glow.gameObject();
    skill._buttonObj = &button.gameObject();
    skill._timerObj = &timer;
    skill._costObj = &cost;
    skill._skillLvText = &level;
    skill._costText = &price;
    skill._timeText = &time;
    skill._defult = ScenePalette::Ink();
    skill._active = ScenePalette::Accent();
    skill._buttonImage = button.targetGraphic;
    SkillButtonScript* script = &skill;
    button.AddListener([script] { script->ButtonActivate(); });
    return skill;
}

// A tutorial hint: a tapping hand at `hand` and a speech bubble at `bubble`; the label
// is set by TextLangCheck, which also shows the bubble plate of the player's language
// (their widths differ with the text) and sets the tutorial font size. A tap on the
// bubble or 5 seconds put it away.
GameObject& Hint(Scene& scene, const std::string& name, GameObject* parent, const UiBox& hand, const UiBox& bubble,
                 const Tri& text) {
    GameObject& root = UiKit::Rect(scene, name, parent, {{0.5f, 0.5f}, {0, 0}, {576, 1024}});
    engine::Button& tap = UiKit::MakeButton(scene, name + "Button", &root, bubble, nullptr, engine::Color::White(0), 0);
    static const char* const kPlates[3] = {"Kr", "Jp", "En"};
    static const float kWidths[3] = {1.0f, 1.0f, 0.94f};
    GameObject* plates[3] = {};
    for (int i = 0; i < 3; ++i) {
        UiKit::Widget plate = UiKit::Panel(scene, name + "Plate" + kPlates[i], &tap.gameObject(),
                                           {{0.5f, 0.5f}, {0, 0}, {bubble.size.x * kWidths[i], bubble.size.y}},
                                           SceneArt::Ui(scene, "bubble"), engine::Color::White(), 5);
        plate.body.raycastTarget = false;
        plate.root.SetActive(false);
        plates[i] = &plate.root;
    }
    engine::Text& label = UiKit::Label(scene, name + "Text", &tap.gameObject(),
                                       // Inside the bubble's body, above its tail.
                                       {{0.5f, 0.5f}, {0, -8}, {bubble.size.x - 40, bubble.size.y - 40}},
                                       TankCommon::Pick(text.kr, text.jp, text.en), 27, ScenePalette::Ink());
    UiKit::Outline(label, engine::Color::White());
    auto& lang = label.gameObject().AddComponent<TextLangCheck>();
    for (int i = 0; i < 3; ++i) lang.dia[size_t(i)] = plates[i];
    lang._tuto = true;
    lang._string = &label;
    lang.kr = text.kr;
    lang.jp = text.jp;
    lang.etc = text.en;
    tap.AddListener([&root] { root.SetActive(false); });

    engine::UIImage& pointer =
        UiKit::Image(scene, name + "Hand", &root, hand, SceneArt::Ui(scene, "hand"), engine::Color::White());
    pointer.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::TapHand();
    auto& life = root.AddComponent<ObjDestroyer>();
    life._objType = ObjDestroyer::ObjType::None;
    life._time = 5;
    root.SetActive(false);
    return root;
}

}  // namespace

int GameSceneField::MagazineIcons(const GameSceneRefs& refs) {
    int biggest = 0;
    if (const engine::TextAsset* text = Table(refs, "TankTable")) {
        TankTable tanks;
        tanks.Load(*text);
        for (const TankTable::Row& row : tanks.GetRowList()) biggest = std::max(biggest, row.bullet.As().value_or(0));
    }
    if (const engine::TextAsset* text = Table(refs, "CardTable")) {
        CardTable cards;
        cards.Load(*text);
        biggest += MaxCardLevelBonus(cards, 1) + MaxCardLevelBonus(cards, 4);  // cards 0 and 3
    }
    return std::max(biggest, 1);
}

void GameSceneField::BuildMagazine(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    TankControll& tank = *refs.tank;
    const int icons = MagazineIcons(refs);
    const int rows = (icons + kIconsPerRow - 1) / kIconsPerRow;
    const float w = kIconsPerRow * kIconStepX, h = rows * kIconStepY;

    GameObject& mag =
        UiKit::Rect(scene, "Magazine", refs.hud, {kMagazineAnchor, {0, kMagazineNormalY}, {w, h}, {0.5f, 0}});
    auto& display = mag.AddComponent<MagazineControll>();
    for (int i = 0; i < icons; ++i) {
        const float x = (i % kIconsPerRow + 0.5f) * kIconStepX;
        const float y = (i / kIconsPerRow + 0.5f) * kIconStepY;
        engine::UIImage& icon =
            UiKit::Image(scene, "MagazineShell" + std::to_string(i), &mag, {{0, 0}, {x, y}, {kIconW, kIconH}},
                         SceneArt::Ui(scene, "shell_icon"), engine::Color::White());
        display._bullet.push_back(&icon.gameObject());
    }
    tank._magazine = &display;
    if (refs.boss) refs.boss->_ammorRect = mag.GetComponent<engine::RectTransform>();

    GameObject& gauge = UiKit::Rect(scene, "ReloadGauge", refs.hud, {{kMagazineAnchor.x, 0}, {0, 708}, {200, 26}});
    // The fill picture has its frame's size and margin, so both take one rectangle.
    UiKit::Image(scene, "ReloadGaugeBack", &gauge, {{0.5f, 0.5f}, {0, 0}, {200, 26}}, SceneArt::Ui(scene, "gauge_back"),
                 ScenePalette::Pill());
    engine::UIImage& fill = UiKit::Image(scene, "ReloadGaugeFill", &gauge, {{0.5f, 0.5f}, {0, 0}, {200, 26}},
                                         SceneArt::Ui(scene, "gauge_fill"), ScenePalette::Gold());
    fill.fillAmount = 0;
    UiKit::LocalLabel(scene, "ReloadGaugeText", &gauge, {{0.5f, 0.5f}, {0, 0}, {200, 26}},
                      {"재장전", "リロード", "RELOAD"}, 16, ScenePalette::Text());
    gauge.SetActive(false);
    tank._reloadUI = &gauge;
    tank._reload = &fill;

    GameObject& indicator =
        UiKit::Rect(scene, "ReloadIndicator", refs.hud, {{kMagazineAnchor.x, 0}, {80, 500}, {150, 44}});
    UiKit::Image(scene, "ReloadIndicatorBack", &indicator, {{0.5f, 0.5f}, {0, 0}, {150, 44}},
                 SceneArt::Ui(scene, "bubble"), engine::Color::White());
    engine::Text& tapText =
        UiKit::LocalLabel(scene, "ReloadIndicatorText", &indicator, {{0.5f, 0.5f}, {0, -2}, {140, 40}},
                          {"터치! 터치!", "タップ連打!", "TAP! TAP!"}, 20, ScenePalette::Accent());
    UiKit::Outline(tapText, engine::Color::White());
    indicator.AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    indicator.SetActive(false);
    tank._reloadImage = &indicator;
}

void GameSceneField::BuildSkills(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    const engine::Vec2 size{88, 88};
    SkillButtonScript& rapid =
        SkillButton(scene, "Rapid", refs.hud, {{0, 0}, {58, 200}, size}, "icon_rapid", SkillType::Rapid);
    SkillButtonScript& dual =
        SkillButton(scene, "Dual", refs.hud, {{0, 0}, {58, 316}, size}, "icon_dual", SkillType::Dual);
    SkillButtonScript& heli =
        SkillButton(scene, "Heli", refs.hud, {{0, 0}, {58, 432}, size}, "icon_heli", SkillType::Gunship);
    gm.rapidBtnObj = &rapid.gameObject();
    gm.dualBtnObj = &dual.gameObject();
    gm.heliBtnObj = &heli.gameObject();
    refs.rapidSkill = &rapid;
    refs.dualSkill = &dual;
    refs.heliSkill = &heli;

    // Burst: a switch of its own on the right edge, shown from tank level 16. A game that
    // starts at that level shows it at once (the tank only reveals it on an upgrade).
    GameObject& burst = UiKit::Rect(scene, "BurstSkill", refs.hud, {{1, 0}, {-58, 200}, size});
    engine::UIImage& glow = UiKit::Image(scene, "BurstSkillActive", &burst, {{0.5f, 0.5f}, {0, 0}, {112, 112}},
                                         SceneArt::Ui(scene, "ring_glow"), ScenePalette::Accent());
    glow.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    glow.gameObject().SetActive(false);
    engine::Button& button =
        UiKit::StateButton(scene, "BurstButton", &burst, {{0.5f, 0.5f}, {0, 0}, size}, "button_skill", 4);
    engine::UIImage& flame =
        UiKit::Image(scene, "BurstSkillIcon", &button.gameObject(), {{0.5f, 0.5f}, {0, -4}, {56, 56}},
                     SceneArt::Ui(scene, "icon_burst"), engine::Color::White());
    UiKit::LocalLabel(scene, "BurstSkillIconText", &flame.gameObject(), {{0.5f, 0.5f}, {0, 8}, {56, 28}},
                      {"2배", "2倍", "x2"}, 22, ScenePalette::Text())
        .raycastTarget = false;
    engine::Text& state = UiKit::Label(scene, "BurstSkillCostText", &burst, {{0.5f, 1}, {0, 14}, {88, 24}}, "OFF", 18,
                                       ScenePalette::Text());
    // Cost 1: the switch is pressable exactly while a diamond is held.
    auto& toggle = burst.AddComponent<SkillButtonScript>();
    toggle._skillType = SkillType::Burst;
    toggle._ActivateImg = &glow.gameObject();
    toggle._buttonObj = &button.gameObject();
    toggle._cost = 1;
    toggle._costText = &state;
    toggle._defult = ScenePalette::Ink();
    toggle._active = ScenePalette::Accent();
    toggle._buttonImage = button.targetGraphic;
    SkillButtonScript* toggleScript = &toggle;
    button.AddListener([toggleScript] { toggleScript->BurstToggle(); });
    burst.SetActive(scene.engine().store().GetInt("lv_tank") >= TankControll::kBurstLevel);
    refs.tank->burstFire = &burst;

    // Auto fire is on for the whole game; GameManager shows the badge when it starts.
    UiKit::Widget autoFire = UiKit::Panel(scene, "AutoFireIndicator", refs.hud, {{1, 0}, {-20, 104}, {124, 40}, {1, 0}},
                                          SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 3);
    autoFire.body.raycastTarget = false;
    UiKit::Image(scene, "AutoFireIcon", &autoFire.root, {{0, 0.5f}, {22, 0}, {32, 32}},
                 SceneArt::Ui(scene, "icon_auto"), engine::Color::White());
    UiKit::LocalLabel(scene, "AutoFireText", &autoFire.root, {{0, 0.5f}, {42, 0}, {76, 36}, {0, 0.5f}},
                      {"자동", "オート", "AUTO"}, 20, ScenePalette::Buy());
    autoFire.root.SetActive(false);
    gm.autoFireObj = &autoFire.root;
}

void GameSceneField::BuildBossBar(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    // Wider than an invader's bar, with the boss's name on it (set when a battle is chosen).
    // It stands left of the auto-fire badge at the right edge, which it would otherwise cover.
    constexpr float kW = 370, kH = 44;
    GameObject& bar = UiKit::Rect(scene, "BossHpBar", refs.hud, {{0.5f, 0}, {-44, 126}, {kW, kH}});
    UiKit::Image(scene, "BossHpBarBack", &bar, {{0.5f, 0.5f}, {0, 0}, {kW, kH}}, SceneArt::Ui(scene, "gauge_back"),
                 ScenePalette::Pill());
    engine::UIImage& fill = UiKit::Image(scene, "BossHpBarFill", &bar, {{0.5f, 0.5f}, {0, 0}, {kW, kH}},
                                         SceneArt::Ui(scene, "gauge_fill"), ScenePalette::Alarm());
    UiKit::Image(scene, "BossHpBarIcon", &bar, {{0, 0.5f}, {-6, 0}, {56, 56}}, SceneArt::Ui(scene, "icon_boss"),
                 engine::Color::White());
    refs.bossBarName = &UiKit::Label(scene, "BossHpBarText", &bar, {{0.5f, 0.5f}, {14, 0}, {kW - 60, 40}}, "BOSS", 24,
                                     ScenePalette::Text());
    bar.SetActive(false);
    if (refs.bossTarget) {
        refs.bossTarget->_hpUI = &bar;
        refs.bossTarget->_hpImage = &fill;
    }
}

void GameSceneField::BuildTutorials(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    gm.tuto1 =
        &Hint(scene, "Tuto1", refs.hud, {{0.5f, 0}, {0, 520}, kHand, kFingertip}, {{0.5f, 0}, {0, 752}, {460, 124}},
              {"화면을 터치하면 바로 발사!", "画面をタッチですぐ発射!", "Tap the screen to fire at once!"});
    gm.tuto2 =
        &Hint(scene, "Tuto2", refs.hud, {{0.21f, 0}, {0, 580}, kHand, kFingertip}, {{0.5f, 0}, {0, 310}, {460, 124}},
              {"재장전 중에 터치하면\n더 빨리 장전돼요!", "リロード中にタッチすると\n早くリロード!",
               "Tap while reloading\nto reload faster!"});
    gm.tuto3 =
        &Hint(scene, "Tuto3", refs.hud, {{1, 0}, {-58, 262}, kHand, kFingertip}, {{0.5f, 0}, {0, 380}, {460, 124}},
              {"버스트: 1초에 다이아 1개로\n피해량 2배!", "バースト: 毎秒ダイヤ1個で\nダメージ2倍!",
               "Burst: double damage\nfor 1 diamond a second!"});
    for (GameObject* hint : {gm.tuto1, gm.tuto2, gm.tuto3})
        hint->AddComponent<OneHintAtATime>().others = {gm.tuto1, gm.tuto2, gm.tuto3};
}
