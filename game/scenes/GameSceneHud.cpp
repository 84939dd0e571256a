#include "game/scenes/GameSceneHud.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/boss/BossButtonControll.h"
#include "game/combat/ObjDestroyer.h"
#include "game/core/GameManager.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/PaidFlourish.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr float kScreenW = 576, kScreenH = 1024;
constexpr float kTopBarH = 92, kBottomBarH = 140;
const Tri kDouble{"2배", "2倍", "x2"};

// A counter pill: dark rounded strip, the currency icon overlapping its left end and the
// amount right of it.
engine::Text& CounterPill(Scene& scene, const std::string& name, const std::string& labelName, GameObject* parent,
                          const UiBox& box, const std::string& icon, engine::Color tint) {
    UiKit::Widget pill = UiKit::Panel(scene, name, parent, box, SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 4);
    pill.body.raycastTarget = false;
    UiKit::Image(scene, name + "Icon", &pill.root, {{0, 0.5f}, {4, 0}, {60, 60}, {0.5f, 0.5f}},
                 SceneArt::Ui(scene, icon), engine::Color::White());
    const UiBox amountBox{{0, 0.5f}, {44, 0}, {box.size.x - 56, box.size.y}, {0, 0.5f}};
    engine::Text& amount =
        UiKit::Label(scene, labelName, &pill.root, amountBox, "0", 30, tint, engine::TextAlign::Right);
    // Stands in for the amount while a payment counts up into it (PaidFlourish).
    UiKit::Label(scene, name + "Rising", &pill.root, amountBox, "", 30, tint, engine::TextAlign::Right)
        .gameObject()
        .SetActive(false);
    return amount;
}

engine::Text* RisingOf(Scene& scene, const std::string& counterName) {
    for (const auto& o : scene.objects())
        if (o->name() == counterName + "Rising") return o->GetComponent<engine::Text>();
    return nullptr;
}

// A "+N" under a counter that rises into it and fades (PaidFlourish shows it).
engine::Text& PaidLabel(Scene& scene, const std::string& name, GameObject* hud, const UiBox& box, engine::Color tint) {
    engine::Text& label = UiKit::Label(scene, name, hud, box, "", 34, tint, engine::TextAlign::Right);
    label.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::PaidRise();
    // Puts the label away when its time is up, so the same object can be shown again. The 1.2 s
    // must cover the whole PaidRise animation, or the fade is cut short.
    auto& life = label.gameObject().AddComponent<ObjDestroyer>();
    life._objType = ObjDestroyer::ObjType::None;
    life._time = 1.2f;
    label.gameObject().SetActive(false);
    return label;
}

// A pulsing red badge at the top right of a round button.
GameObject& AlarmBadge(Scene& scene, const std::string& name, GameObject* button) {
    // On a 104 wide button the centre falls at about (91.5, 12.5), close to the rim of the circle.
    // The mark is a child, so it pulses along with the badge.
    engine::UIImage& badge = UiKit::Image(scene, name, button, {{0.88f, 0.12f}, {0, 0}, {34, 34}},
                                          SceneArt::Ui(scene, "badge_alarm"), engine::Color::White());
    UiKit::Label(scene, name + "Mark", &badge.gameObject(), {{0.5f, 0.5f}, {0, -1}, {34, 34}}, "!", 24,
                 ScenePalette::Text());
    badge.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// A big round button of the bottom bar with its icon and caption.
engine::Button& BarButton(Scene& scene, const std::string& name, GameObject* bar, float x, const std::string& icon,
                          const Tri& caption) {
    engine::Button& b =
        UiKit::StateButton(scene, name, bar, {{x, 0}, {0, 8}, {104, 104}, {0.5f, 0}}, "button_round", 6);
    GameObject& o = b.gameObject();
    UiKit::Image(scene, name + "Icon", &o, {{0.5f, 0.5f}, {0, -6}, {64, 64}}, SceneArt::Ui(scene, icon),
                 engine::Color::White());
    UiKit::LocalLabel(scene, name + "Caption", &o, {{0.5f, 1}, {0, 12}, {136, 28}}, caption, 20, ScenePalette::Text());
    return b;
}

}  // namespace

void GameSceneHud::BuildLayers(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    refs.hud = &UiKit::Rect(scene, "Hud", nullptr, {{0.5f, 0.5f}, {0, 0}, {kScreenW, kScreenH}});
    refs.popups = &UiKit::Rect(scene, "Popups", nullptr, {{0.5f, 0.5f}, {0, 0}, {kScreenW, kScreenH}});
    // Over the menus and their dimmer: the coin and diamond counters stay in view while a
    // panel is open (the panels keep below them, MenuPopup). Same place as the top bar.
    refs.balance = &UiKit::Rect(scene, "Balance", nullptr, {{0.5f, 0}, {0, 0}, {kScreenW, kTopBarH}, {0.5f, 0}});
}

void GameSceneHud::BuildTopBar(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    GameObject* hud = refs.hud;

    UiKit::Image(scene, "TopBarShadow", hud, {{0.5f, 0}, {0, 6}, {kScreenW, kTopBarH}, {0.5f, 0}}, nullptr,
                 ScenePalette::Shadow());
    engine::UIImage& bar = UiKit::Image(scene, "TopBar", hud, {{0.5f, 0}, {0, 0}, {kScreenW, kTopBarH}, {0.5f, 0}},
                                        SceneArt::Ui(scene, "bar_top"), ScenePalette::Bar());
    GameObject* top = &bar.gameObject();

    GameObject* balance = refs.balance;
    gm._coinText = &CounterPill(scene, "CoinCounter", "CoinText", balance, {{0, 0.5f}, {48, 0}, {236, 54}, {0, 0.5f}},
                                "icon_coin", ScenePalette::Coin());
    gm._diaText = &CounterPill(scene, "DiaCounter", "DiaText", balance, {{1, 0.5f}, {-20, 0}, {170, 54}, {1, 0.5f}},
                               "icon_dia", ScenePalette::Dia());
    auto& paid = scene.CreateObject("PaidFlourish").AddComponent<PaidFlourish>();
    // The "+N" rise from just under the pills into them; the diamonds' one keeps left of
    // where an open panel's close button sits.
    paid.coinPlus =
        &PaidLabel(scene, "CoinPaidText", balance, {{0, 0}, {70, 80}, {220, 44}, {0, 0}}, ScenePalette::Coin());
    paid.diaPlus =
        &PaidLabel(scene, "DiaPaidText", balance, {{1, 0}, {-84, 80}, {170, 44}, {1, 0}}, ScenePalette::Dia());
    paid.coinRising = RisingOf(scene, "CoinCounter");
    paid.diaRising = RisingOf(scene, "DiaCounter");

    // "x2" badge beside the coins while the coin-doubling period runs.
    engine::UIImage& x2 = UiKit::Image(scene, "DoubleCoinIcon", top, {{0, 0.5f}, {316, 0}, {72, 48}},
                                       SceneArt::Ui(scene, "badge_x2"), engine::Color::White());
    UiKit::LocalLabel(scene, "DoubleCoinText", &x2.gameObject(), {{0.5f, 0.5f}, {0, -1}, {54, 30}}, kDouble, 22,
                      ScenePalette::Text())
        .raycastTarget = false;
    x2.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    x2.gameObject().SetActive(false);
    gm._doubleCoinIcon = &x2.gameObject();

    // The boss clock, empty outside battles.
    engine::Text& clock =
        UiKit::Label(scene, "BossTimeText", hud, {{0.5f, 0}, {0, 178}, {200, 60}}, "", 48, ScenePalette::Gold());
    if (refs.boss) refs.boss->_timeText = &clock;
}

void GameSceneHud::BuildBottomBar(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;

    // Behind the bar, hidden by it in play: a boss battle hides the bar, and this strip then
    // fills the ground below the field instead of leaving it bare.
    GameObject& strip =
        UiKit::Rect(scene, "BattleStrip", refs.hud, {{0.5f, 1}, {0, 0}, {kScreenW, kBottomBarH}, {0.5f, 1}});
    // It only shows: a tap on it reaches the field as a tap on bare ground did.
    UiKit::Image(scene, "BattleStripBar", &strip, {{0.5f, 0.5f}, {0, 0}, {kScreenW, kBottomBarH}},
                 SceneArt::Ui(scene, "bar_bottom"), ScenePalette::Bar())
        .raycastTarget = false;
    for (const auto& [side, x] : {std::pair{"Left", 0.12f}, std::pair{"Right", 0.88f}})
        UiKit::Image(scene, std::string("BattleStripSkull") + side, &strip, {{x, 0.5f}, {0, -16}, {72, 72}},
                     SceneArt::Ui(scene, "icon_boss"), engine::Color::White())
            .raycastTarget = false;
    UiKit::LocalLabel(scene, "BattleStripText", &strip, {{0.5f, 0.5f}, {0, -16}, {360, 56}},
                      {"보스전", "ボス戦", "BOSS BATTLE"}, 40, ScenePalette::Accent())
        .raycastTarget = false;

    GameObject& group =
        UiKit::Rect(scene, "LowerButtons", refs.hud, {{0.5f, 1}, {0, 0}, {kScreenW, kBottomBarH}, {0.5f, 1}});
    UiKit::Image(scene, "BottomBarShadow", &group, {{0.5f, 0}, {0, -6}, {kScreenW, 8}, {0.5f, 0}}, nullptr,
                 ScenePalette::Shadow());
    // The bar is a little translucent: an opaque copy under it keeps the battle strip hidden.
    engine::Color backing = ScenePalette::Bar();
    backing.a = 1;
    for (const auto& [name, colour] :
         {std::pair{"BottomBarBacking", backing}, std::pair{"BottomBar", ScenePalette::Bar()}})
        UiKit::Image(scene, name, &group, {{0.5f, 0.5f}, {0, 0}, {kScreenW, kBottomBarH}},
                     SceneArt::Ui(scene, "bar_bottom"), colour);
    if (refs.boss) refs.boss->_lowerBtnGroup = &group;

    engine::Button& shop = BarButton(scene, "ShopButton", &group, 0.125f, "icon_shop", {"상점", "ショップ", "Shop"});
    gm._shopAlam = &AlarmBadge(scene, "ShopAlarm", &shop.gameObject());
    engine::Button& ach =
        BarButton(scene, "AchievementButton", &group, 0.375f, "icon_trophy", {"업적", "実績", "Achievements"});
    gm._achievementAlam = &AlarmBadge(scene, "AchievementAlarm", &ach.gameObject());
    engine::Button& boss = BarButton(scene, "BossButton", &group, 0.625f, "icon_boss", {"보스", "ボス", "Boss"});
    engine::Button& settings =
        BarButton(scene, "SettingsButton", &group, 0.875f, "icon_settings", {"설정", "設定", "Settings"});
    refs.shopButton = &shop;
    refs.achievementButton = &ach;
    refs.bossButton = &boss;
    refs.settingsButton = &settings;
}
