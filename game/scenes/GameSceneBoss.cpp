#include "game/scenes/GameSceneBoss.h"

#include <string>

#include "game/boss/BossButtonControll.h"
#include "game/boss/ChallengeBtnControll.h"
#include "game/core/GameManager.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr float kPanelW = 540, kPanelH = 780;
constexpr int kColumns = 4;
constexpr float kEntryW = 122, kEntryH = 150;

// One boss card of the grid: picture, level-and-name line, state line and the two
// (hidden) buttons.
ChallengeBtnControll& Entry(Scene& scene, GameObject* grid, int index) {
    const std::string k = std::to_string(index);
    const float x = (index % kColumns - (kColumns - 1) / 2.f) * (kEntryW + 8);
    const float y = (index / kColumns) * (kEntryH + 10);
    UiKit::Widget card = UiKit::Panel(scene, "BossEntry" + k, grid, {{0.5f, 0}, {x, y}, {kEntryW, kEntryH}, {0.5f, 0}},
                                      SceneArt::Ui(scene, "slot"), ScenePalette::Slot(), 4);
    GameObject* root = &card.root;
    auto& entry = root->AddComponent<ChallengeBtnControll>();
    entry.index = index;
    UiKit::Image(scene, "BossEntry" + k + "Picture", root, {{0.5f, 0}, {0, 6}, {64, 64}, {0.5f, 0}},
                 SceneArt::Level(scene, "Target", size_t(index)), ScenePalette::MenuUnActiveIcon());
    UiKit::Label(scene, "BossEntry" + k + "Info", root, {{0.5f, 0}, {0, 72}, {kEntryW - 6, 36}, {0.5f, 0}}, "???", 14,
                 ScenePalette::Text());
    UiKit::Label(scene, "BossEntry" + k + "State", root, {{0.5f, 0}, {0, 106}, {kEntryW - 6, 16}, {0.5f, 0}}, "", 12,
                 ScenePalette::Gold());
    for (const char* kind : {"Challenge", "Ad"}) {
        engine::Button& b = UiKit::ColourButton(scene, "BossEntry" + k + kind + "Button", root,
                                              {{0.5f, 1}, {0, -4}, {kEntryW - 12, 24}, {0.5f, 1}}, "green", 2);
        UiKit::Label(scene, "BossEntry" + k + kind + "Text", &b.gameObject(), {{0.5f, 0.5f}, {0, 0}, {kEntryW - 12, 24}},
                     std::string(kind) == "Ad" ? "" : "GO!", 13, ScenePalette::Text());
        b.gameObject().SetActive(false);
    }
    return entry;
}

}  // namespace

void GameSceneBoss::BuildController(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    auto& boss = scene.CreateObject("BossButtonControll").AddComponent<BossButtonControll>();
    refs.boss = &boss;

    // Root-level for now (see the header).
    MenuPopup::Parts popup = MenuPopup::Build(scene, "BossPopup", "BossCloseButton", nullptr, {kPanelW, kPanelH}, -40,
                                              {"보스 도전", "ボスチャレンジ", "Boss Challenge"}, refs.gm);
    GameObject* panel = &popup.panel;

    GameObject& caution = UiKit::Rect(scene, "BossCaution", panel, {{0.5f, 0.5f}, {0, 0}, {480, 300}});
    UiKit::Image(scene, "BossCautionIcon", &caution, {{0.5f, 0}, {0, 0}, {120, 120}, {0.5f, 0}},
                 SceneArt::Ui(scene, "icon_boss"), engine::Color::White());
    UiKit::LocalLabel(scene, "BossCautionText", &caution, {{0.5f, 0}, {0, 140}, {480, 120}, {0.5f, 0}},
                      {"도전은 탱크 레벨 121부터 가능합니다.", "「チャレンジ」はタンクレベル121から遊べます",
                       "'Challenge' can play on tank lv.121."},
                      24, ScenePalette::Text());
    caution.SetActive(false);
    boss._caution = &caution;

    GameObject& menu = UiKit::Rect(scene, "BossMenu", panel, {{0.5f, 0}, {0, 100}, {kPanelW - 20, kPanelH - 120}, {0.5f, 0}});
    for (int i = 0; i < kBosses; ++i) boss.btnControll.push_back(&Entry(scene, &menu, i));
    menu.SetActive(false);
    boss._bossMenu = &menu;

    boss._bossPopupUI = &popup.root;
    refs.bossPopup = &popup.root;
}

void GameSceneBoss::BuildResultPanels(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    BossButtonControll& boss = *refs.boss;
    auto hidden = [&](const std::string& name) {
        GameObject& o = UiKit::Rect(scene, name, refs.popups, {{0.5f, 0.5f}, {0, 0}, {576, 1024}});
        o.SetActive(false);
        return &o;
    };
    boss._rewordUI = hidden("RewardPanel");
    boss._failedUI = hidden("FailedPanel");
    boss._cardUI = hidden("CardPanel");
}
