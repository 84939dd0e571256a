/*
 * Builds the layers that lie over the game field and wires their buttons to the components that
 * act on them. Each builder leaves its result where others look for it: the offer in
 * refs.randomBoxPopup, the black cover in the boss control, and the rest in the scene under fixed
 * names. That sets the order of calls: the offer comes before GameScenePools::BuildBoxes, which
 * reads its pointer, and BuildBackKey comes after every panel it looks up by name. The title and
 * the save notice take their texts from refs.assets, which must be set first.
 */
#include "game/scenes/GameSceneOverlays.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/boss/BossButtonControll.h"
#include "game/boxes/AdsCoinBoostControll.h"
#include "game/boxes/RandomPopUp.h"
#include "game/core/GameManager.h"
#include "game/core/TitleConttoll.h"
#include "game/scenes/GameAssets.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/BackKeyCloser.h"
#include "game/ui/ExitConfirm.h"
#include "game/ui/ImageDisapper.h"
#include "game/ui/SaveTroubleNotice.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Vec2 kScreen{576, 1024};

// Adds no caption; the callers do, in a box 310 wide and shifted 28 to the right. On the 400-wide
// button that box spans 73 to 383 and leaves the left end to the icon.
engine::Button& WideButton(Scene& scene, const std::string& name, GameObject* parent, float y,
                           const std::string& colour, const std::string& icon) {
    engine::Button& b = UiKit::ColourButton(scene, name, parent, {{0.5f, 0}, {0, y}, {400, 84}, {0.5f, 0}}, colour);
    UiKit::Image(scene, name + "Icon", &b.gameObject(), {{0, 0.5f}, {46, -2}, {52, 52}}, SceneArt::Ui(scene, icon),
                 engine::Color::White());
    return b;
}

}  // namespace

void GameSceneOverlays::BuildRandomBoxOffer(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameManager* gm = refs.gm;
    MenuPopup::Parts offer = MenuPopup::Build(scene, "RandomBoxPopup", "RandomBoxCloseButton", refs.popups, {500, 560},
                                              -40, {"행운 상자!", "ラッキーボックス!", "Lucky Box!"}, gm);
    GameObject* panel = &offer.panel;
    engine::UIImage& box = UiKit::Image(scene, "RandomBoxPicture", panel, {{0.5f, 0}, {0, 70}, {150, 150}, {0.5f, 0}},
                                        SceneArt::World(scene, "box_random"), engine::Color::White());
    box.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Pulse();
    UiKit::LocalLabel(scene, "RandomBoxInfo", panel, {{0.5f, 0}, {0, 236}, {440, 40}, {0.5f, 0}},
                      {"보상을 골라 주세요", "報酬を選んでください", "Choose your prize"}, 24,
                      ScenePalette::TextSoft());

    // The two choices are 84 high and start at 300 and 404, so 20 units lie between them and the
    // lower one ends at 488 in the 560-high panel.
    engine::Button& coin = WideButton(scene, "RandomBoxCoinButton", panel, 300, "green", "icon_coin");
    // Blank here; RandomPopUp receives this label as _cost, so the offer's amount can be written
    // each time it opens.
    engine::Text& prize = UiKit::Label(scene, "RandomBoxPrizeText", &coin.gameObject(),
                                       {{0.5f, 0.5f}, {28, -2}, {310, 70}}, "", 26, ScenePalette::Text());
    engine::Button& video = WideButton(scene, "RandomBoxAdButton", panel, 404, "blue", "icon_video");
    UiKit::LocalLabel(scene, "RandomBoxAdText", &video.gameObject(), {{0.5f, 0.5f}, {28, -2}, {310, 70}},
                      {"광고 보고 3분간 코인 2배", "広告を見て3分間コイン2倍", "Watch a video:\n2x coins for 3 min"},
                      22, ScenePalette::Text());

    // Both choices sit on the pop-up's root, so they wake each time the offer opens.
    offer.root.AddComponent<RandomPopUp>()._cost = &prize;
    auto& choices = offer.root.AddComponent<AdsCoinBoostControll>();
    GameObject* root = &offer.root;
    // choices is a reference, so the capture refers to the component itself and stays valid after
    // this function returns. The choice is carried out while the root is still active, and only
    // then is the offer hidden.
    coin.AddListener([&choices, root] {
        choices.EurnCoinForRanbox();
        root->SetActive(false);
    });
    // The flag is cleared right after ShowAds returns, whatever becomes of the video. The coin
    // listener has no such line because EurnCoinForRanbox frees the field itself. gm may be null,
    // so it is tested at the time of the press.
    video.AddListener([&choices, root, gm] {
        choices.ShowAds();
        root->SetActive(false);
        if (gm) gm->_isShopPopUp = false;
    });
    // BuildBoxes copies this pointer into the template of the random boxes. If it ran before this
    // line, those boxes would keep the old value and have no offer to open.
    refs.randomBoxPopup = &offer.root;
}

void GameSceneOverlays::BuildBlind(GameSceneRefs& refs) {
    engine::UIImage& cover = UiKit::Blocker(*refs.scene, "BlindCover", refs.popups, engine::Color::Black());
    cover.gameObject().AddComponent<ImageDisapper>()._img = &cover;
    // Switched off from the start, or the black blocker would hide the scene and take its touches
    // before any battle change.
    cover.gameObject().SetActive(false);
    // The boss control gets the object rather than the image, so it can switch the whole cover on.
    // Without a boss control nothing here ever shows it.
    if (refs.boss) refs.boss->_blindObj = &cover.gameObject();
}

// Builds from back to front, since later children are drawn over earlier ones: background, logo,
// prompt, notice, caution, then the tap area. TitleConttoll on the root gets pointers to the
// visible parts.
void GameSceneOverlays::BuildTitle(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& title = UiKit::Rect(scene, "TitleOverlay", nullptr, {{0.5f, 0.5f}, {0, 0}, kScreen});
    auto& control = title.AddComponent<TitleConttoll>();
    control.back = &UiKit::Image(scene, "TitleBack", &title, {{0.5f, 0.5f}, {0, 0}, kScreen},
                                 SceneArt::Ui(scene, "title_bg"), engine::Color::White());
    control.logo = &UiKit::Image(scene, "TitleLogo", &title, {{0.5f, 0}, {0, 150}, {480, 240}, {0.5f, 0}},
                                 SceneArt::Ui(scene, "title_logo"), engine::Color::White());

    // On a dark pill that does not blink, so the prompt reads over the bright rays at every
    // moment; the letters only dim, never vanish.
    UiKit::Widget pill = UiKit::Panel(scene, "TitleTapPill", &title, {{0.5f, 0}, {0, 640}, {460, 84}},
                                      SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 4);
    pill.body.raycastTarget = false;
    engine::Text& tap =
        UiKit::LocalLabel(scene, "TitleTapText", &pill.root, {{0.5f, 0.5f}, {0, -2}, {430, 64}},
                          {"화면을 터치하세요", "タップしてスタート", "TAP TO START"}, 40, ScenePalette::Gold());
    tap.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::Blink(1.2f, 0.55f);
    // The control gets the whole pill, while the blinking animator sits on the text alone. Hiding
    // this object therefore removes the prompt and its background together.
    control.blinkObj = &pill.root;

    control.copyloght = &UiKit::Label(scene, "TitleNotice", &title, {{0.5f, 1}, {0, -36}, {520, 30}},
                                      "(c) 2026 Barrage Team", 18, ScenePalette::TextSoft())
                             .gameObject();

    // The caution line; a notice for the player (a save moved aside) takes its place.
    const Tri& notice = refs.assets->startupNotice;
    // The English text alone decides whether there is a notice, so a notice has to fill that
    // language even if the player reads another. With one, the pill grows from 70 to 130 high to
    // hold the longer text.
    UiKit::Widget caution =
        UiKit::Panel(scene, "TitleCaution", &title, {{0.5f, 1}, {0, -110}, {520, notice.en.empty() ? 70.f : 130.f}},
                     SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 0);
    caution.body.raycastTarget = false;
    // Keeps 3 units free above and below the text in both cases: 64 in 70, or 124 in 130. The two
    // height choices must change together.
    const UiBox lineBox{{0.5f, 0.5f}, {0, 0}, {500, notice.en.empty() ? 64.f : 124.f}};
    if (notice.en.empty())
        UiKit::LocalLabel(scene, "TitleCautionText", &caution.root, lineBox,
                          {"게임 진행은 자동으로 저장됩니다.", "ゲームの進行は自動で保存されます。",
                           "Your progress is saved automatically."},
                          18, ScenePalette::TextSoft());
    else
        UiKit::LocalLabel(scene, "TitleCautionText", &caution.root, lineBox, notice, 18, ScenePalette::Gold());
    control.caution = &caution.root;

    // Last, so it lies over everything: the whole screen is the tap area.
    auto& area = UiKit::Blocker(scene, "TitleTapButton", &title, engine::Color::White(0)).gameObject();
    TitleConttoll* titleControl = &control;
    // The area is white with alpha 0, so it is unseen but still takes the tap. Every tap on it
    // calls FirstTap; telling the first from later ones is left to TitleConttoll.
    area.AddComponent<engine::Button>().AddListener([titleControl] { titleControl->FirstTap(); });
}

// The text is chosen once, here, while the banner stays hidden until SaveTroubleNotice shows it.
void GameSceneOverlays::BuildSaveNotice(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& root = UiKit::Rect(scene, "SaveNotice", nullptr, {{0.5f, 0}, {0, 120}, {520, 96}, {0.5f, 0}});
    UiKit::Widget banner = UiKit::Panel(scene, "SaveNoticeBanner", &root, {{0.5f, 0.5f}, {0, 0}, {520, 96}},
                                        SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 0);
    // The banner lies over the top of the field, so its background is kept from catching touches
    // meant for what is below.
    banner.body.raycastTarget = false;
    UiKit::LocalLabel(scene, "SaveNoticeText", &banner.root, {{0.5f, 0.5f}, {0, 0}, {500, 90}},
                      refs.assets->writesRefusedNotice, 18, ScenePalette::Gold());
    banner.root.SetActive(false);
    // The component sits on the root, which stays active, and only the banner under it is switched
    // off. On the banner itself it would be switched off together with the thing it has to show.
    root.AddComponent<SaveTroubleNotice>().banner = &banner.root;
}

namespace {

// The question before leaving the game, over everything but the video.
ExitConfirm& ExitQuestion(Scene& scene, GameSceneRefs& refs) {
    // Passes no GameManager, unlike the other pop-ups, so opening or closing this question has
    // none to act on.
    MenuPopup::Parts popup = MenuPopup::Build(scene, "ExitPopup", "ExitCloseButton", refs.popups, {440, 330}, -40,
                                              {"게임 종료", "ゲーム終了", "Quit game"}, nullptr);
    auto& confirm = popup.root.AddComponent<ExitConfirm>();
    confirm.panel = &popup.root;
    ExitConfirm* c = &confirm;
    // Put before the listeners that Build gave the close button, so ExitConfirm handles the
    // closing first. The cross and the Stay button both end up in Close.
    popup.close.onClick.insert(popup.close.onClick.begin(), [c] { c->Close(); });
    UiKit::LocalLabel(scene, "ExitPopupText", &popup.panel, {{0.5f, 0}, {0, 80}, {380, 90}, {0.5f, 0}},
                      {"게임을 종료할까요?", "ゲームを終了しますか?", "Leave the game?"}, 30, ScenePalette::Text());
    // One row for each answer. At x -100 and 100 with a width of 180, the buttons span -190 to -10
    // and 10 to 190 around the middle, which leaves 20 between them.
    const struct {
        const char* name;
        float x;
        const char* colour;
        Tri caption;
        bool quit;
    } buttons[] = {{"ExitStayButton", -100, "green", {"계속하기", "続ける", "Stay"}, false},
                   {"ExitQuitButton", 100, "red", {"종료", "終了", "Quit"}, true}};
    for (const auto& b : buttons) {
        engine::Button& button = UiKit::ColourButton(scene, b.name, &popup.panel,
                                                     {{0.5f, 1}, {b.x, -34}, {180, 68}, {0.5f, 1}}, b.colour, 4);
        UiKit::LocalLabel(scene, std::string(b.name) + "Text", &button.gameObject(), {{0.5f, 0.5f}, {0, -2}, {170, 60}},
                          b.caption, 28, ScenePalette::Text());
        // Copied because b refers to an entry of the local table, which is gone by the time the
        // button is pressed.
        const bool quit = b.quit;
        button.AddListener([c, quit] { quit ? c->Quit() : c->Close(); });
    }
    return confirm;
}

}  // namespace

void GameSceneOverlays::BuildBackKey(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    // Panel and its close button, bottom to top as they are drawn.
    static const char* const kPanels[][2] = {
        {"ShopPopup", "ShopCloseButton"},
        {"TankUpgradePopup", "TankUpgradeCloseButton"},
        {"InvaderUpgradePopup", "InvaderUpgradeCloseButton"},
        {"GunshipUpgradePopup", "GunshipUpgradeCloseButton"},
        {"AchievementPopup", "AchievementCloseButton"},
        {"SettingsPopup", "SettingsCloseButton"},
        {"BossPopup", "BossCloseButton"},
        {"CardListPopup", "CardListCloseButton"},
        {"FailedPanel", "FailedOkButton"},
        {"CardPanel", "CardPanelCloseButton"},
        {"RandomBoxPopup", "RandomBoxCloseButton"},
        {"VideoOverlay", "VideoCloseButton"},
        {"VideoCloseQuestion", "VideoKeepButton"},  // Back while it asks: watch on
    };
    // Goes through the scene's objects and returns the first with that name, or null. Names must
    // therefore be unique among the panels and buttons listed; whether an object is active is not
    // tested, so closed panels are found too.
    auto named = [&scene](const char* name) -> GameObject* {
        for (const auto& o : scene.objects())
            if (o->name() == name) return o.get();
        return nullptr;
    };
    auto& keys = scene.CreateObject("BackKey").AddComponent<BackKeyCloser>();
    // Keeps the order of the table, which BackKeyCloser needs to tell which open panel is on top.
    // A new panel belongs at the place where it is drawn, not simply at the end.
    for (const auto& [panelName, closeName] : kPanels) {
        GameObject* panel = named(panelName);
        GameObject* close = named(closeName);
        engine::Button* button = close ? close->GetComponent<engine::Button>() : nullptr;
        // The names are plain strings, so the compiler does not notice when a builder renames a
        // widget. Renaming SettingsCloseButton there but not here would log this error and leave
        // the settings out of the key's list, while the other panels still work.
        if (!panel || !button) {
            engine::Log::Error(std::string("Back key: no panel ") + panelName + " with its button " + closeName);
            continue;
        }
        keys.panels.push_back({panel, button});
    }
    // The question is built only now and handed over on its own, not as an entry of panels, so the
    // closer can tell it from the panels that it closes.
    keys.exitConfirm = &ExitQuestion(scene, refs);
    // Kept in a separate list because it has no close button to press for the key. If the panel is
    // missing, it is left out without a log entry, unlike those in the table.
    if (GameObject* reward = named("RewardPanel")) keys.holding.push_back(reward);
}
