#include "game/scenes/GameSceneBoss.h"

#include <string>

#include "game/boss/BossButtonControll.h"
#include "game/boss/BossCautionMessage.h"
#include "game/boss/ChallengeBtnControll.h"
#include "game/combat/TargetContorller.h"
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
constexpr int kColumns = 2;
constexpr float kEntryW = 256, kEntryH = 76, kGap = 6;
constexpr float kPictureSize = 60, kSideW = 76;

// One boss entry of the grid: picture at the left, the level-and-name line beside it, and
// at the right the state line above the two (hidden) buttons, which share one place.
ChallengeBtnControll& Entry(Scene& scene, GameObject* grid, int index) {
    const std::string k = std::to_string(index);
    const float x = (index % kColumns - (kColumns - 1) / 2.f) * (kEntryW + kGap);
    const float y = float(index / kColumns) * (kEntryH + kGap);
    UiKit::Widget card = UiKit::Panel(scene, "BossEntry" + k, grid, {{0.5f, 0}, {x, y}, {kEntryW, kEntryH}, {0.5f, 0}},
                                      SceneArt::Ui(scene, "slot"), ScenePalette::Slot(), 4);
    GameObject* root = &card.root;
    auto& entry = root->AddComponent<ChallengeBtnControll>();
    entry.index = index;
    entry.boxImage = &card.body;
    entry.bossImage = &UiKit::Image(scene, "BossEntry" + k + "Picture", root,
                                    {{0, 0.5f}, {8, 0}, {kPictureSize, kPictureSize}, {0, 0.5f}},
                                    SceneArt::Level(scene, "Target", size_t(index)), ScenePalette::MenuUnActiveIcon());
    const float infoW = kEntryW - kPictureSize - kSideW - 24;
    entry.challengeInfo = &UiKit::Label(scene, "BossEntry" + k + "Info", root,
                                        {{0, 0.5f}, {kPictureSize + 12, 0}, {infoW, kEntryH - 6}, {0, 0.5f}}, "???", 14,
                                        ScenePalette::Text());
    entry.stateInfo = &UiKit::Label(scene, "BossEntry" + k + "State", root,
                                    {{1, 0}, {-6, 4}, {kSideW, kEntryH - 38}, {1, 0}}, "", 12, ScenePalette::Gold());
    for (const char* kind : {"Challenge", "Ad"}) {
        const bool ad = std::string(kind) == "Ad";
        engine::Button& b = UiKit::ColourButton(scene, "BossEntry" + k + kind + "Button", root,
                                              {{1, 1}, {-6, -6}, {kSideW, 28}, {1, 1}}, ad ? "purple" : "green", 2);
        engine::Text& caption = UiKit::Label(scene, "BossEntry" + k + kind + "Text", &b.gameObject(),
                                             {{0.5f, 0.5f}, {0, 0}, {kSideW, 28}}, ad ? "" : "GO!", 13, ScenePalette::Text());
        b.gameObject().SetActive(false);
        if (ad) {
            entry.adsButton = &b;
            entry.adsInfo = &caption;
        } else {
            entry.button_Basic = &b.gameObject();
            entry.buttonText = &caption;
        }
    }
    return entry;
}

// The defeat panel: what happened and the way back to normal play.
void FillFailedPanel(Scene& scene, BossButtonControll& boss) {
    GameObject* root = boss._failedUI;
    if (!root) return;
    UiKit::Blocker(scene, "FailedPanelDim", root, ScenePalette::Dim());
    UiKit::Widget panel = UiKit::Panel(scene, "FailedPanelBox", root, {{0.5f, 0.5f}, {0, 0}, {420, 300}},
                                       SceneArt::Ui(scene, "panel"), ScenePalette::PanelBody(), 10);
    UiKit::LocalLabel(scene, "FailedPanelText", &panel.root, {{0.5f, 0}, {0, 40}, {380, 120}, {0.5f, 0}},
                      {"도전 실패!\n시간이 모두 지났습니다.", "チャレンジ失敗!\n時間切れです。", "Challenge failed!\nTime is up."},
                      28, ScenePalette::Text());
    engine::Button& ok = UiKit::ColourButton(scene, "FailedOkButton", &panel.root,
                                             {{0.5f, 1}, {0, -30}, {200, 64}, {0.5f, 1}}, "green", 4);
    UiKit::Label(scene, "FailedOkButtonText", &ok.gameObject(), {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "OK", 30,
                 ScenePalette::Text());
    ok.AddListener([&boss] { boss.EndBossBattle(); });
}

// Challenge: the boss target takes the entry's boss, then the battle starts. Quick
// challenge: the same boss, and the battle starts when the video's reward 3 is paid.
void BindEntry(ChallengeBtnControll& entry, BossButtonControll& boss, TargetContorller* bossTarget) {
    const int32_t index = entry.index;
    if (entry.button_Basic)
        if (auto* button = entry.button_Basic->GetComponent<engine::Button>())
            button->AddListener([&boss, bossTarget, index] {
                if (bossTarget) bossTarget->SetBossHp(index);
                boss.DoBossBattle();
            });
    if (entry.adsButton)
        entry.adsButton->AddListener([&entry, bossTarget, index] {
            if (bossTarget) bossTarget->SetBossHp(index);
            entry.ShowAds();
        });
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
    // Written by BossCautionMessage each time the panel shows.
    caution.AddComponent<BossCautionMessage>().text = &UiKit::Label(
        scene, "BossCautionText", &caution, {{0.5f, 0}, {0, 140}, {480, 120}, {0.5f, 0}}, "", 24, ScenePalette::Text());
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

void GameSceneBoss::BindBattle(GameSceneRefs& refs) {
    BossButtonControll& boss = *refs.boss;
    if (refs.bossButton) {
        refs.bossButton->gameObject().SetActive(true);
        refs.bossButton->AddListener([&boss] { boss.CheckButton(); });
    }
    for (ChallengeBtnControll* entry : boss.btnControll)
        if (entry) BindEntry(*entry, boss, refs.bossTarget);
    FillFailedPanel(*refs.scene, boss);
}
