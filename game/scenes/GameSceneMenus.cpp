/*
 * Builds the achievement and settings pop-ups, with the coupon entry, and connects them to the
 * components that run them. Each pop-up comes from MenuPopup::Build, its contents are hung on the
 * returned panel, and the menu button, if GameSceneRefs holds one, is bound to open it. The
 * builders only create and wire: later presses reach AchievementButtonCheck, SoundPlayer,
 * SwitchLamp or CuponChecker through listeners that hold pointers to scene components. So refs
 * must already hold the scene, and GameManager too for the achievement lines; the sound player is
 * wired only if it is set by then.
 */
#include "game/scenes/GameSceneMenus.h"

#include <string>
#include <vector>

#include "engine/ui/InputField.h"

#include "game/core/GameManager.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TankCommon.h"
#include "game/progression/AchievementButtonCheck.h"
#include "game/progression/AchievementProgress.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/MenuSlots.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/CouponField.h"
#include "game/ui/CuponChecker.h"
#include "game/ui/InputFieldControl.h"
#include "game/ui/SwitchLamp.h"

using engine::GameObject;
using engine::Scene;

namespace {

// The first achievement line, under the panel's ribbon.
constexpr float kFirstLineY = 50;

constexpr float kLineW = 504, kLineH = 104;
// Description sizes: the longer Japanese and English lines wrap onto two lines of the box.
constexpr int kLineTextKr = 20, kLineTextJp = 18, kLineTextEn = 18;

// The index ties a line together: it gives the place, the MenuSlots entry for name and picture,
// the claim track and the number in the widget names (index 2 makes Achievement2Button). It is
// used unchecked, so it must stay within MenuSlots::All().
void Line(GameSceneRefs& refs, GameObject* panel, int index) {
    Scene& scene = *refs.scene;
    GameManager& gm = *refs.gm;
    const std::string n = "Achievement" + std::to_string(index);
    const MenuSlot& info = MenuSlots::All()[size_t(index)];

    UiKit::Widget box = UiKit::Panel(scene, n, panel,
                                     {{0.5f, 0}, {0, kFirstLineY + index * (kLineH + 12)}, {kLineW, kLineH}, {0.5f, 0}},
                                     SceneArt::Ui(scene, "button_blue"), ScenePalette::MenuActive(), 4);
    box.body.raycastTarget = false;
    GameObject* root = &box.root;
    const engine::SpritePtr look = MenuSlots::Picture(scene, index);
    UiKit::Image(scene, n + "Picture", root, UiKit::Fit({{0, 0.5f}, {50, 0}, {72, 72}}, look), look,
                 engine::Color::White());
    // All three languages are built and Pick takes one, so a slot named X reads 'X' level in
    // English. This is only the first text: the label also goes to AchievementButtonCheck, which
    // writes the description.
    const Tri line{info.name.kr + " 레벨", info.name.jp + "レベル", "'" + info.name.en + "' level"};
    // The box covers x 94 to 334 and y 4 to 74. The progress bar starts right at 74 (104 - 6 - 24)
    // and the claim button at 342 (504 - 12 - 150), so a larger description box would run into
    // them.
    engine::Text& sub =
        UiKit::Label(scene, n + "Sub", root, {{0, 0}, {94, 4}, {240, 70}, {0, 0}},
                     TankCommon::Pick(line.kr, line.jp, line.en), 20, ScenePalette::Text(), engine::TextAlign::Left);

    engine::Button& claim =
        UiKit::ColourButton(scene, n + "Button", root, {{1, 0.5f}, {-12, 0}, {150, 80}, {1, 0.5f}}, "green", 4);
    GameObject* b = &claim.gameObject();
    engine::Text& caption = UiKit::LocalLabel(scene, n + "ButtonText", b, {{0.5f, 0}, {0, 6}, {140, 34}, {0.5f, 0}},
                                              {"받기", "受け取る", "Claim"}, 24, ScenePalette::Text());
    engine::UIImage& gem = UiKit::Image(scene, n + "RewardIcon", b, {{0, 1}, {30, -22}, {30, 30}},
                                        SceneArt::Ui(scene, "icon_dia"), engine::Color::White());
    engine::Text& reward = UiKit::Label(scene, n + "Reward", b, {{0, 1}, {50, -22}, {90, 30}, {0, 0.5f}}, "-", 22,
                                        ScenePalette::Dia(), engine::TextAlign::Left);

    auto& check = root->AddComponent<AchievementButtonCheck>();
    // The cast checks nothing: the values of BtnType have to follow the order of MenuSlots, or a
    // line would show one slot's name and picture and claim on another's track.
    check._btnType = static_cast<AchievementButtonCheck::BtnType>(index);
    check._reword = &reward;
    check._discription = &sub;
    check.sizeKr = kLineTextKr;
    check.sizeJp = kLineTextJp;
    check.sizeEn = kLineTextEn;
    // The listener keeps the component's address, not a local of this function, so it still works
    // after Line has returned.
    claim.AddListener([c = &check] { c->Upgreade(); });

    // Under the description: the way to the next claim, or the claims waiting.
    GameObject& bar = UiKit::Rect(scene, n + "Progress", root, {{0, 1}, {94, -6}, {240, 24}, {0, 1}});
    UiKit::Image(scene, n + "ProgressBack", &bar, {{0.5f, 0.5f}, {0, 0}, {240, 24}}, SceneArt::Ui(scene, "gauge_back"),
                 ScenePalette::Pill());
    // Sits beside the check on the line's root and gets a pointer to it, so the bar and the claim
    // button go by the same track.
    auto& progress = root->AddComponent<AchievementProgress>();
    progress.check = &check;
    progress.bar = &bar;
    progress.fill = &UiKit::Image(scene, n + "ProgressFill", &bar, {{0.5f, 0.5f}, {0, 0}, {240, 24}},
                                  SceneArt::Ui(scene, "gauge_fill"), ScenePalette::Gold());
    progress.label = &UiKit::Label(scene, n + "ProgressText", &bar, {{0.5f, 0.5f}, {0, -1}, {232, 24}}, "", 18,
                                   ScenePalette::Text());
    progress.toward = ScenePalette::Gold();
    progress.ready = ScenePalette::Buy();

    // Six parallel arrays: each line pushes exactly one entry to each, in index order, so entry i
    // belongs to line i everywhere if they start empty. Leaving out one push, or building the menu
    // twice, would break that match.
    gm._achievementButtons.push_back(&claim);
    gm._achievementCostImg.push_back(&gem);
    gm._achievementBoxImg.push_back(&box.body);
    gm._achievementBtnText.push_back(&caption);
    gm._achievementItemSub.push_back(&sub);
    gm._achievementItemPrice.push_back(&reward);
}

// One switch row: the lamp that shows whether it is on, its name, and the button (whose
// label SoundPlayer sets to the action it will perform) on the right.
engine::Text& SwitchRow(Scene& scene, GameObject* panel, const std::string& name, float y, const Tri& title,
                        engine::Button** button) {
    // y is the middle of the row: lamp, label and button all have a vertical pivot of 0.5, so
    // parts 34, 50 and 66 high line up. Rows 100 apart leave 34 between their buttons.
    engine::UIImage& lamp = UiKit::Image(scene, name + "Lamp", panel, {{0, 0}, {48, y}, {34, 34}, {0, 0.5f}},
                                         SceneArt::Ui(scene, "lamp_on"), engine::Color::White());
    UiKit::LocalLabel(scene, name + "Label", panel, {{0, 0}, {94, y}, {170, 50}, {0, 0.5f}}, title, 30,
                      ScenePalette::Text(), engine::TextAlign::Left);
    *button =
        &UiKit::ColourButton(scene, name + "Button", panel, {{1, 0}, {-40, y}, {150, 66}, {1, 0.5f}}, "orange", 4);
    auto& look = lamp.gameObject().AddComponent<SwitchLamp>();
    // The row's name decides which switch the lamp follows: exactly "Music" means the music, and
    // any other name means the effects. Renaming that row would make its lamp follow the wrong
    // switch.
    look.music = name == "Music";
    look.lamp = &lamp;
    look.onSprite = SceneArt::Ui(scene, "lamp_on");
    look.offSprite = SceneArt::Ui(scene, "lamp_off");
    (*button)->AddListener([l = &look] { l->Refresh(); });
    // The caption starts blank because it depends on the switch's state; the caller hands this
    // label to SoundPlayer. The button is the second result, passed back through the pointer.
    return UiKit::Label(scene, name + "ButtonText", &(*button)->gameObject(), {{0.5f, 0.5f}, {0, -2}, {140, 60}}, "",
                        28, ScenePalette::Text());
}

// The coupon entry under the switches (Korean systems only: CuponChecker switches the
// panel off elsewhere, so its texts are Korean). A click on the field focuses it for
// typing; the confirm button tries the code.
void CouponPanel(Scene& scene, GameObject* panel) {
    // Starts at y 290, clear of the effects row, whose button ends at 220 + 33 = 253, and ends at
    // 500 in the 580-high panel, above the version line.
    GameObject& root = UiKit::Rect(scene, "CouponPanel", panel, {{0.5f, 0}, {0, 290}, {400, 210}, {0.5f, 0}});
    UiKit::Label(scene, "CouponTitle", &root, {{0.5f, 0}, {0, 0}, {400, 40}, {0.5f, 0}}, "쿠폰 입력", 28,
                 ScenePalette::Text());
    // The field is 260 wide and the confirm button 126, which leaves a gap of 14 in the 400-wide
    // entry.
    engine::Button& fieldButton = UiKit::MakeButton(scene, "InputField", &root, {{0, 0}, {0, 50}, {260, 64}, {0, 0}},
                                                    SceneArt::Ui(scene, "pill"), ScenePalette::PanelInner(), 3);
    GameObject& fieldObj = fieldButton.gameObject();
    auto& field = fieldObj.AddComponent<engine::InputField>();
    // Left-aligned, so the blinking caret after the text does not move the text.
    field.textComponent = &UiKit::Label(scene, "InputFieldText", &fieldObj, {{0, 0.5f}, {16, 0}, {232, 56}, {0, 0.5f}},
                                        "", 26, ScenePalette::Text(), engine::TextAlign::Left);
    fieldButton.AddListener([f = &field] { f->ActivateInputField(); });
    auto& look = fieldObj.AddComponent<CouponField>();
    look.field = &field;
    // The frame is the button's own picture, so CouponField works on the same pill that takes the
    // click.
    look.frame = fieldButton.targetGraphic;
    look.idle = ScenePalette::PanelInner();
    look.lit = ScenePalette::PanelRim();
    engine::Button& confirm =
        UiKit::ColourButton(scene, "CouponConfirmButton", &root, {{1, 0}, {0, 50}, {126, 64}, {1, 0}}, "green", 3);
    UiKit::Label(scene, "CouponConfirmButtonText", &confirm.gameObject(), {{0.5f, 0.5f}, {0, -2}, {120, 56}}, "확인",
                 26, ScenePalette::Text());
    engine::Text& message = UiKit::Label(scene, "CouponMessage", &root, {{0.5f, 0}, {0, 130}, {400, 40}, {0.5f, 0}},
                                         CuponChecker::kPrompt, 22, ScenePalette::TextSoft());

    // The checker sits on the root that holds the title, field, button and message, so switching
    // off that one object takes the whole entry away.
    auto& checker = root.AddComponent<CuponChecker>();
    checker.cuponNum.assign(CuponChecker::kCodes.begin(), CuponChecker::kCodes.end());
    checker.input = &field;
    checker.messageText = &message;
    checker.fieldLook = &look;
    root.AddComponent<InputFieldControl>();
    confirm.AddListener([c = &checker] { c->CompareNum(); });
}

}  // namespace

void GameSceneMenus::BuildAchievements(GameSceneRefs& refs) {
    // Its top edge stays clear of the coin and diamond counters while its lines keep their
    // places on the screen (from y 146 down): the panel is shorter at the top instead.
    MenuPopup::Parts popup = MenuPopup::Build(*refs.scene, "AchievementPopup", "AchievementCloseButton", refs.popups,
                                              {540, 786}, -23, {"업적", "実績", "Achievements"}, refs.gm);
    for (int i = 0; i < MenuSlots::kCount; ++i) Line(refs, &popup.panel, i);
    // Without the menu button the pop-up is still built and GameManager's arrays are still filled;
    // only the binding that opens it is left out.
    if (refs.achievementButton) MenuPopup::BindOpen(*refs.achievementButton, popup.root, refs.gm);
}

void GameSceneMenus::BuildSettings(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    MenuPopup::Parts popup = MenuPopup::Build(scene, "SettingsPopup", "SettingsCloseButton", refs.popups, {460, 580},
                                              -60, {"설정", "設定", "Settings"}, refs.gm);
    // Null only until SwitchRow stores the row's button through the pointer, which happens before
    // either is used below.
    engine::Button* music = nullptr;
    engine::Button* effects = nullptr;
    engine::Text& musicText = SwitchRow(scene, &popup.panel, "Music", 120, {"배경음악", "BGM", "Music"}, &music);
    engine::Text& effectsText = SwitchRow(scene, &popup.panel, "Sound", 220, {"효과음", "効果音", "Effects"}, &effects);
    CouponPanel(scene, &popup.panel);
    // The two literals are joined at compile time, so BARRAGE_VERSION must be defined as a quoted
    // string.
    UiKit::Label(scene, "SettingsVersion", &popup.panel, {{0.5f, 1}, {0, -24}, {300, 24}}, "Barrage " BARRAGE_VERSION,
                 16, ScenePalette::TextSoft());
    // Without a sound player both rows are still built, but nothing here fills their captions, and
    // a press only refreshes the lamp.
    SoundPlayer* player = refs.sound;
    if (player) {
        player->_btnMessage1 = &musicText;
        player->_btnMessage2 = &effectsText;
        // Before the lamp's own binding: the lamp shows the state the press left.
        music->onClick.insert(music->onClick.begin(), [player] { player->BGMCotroll(); });
        // Goes to the front for the same reason: SwitchRow has already added the lamp's refresh,
        // which would otherwise run first and read the old state.
        effects->onClick.insert(effects->onClick.begin(), [player] { player->SoundCotroll(); });
    }
    if (refs.settingsButton) MenuPopup::BindOpen(*refs.settingsButton, popup.root, refs.gm);
}
