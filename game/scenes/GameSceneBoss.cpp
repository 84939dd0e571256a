/*
 * Builds the boss part of the game scene in three steps that share GameSceneRefs and the
 * BossButtonControll stored in it. BuildController comes first, since the other two dereference
 * refs.boss; it makes the popup with the caution and the paged list of entries. BuildResultPanels
 * adds the hidden result panels. BindBattle comes last: it gives the buttons their actions, fills
 * the defeat panel and hands the clock, banner, burst and stamp to BossBattleShow. Without the
 * second step there is no defeat panel to fill, and both its content and its stamp are left out.
 */
#include "game/scenes/GameSceneBoss.h"

#include <array>
#include <iterator>
#include <string>
#include "game/core/TankCommon.h"
#include "game/data/BossTable.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/boss/BossBattleShow.h"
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
// Four pages of four entries, one entry a row: the quoted sizes (25 px for the name and
// the state line in Japanese and English, 20 px for the quick-challenge caption, which
// takes two lines in Japanese) need the whole width of the panel and a tall button.
constexpr int kPerPage = 4, kPages = 4;
// Four rows take 4 * 140 + 3 * 10 = 590 px, so a list starting at 70 ends at 660, inside the
// menu's 674 (kPanelH - 106). A change to any of these has to keep that sum.
constexpr float kEntryW = 510, kEntryH = 140, kGap = 10, kListTop = 70;
// In a row of 140 px the state line takes 8 to 48, and the button, 10 px off the bottom edge,
// takes 54 to 130.
constexpr float kPictureSize = 104, kInfoW = 200, kSideW = 184, kStateH = 40, kButtonH = 76;
constexpr float kVideoIconSize = 26;

// One boss entry: picture at the left, the level-and-name line beside it, and at the
// right the state line above the two (hidden) buttons, which share one place.
ChallengeBtnControll& Entry(Scene& scene, GameObject* page, int index) {
    const std::string k = std::to_string(index);
    // The row restarts on each page: index 6 is row 2 of the second page, at 70 + 2 * 150 = 370.
    const float y = kListTop + float(index % kPerPage) * (kEntryH + kGap);
    UiKit::Widget card = UiKit::Panel(scene, "BossEntry" + k, page, {{0.5f, 0}, {0, y}, {kEntryW, kEntryH}, {0.5f, 0}},
                                      SceneArt::Ui(scene, "slot"), ScenePalette::Slot(), 4);
    GameObject* root = &card.root;
    auto& entry = root->AddComponent<ChallengeBtnControll>();
    entry.index = index;
    entry.boxImage = &card.body;
    entry.bossImage = &UiKit::Image(scene, "BossEntry" + k + "Picture", root,
                                    {{0, 0.5f}, {8, 0}, {kPictureSize, kPictureSize}, {0, 0.5f}},
                                    SceneArt::Level(scene, "Target", size_t(index)), ScenePalette::MenuUnActiveIcon());
    entry.challengeInfo = &UiKit::Label(scene, "BossEntry" + k + "Info", root,
                                        {{0, 0.5f}, {kPictureSize + 18, 0}, {kInfoW, kEntryH - 8}, {0, 0.5f}}, "???",
                                        24, ScenePalette::Text(), engine::TextAlign::Left);
    entry.stateInfo = &UiKit::Label(scene, "BossEntry" + k + "State", root,
                                    {{1, 0}, {-10, 8}, {kSideW, kStateH}, {1, 0}}, "", 24, ScenePalette::Gold());
    for (const char* kind : {"Challenge", "Ad"}) {
        // Compared as std::string, since == on two char pointers would compare addresses and not
        // letters.
        const bool ad = std::string(kind) == "Ad";
        engine::Button& b =
            UiKit::ColourButton(scene, "BossEntry" + k + kind + "Button", root,
                                {{1, 1}, {-10, -10}, {kSideW, kButtonH}, {1, 1}}, ad ? "purple" : "green", 3);
        // The challenge caption is ours, in the player's language; the quick challenge's is
        // ChallengeBtnControll's.
        // The quick challenge plays a video: it carries the video icon, its caption beside it.
        const UiBox captionBox =
            ad ? UiBox{{0.5f, 0.5f}, {kVideoIconSize / 2 + 3, -2}, {kSideW - kVideoIconSize - 10, kButtonH - 8}}
               : UiBox{{0.5f, 0.5f}, {0, -2}, {kSideW - 12, kButtonH - 8}};
        // The icon covers 6 to 32 of the button's 184 px. The caption box is 148 wide with its
        // middle 16 right of the button's, so it starts at 34 and clears the icon.
        if (ad)
            UiKit::Image(scene, "BossEntry" + k + "AdIcon", &b.gameObject(),
                         {{0, 0.5f}, {6, -2}, {kVideoIconSize, kVideoIconSize}, {0, 0.5f}},
                         SceneArt::Ui(scene, "icon_video"), engine::Color::White());
        engine::Text& caption = ad ? UiKit::Label(scene, "BossEntry" + k + kind + "Text", &b.gameObject(), captionBox,
                                                  "", 19, ScenePalette::Text())
                                   : UiKit::LocalLabel(scene, "BossEntry" + k + kind + "Text", &b.gameObject(),
                                                       captionBox, {"도전!", "挑戦!", "GO!"}, 32, ScenePalette::Text());
        b.gameObject().SetActive(false);
        if (ad) {
            entry.adsButton = &b;
            entry.adsInfo = &caption;
        } else {
            // This field takes the game object while adsButton takes the Button itself, which is
            // why BindEntry has to fetch the Button component for the challenge.
            entry.button_Basic = &b.gameObject();
            entry.buttonText = &caption;
        }
    }
    return entry;
}

// The page tabs over the list: each shows its page of four bosses and hides the others.
// The tab of the page on show is marked: a gold bar under it and a gold caption.
void PageTabs(Scene& scene, GameObject* menu, const std::array<GameObject*, kPages>& pages) {
    constexpr float kTabW = 118, kTabGap = 8, kTabH = 56;
    // Centres the row of tabs: with four pages the offsets are -189, -63, 63 and 189. The division
    // must be in float, because 3 / 2 in integers is 1 and would shift the whole row to the right.
    auto tabX = [](int i) { return (i - (kPages - 1) / 2.f) * (kTabW + kTabGap); };
    // Starts under the first tab, at 60 to 66 px, between the tabs (56 high) and the list (70).
    // The gold first caption and the page BuildController leaves active have to agree with it.
    engine::UIImage& marker =
        UiKit::Image(scene, "BossPageMarker", menu, {{0.5f, 0}, {tabX(0), kTabH + 4}, {kTabW - 20, 6}, {0.5f, 0}},
                     SceneArt::Ui(scene, "pill"), ScenePalette::Gold());
    std::array<engine::Text*, kPages> captions{};
    std::array<engine::Button*, kPages> tabs{};
    for (int i = 0; i < kPages; ++i) {
        const std::string name = "BossPage" + std::to_string(i + 1) + "Button";
        tabs[size_t(i)] =
            &UiKit::ColourButton(scene, name, menu, {{0.5f, 0}, {tabX(i), 0}, {kTabW, kTabH}, {0.5f, 0}}, "purple", 3);
        // The bosses as the player counts them, from 1: the second tab reads "5-8".
        const std::string range = std::to_string(i * kPerPage + 1) + "-" + std::to_string((i + 1) * kPerPage);
        captions[size_t(i)] = &UiKit::Label(scene, name + "Text", &tabs[size_t(i)]->gameObject(),
                                            {{0.5f, 0.5f}, {0, -2}, {kTabW - 10, 50}}, range, 26,
                                            i == 0 ? ScenePalette::Gold() : ScenePalette::Text());
    }
    auto* at = marker.gameObject().GetComponent<engine::RectTransform>();
    // A second loop, because a listener copies the captions array as it is at that moment. Bound
    // in the first loop, the early tabs would hold null for the captions made after them. The
    // copies are needed since the arrays are locals of this function.
    for (int i = 0; i < kPages; ++i)
        tabs[size_t(i)]->AddListener([pages, captions, at, tabX, i] {
            for (int p = 0; p < kPages; ++p) {
                pages[size_t(p)]->SetActive(p == i);
                captions[size_t(p)]->color = p == i ? ScenePalette::Gold() : ScenePalette::Text();
            }
            // Moves sideways only; the marker keeps the height it was built at.
            if (at) at->anchoredPosition.x = tabX(i);
        });
}

// The defeat panel: what happened and the way back to normal play.
GameObject* FillFailedPanel(Scene& scene, BossButtonControll& boss) {
    GameObject* root = boss._failedUI;
    // Null when BuildResultPanels has not run. The null goes on to BuildShow, which then leaves
    // the stamp out.
    if (!root) return nullptr;
    UiKit::Widget panel = MenuPopup::Open(scene, "FailedPanel", root, {{0.5f, 0.5f}, {0, 0}, {420, 330}});
    UiKit::LocalLabel(
        scene, "FailedPanelText", &panel.root, {{0.5f, 0}, {0, 76}, {380, 120}, {0.5f, 0}},
        {"도전 실패!\n시간이 모두 지났습니다.", "チャレンジ失敗!\n時間切れです。", "Challenge failed!\nTime is up."},
        28, ScenePalette::Text());
    engine::Button& ok = UiKit::ColourButton(scene, "FailedOkButton", &panel.root,
                                             {{0.5f, 1}, {0, -30}, {200, 64}, {0.5f, 1}}, "green", 4);
    UiKit::Label(scene, "FailedOkButtonText", &ok.gameObject(), {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "OK", 30,
                 ScenePalette::Text());
    ok.AddListener([&boss] { boss.EndBossBattle(); });
    return &panel.root;
}

// The chosen boss's name, in the player's language, on the boss bar.
void NameOnBar(engine::Text* bar, int32_t index) {
    // Entries count from 0 and the table's rows from 1, so entry 0 reads row 1.
    const std::string* kr = BossTable::Text(index + 1, &BossTableRow::name);
    const std::string* jp = BossTable::Text(index + 1, &BossTableRow::name_jp);
    const std::string* en = BossTable::Text(index + 1, &BossTableRow::name_en);
    // All three names have to be found; otherwise the bar keeps the text it had.
    if (bar && kr && jp && en) TankCommon::TextChange(bar, *kr, 0, *jp, 0, *en, 0);
}

// Challenge: the boss target takes the entry's boss, then the battle starts. Quick
// challenge: the same boss, and the battle starts when the video's reward 3 is paid.
void BindEntry(ChallengeBtnControll& entry, BossButtonControll& boss, TargetContorller* bossTarget, engine::Text* bar) {
    const int32_t index = entry.index;
    if (entry.button_Basic)
        if (auto* button = entry.button_Basic->GetComponent<engine::Button>())
            button->AddListener([&boss, bossTarget, index, bar] {
                // The target and the bar are set before the battle starts, so the fight does not
                // begin with the boss of an earlier choice.
                if (bossTarget) bossTarget->SetBossHp(index);
                NameOnBar(bar, index);
                boss.DoBossBattle();
            });
    if (entry.adsButton)
        entry.adsButton->AddListener([&entry, bossTarget, index, bar] {
            // Set before ShowAds, because this listener does nothing after that call and does not
            // start the battle itself. Whatever starts it later finds the boss and the name
            // already in place.
            if (bossTarget) bossTarget->SetBossHp(index);
            NameOnBar(bar, index);
            entry.ShowAds();
        });
}

// A clock icon sized for a label of `size` pixels.
engine::GameObject& ClockIcon(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box) {
    return UiKit::Image(scene, name, parent, box, SceneArt::Ui(scene, "icon_clock"), engine::Color::White())
        .gameObject();
}

// The banner over the field: a ribbon with the title, and under it the clock's "60".
void Banner(Scene& scene, GameObject* hud, BossBattleShow& show) {
    GameObject& root = UiKit::Rect(scene, "BossBanner", hud, {{0.5f, 0}, {0, 360}, {500, 190}});
    UiKit::Widget ribbon = UiKit::Panel(scene, "BossBannerRibbon", &root, {{0.5f, 0}, {0, 0}, {500, 100}, {0.5f, 0}},
                                        SceneArt::Ui(scene, "ribbon"), ScenePalette::Accent(), 6);
    // The ribbon, title and seconds take no touches, so the banner does not block what lies under
    // it while it is on show.
    ribbon.body.raycastTarget = false;
    show.bannerTitle = &UiKit::Label(scene, "BossBannerTitle", &ribbon.root, {{0.5f, 0.5f}, {0, -4}, {400, 80}}, "", 44,
                                     ScenePalette::Text());
    show.bannerTitle->raycastTarget = false;
    show.bannerClock = &ClockIcon(scene, "BossBannerClock", &root, {{0.5f, 1}, {-64, -40}, {64, 64}});
    show.bannerSub =
        &UiKit::Label(scene, "BossBannerTime", &root, {{0.5f, 1}, {24, -40}, {120, 76}}, "", 64, ScenePalette::Gold());
    show.bannerSub->raycastTarget = false;
    // Hidden as a whole: the ribbon, clock and seconds stay active themselves, so switching this
    // root is enough to show them together.
    root.SetActive(false);
    show.banner = &root;
}

// The victory's burst: explosion pictures around the boss's middle, going off in turn.
void Burst(Scene& scene, BossBattleShow& show, TargetContorller* bossTarget) {
    constexpr engine::Vec2 kPieces[] = {{0, 0.1f},      {-0.55f, 0.5f}, {0.5f, 0.6f}, {-0.4f, -0.3f},
                                        {0.55f, -0.2f}, {0, 0.95f},     {0, 0.2f}};
    // Paired with kPieces by position. The loop runs over the length of kPieces, so a piece added
    // there needs a size here, or the read goes past the end.
    constexpr float kPieceSize[] = {1.4f, 0.9f, 1.0f, 0.9f, 0.8f, 0.8f, 2.2f};
    GameObject& burst = scene.CreateObject("BossBurst");
    const engine::SpritePtr boom = SceneArt::World(scene, "explosion");
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        GameObject& piece = scene.CreateObject("", &burst);
        piece.transform().localPosition = {kPieces[i].x, kPieces[i].y, 0};
        auto& r = piece.AddComponent<engine::SpriteRenderer>();
        r.sprite = boom;
        r.sortingOrder = 8;
        r.drawSize = {kPieceSize[i], kPieceSize[i]};
    }
    // The pieces stay active under an inactive parent, so none is drawn until the burst is
    // switched on.
    burst.SetActive(false);
    show.burst = &burst;
    // The burst is not a child of the boss, so the show is given the boss's transform separately.
    // It is null when the scene has no boss target.
    show.bossAt = bossTarget ? &bossTarget->transform() : nullptr;
}

// The defeat panel's stamp, over its top edge: the clock at "00" and "time up".
GameObject& TimeUpStamp(Scene& scene, GameObject* panel) {
    // Hangs from 40 px above the panel's top edge to 56 px below it, which leaves 20 px before the
    // defeat text at 76.
    UiKit::Widget stamp = UiKit::Panel(scene, "FailedPanelStamp", panel, {{0.5f, 0}, {0, -40}, {380, 96}, {0.5f, 0}},
                                       SceneArt::Ui(scene, "ribbon"), ScenePalette::Alarm(), 6);
    stamp.body.raycastTarget = false;
    ClockIcon(scene, "FailedPanelStampClock", &stamp.root, {{0, 0.5f}, {62, -4}, {56, 56}});
    UiKit::LocalLabel(scene, "FailedPanelStampText", &stamp.root, {{0.5f, 0.5f}, {30, -4}, {250, 72}},
                      {"시간 종료!", "タイムアップ!", "TIME UP!"}, 40, ScenePalette::Text())
        .raycastTarget = false;
    // Has its own switch apart from the panel's, so opening the panel does not by itself bring up
    // the stamp.
    stamp.root.SetActive(false);
    return stamp.root;
}

// The fight's beginning, urgency and endings (BossBattleShow), watching the controller.
void BuildShow(GameSceneRefs& refs, GameObject* failedPanel) {
    Scene& scene = *refs.scene;
    BossButtonControll& boss = *refs.boss;
    // An object of its own, since the banner, the burst and the stamp it controls all start
    // inactive.
    GameObject& o = scene.CreateObject("BossBattleShow");
    auto& show = o.AddComponent<BossBattleShow>();
    show.boss = &boss;
    show.clock = boss._timeText;
    show.calm = ScenePalette::Gold();
    show.urgent = ScenePalette::Alarm();
    // Reads _timeText as it stands now, so the label must be set before BindBattle. Without it the
    // clock icon is not made either.
    if (show.clock) {
        show.clock->color = show.calm;
        show.clockIcon = &ClockIcon(scene, "BossTimeIcon", refs.hud, {{0.5f, 0}, {-70, 178}, {48, 48}});
        show.clockIcon->SetActive(false);
    }
    show.bossName = refs.bossBarName;
    Banner(scene, refs.hud, show);
    Burst(scene, show, refs.bossTarget);
    if (failedPanel) show.timeUp = &TimeUpStamp(scene, failedPanel);
    auto& tick = o.AddComponent<engine::AudioSource>();
    tick.clip = SceneArt::Clip(scene, "reload_tap");
    show.tick = &tick;
}

}  // namespace

void GameSceneBoss::BuildController(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    auto& boss = scene.CreateObject("BossButtonControll").AddComponent<BossButtonControll>();
    // Stored at once for BuildResultPanels and BindBattle, which use it without a null test.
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
    // The caution and the menu lie in the same panel and both start hidden, so the popup shows
    // neither until one of them is switched on.
    caution.SetActive(false);
    boss._caution = &caution;

    // The menu starts at 96 and is 780 - 106 = 674 high, so it ends at 770, 10 px above the
    // panel's bottom edge.
    GameObject& menu =
        UiKit::Rect(scene, "BossMenu", panel, {{0.5f, 0}, {0, 96}, {kPanelW - 20, kPanelH - 106}, {0.5f, 0}});
    // The loop below picks a page by i / kPerPage. A 17th boss would ask for page 4 of an array
    // that ends at 3, and this stops the build instead.
    static_assert(kPerPage * kPages == kBosses);
    std::array<GameObject*, kPages> pages{};
    for (int i = 0; i < kPages; ++i)
        pages[i] = &UiKit::Rect(scene, "BossPage" + std::to_string(i + 1), &menu,
                                {{0.5f, 0}, {0, 0}, {kPanelW - 20, kPanelH - 106}, {0.5f, 0}});
    // Pushed in index order, so btnControll[i] is the entry whose index is i.
    for (int i = 0; i < kBosses; ++i) boss.btnControll.push_back(&Entry(scene, pages[size_t(i / kPerPage)], i));
    PageTabs(scene, &menu, pages);
    // All pages cover the same area, so one at a time may be active. The first stays on to match
    // the marked tab.
    for (int i = 1; i < kPages; ++i) pages[size_t(i)]->SetActive(false);
    menu.SetActive(false);
    boss._bossMenu = &menu;

    boss._bossPopupUI = &popup.root;
    refs.bossPopup = &popup.root;
}

void GameSceneBoss::BuildResultPanels(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    BossButtonControll& boss = *refs.boss;
    // Makes a hidden 576 by 1024 container under refs.popups, which must exist by now. The object
    // belongs to the scene, so the returned pointer stays good after the lambda ends.
    auto hidden = [&](const std::string& name) {
        GameObject& o = UiKit::Rect(scene, name, refs.popups, {{0.5f, 0.5f}, {0, 0}, {576, 1024}});
        o.SetActive(false);
        return &o;
    };
    boss._rewordUI = hidden("RewardPanel");
    // FillFailedPanel gives this one its content during BindBattle.
    boss._failedUI = hidden("FailedPanel");
    boss._cardUI = hidden("CardPanel");
}

void GameSceneBoss::BindBattle(GameSceneRefs& refs) {
    BossButtonControll& boss = *refs.boss;
    if (refs.bossButton) {
        // Switched on here, together with getting its action.
        refs.bossButton->gameObject().SetActive(true);
        refs.bossButton->AddListener([&boss] { boss.CheckButton(); });
    }
    for (ChallengeBtnControll* entry : boss.btnControll)
        if (entry) BindEntry(*entry, boss, refs.bossTarget, refs.bossBarName);
    // The argument is evaluated first, so the defeat panel and its text exist before BuildShow
    // adds the stamp, which is therefore drawn over them.
    BuildShow(refs, FillFailedPanel(*refs.scene, boss));
}
