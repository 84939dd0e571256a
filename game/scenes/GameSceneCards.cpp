#include "game/scenes/GameSceneCards.h"

#include <functional>
#include <iterator>
#include <string>

#include "engine/gfx/Camera.h"
#include "engine/store/SettingsStore.h"

#include "engine/anim/Animator.h"
#include "game/boss/BossButtonControll.h"
#include "game/boss/CardBonusSummary.h"
#include "game/boss/CardControl.h"
#include "game/boss/CardListControl.h"
#include "game/boss/RewordControl.h"
#include "game/scenes/GameSceneBoss.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/MenuPopup.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"
#include "game/ui/RewardPanelLayout.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr int kColumns = 4;
constexpr float kRewardPanelH = 900;
constexpr float kOkSpace = 104;  // the OK button's strip at the panel's foot
constexpr float kEntryW = 118, kEntryH = 136, kRowGap = 10;

// A card view on `parent`: frame, picture, name, effect and description, filled by its
// CardControl each time it shows. Starts hidden.
CardControl& CardView(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box) {
    UiKit::Widget frame =
        UiKit::Panel(scene, name, parent, box, SceneArt::Ui(scene, "card_frame"), ScenePalette::Slot(), 6);
    GameObject* root = &frame.root;
    auto& view = root->AddComponent<CardControl>();
    // The frame's picture stretches with the card: its gold inner frame spans 11 % to 89 %
    // of the width and 8 % to 64 % of the height, its dark inner panel 7 % to 93 % and
    // 5 % to 95 %. The picture and the name (two lines at 30 px in Japanese and English,
    // "Lv.2 Blob King memory") stay inside the gold frame; effect and description sit in
    // the dark panel below it with a margin.
    const float w = box.size.x, h = box.size.y;
    const float frameTop = h * 0.08f, frameBottom = h * 0.64f, frameW = w * 0.78f, panelW = w * 0.86f;
    view.cardImg = &UiKit::Image(scene, name + "Picture", root, {{0.5f, 0}, {0, frameTop + 8}, {104, 104}, {0.5f, 0}},
                                 SceneArt::Level(scene, "Target", 0), engine::Color::White());
    view.name = &UiKit::Label(scene, name + "Name", root,
                              {{0.5f, 0}, {0, frameTop + 114}, {frameW - 16, frameBottom - frameTop - 120}, {0.5f, 0}},
                              "", 28, ScenePalette::Gold());
    view.effect =
        &UiKit::Label(scene, name + "Effect", root, {{0.5f, 0}, {0, frameBottom + 6}, {panelW - 20, 36}, {0.5f, 0}}, "",
                      24, ScenePalette::Text());
    view.info =
        &UiKit::Label(scene, name + "Info", root,
                      {{0.5f, 0}, {0, frameBottom + 44}, {panelW - 20, h * 0.95f - frameBottom - 50}, {0.5f, 0}}, "",
                      18, ScenePalette::TextSoft());
    root->SetActive(false);
    return view;
}

engine::Button& CaptionButton(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                              const std::string& colour, const Tri& caption, int size) {
    engine::Button& b = UiKit::ColourButton(scene, name, parent, box, colour, 4);
    UiKit::LocalLabel(scene, name + "Text", &b.gameObject(), {{0.5f, 0.5f}, {0, -2}, {box.size.x - 16, box.size.y - 8}},
                      caption, size, ScenePalette::Text());
    return b;
}

constexpr float kRewardButtonW = 440;  // all four draw buttons alike
constexpr float kResultTop = 110;      // under the hint line: the card, the consolation, the card waiting

// A draw for `dia` diamonds: icon and price on a button, its icon handed back. Its
// caption says what it does at the moment (RewardPanelLayout writes it): a draw before
// any draw was made on the panel, a draw again after one.
engine::Button& DiaButton(Scene& scene, const std::string& name, GameObject* parent, float y, int dia,
                          engine::UIImage*& icon, RewardPanelLayout::Caption& caption) {
    engine::Button& b =
        UiKit::ColourButton(scene, name, parent, {{0.5f, 0}, {0, y}, {kRewardButtonW, 72}, {0.5f, 0}}, "purple", 4);
    icon = &UiKit::Image(scene, name + "Icon", &b.gameObject(), {{0, 0.5f}, {40, -2}, {44, 44}},
                         SceneArt::Ui(scene, "icon_dia"), engine::Color::White());
    const std::string n = std::to_string(dia);
    caption.label = &UiKit::Label(scene, name + "Text", &b.gameObject(), {{0.5f, 0.5f}, {24, -2}, {300, 60}}, "", 26,
                                  ScenePalette::Text());
    caption.first = {n + "으로 카드 뽑기", n + "でカードを引く", "Draw for " + n};
    caption.again = {n + " 다시 뽑기", n + " もう一度引く", n + " Draw again"};
    return b;
}

void BuildRewardButtons(Scene& scene, RewordControl& reward, RewardPanelLayout& layout, GameObject* panel) {
    RewordControl* r = &reward;
    engine::Button& draw =
        CaptionButton(scene, "RewardDrawButton", panel, {{0.5f, 0}, {0, 400}, {kRewardButtonW, 72}, {0.5f, 0}}, "green",
                      {"카드 뽑기", "カードを引く", "Draw the card"}, 28);
    reward.btnObj1 = &draw.gameObject();
    draw.AddListener([r] {
        r->btnObj1->SetActive(false);
        r->CheckReword();
    });
    const struct {
        const char* name;
        float y;
        int64_t dia;
        GameObject* RewordControl::*object;
        engine::UIImage* RewordControl::*icon;
    } retries[] = {
        {"RewardDia100Button", 482, RewordControl::kDiaButton1, &RewordControl::btnObj2, &RewordControl::dia1},
        {"RewardDia200Button", 564, RewordControl::kDiaButton2, &RewordControl::btnObj3, &RewordControl::dia2}};
    for (size_t i = 0; i < std::size(retries); ++i) {
        const auto& retry = retries[i];
        engine::Button& b =
            DiaButton(scene, retry.name, panel, retry.y, int(retry.dia), reward.*retry.icon, layout.diaCaptions[i]);
        reward.*retry.object = &b.gameObject();
        GameObject* self = &b.gameObject();
        const int32_t dia = int32_t(retry.dia);
        b.AddListener([r, self, dia] {
            engine::SettingsStore::Transaction save(r->engine().store());  // the price and the card land together
            self->SetActive(false);
            r->UseDia(dia);
            r->CheckDiaCard();
            r->CheckReword();
        });
    }
    // As wide as the others; a little taller for its two-line caption.
    engine::Button& ad = UiKit::ColourButton(scene, "RewardAdButton", panel,
                                             {{0.5f, 0}, {0, 646}, {kRewardButtonW, 84}, {0.5f, 0}}, "blue", 4);
    UiKit::Image(scene, "RewardAdIcon", &ad.gameObject(), {{0, 0.5f}, {40, -2}, {48, 48}},
                 SceneArt::Ui(scene, "icon_video"), engine::Color::White());
    reward.adsText = &UiKit::Label(scene, "RewardAdText", &ad.gameObject(), {{0.5f, 0.5f}, {24, -2}, {350, 76}}, "", 20,
                                   ScenePalette::Text());
    reward.adsButton = &ad;
    reward.btnAds = &ad.gameObject();
    ad.AddListener([r] {
        r->btnAds->SetActive(false);
        r->ShowAds();
    });
}

// The consolation of a lost draw: 100 diamonds, taken once.
GameObject& BuildConsolation(Scene& scene, RewordControl& reward, GameObject* panel) {
    // Where the won card shows: below the hint line, which it would otherwise cover, and
    // above the first draw button.
    UiKit::Widget box =
        UiKit::Panel(scene, "RewardDiaPanel", panel, {{0.5f, 0}, {0, kResultTop}, {320, 284}, {0.5f, 0}},
                     SceneArt::Ui(scene, "card_frame"), ScenePalette::Slot(), 6);
    GameObject* root = &box.root;
    UiKit::Image(scene, "RewardDiaPanelIcon", root, {{0.5f, 0}, {0, 20}, {96, 96}, {0.5f, 0}},
                 SceneArt::Ui(scene, "icon_dia"), engine::Color::White());
    UiKit::LocalLabel(scene, "RewardDiaPanelText", root, {{0.5f, 0}, {0, 124}, {300, 70}, {0.5f, 0}},
                      {"카드 획득 실패!\n다이아 100개를 드립니다.", "カード獲得失敗!\nダイヤ100個を贈ります。",
                       "No card this time!\nTake 100 diamonds."},
                      22, ScenePalette::Text());
    engine::Button& take =
        CaptionButton(scene, "RewardDiaTakeButton", root, {{0.5f, 1}, {0, -20}, {220, 64}, {0.5f, 1}}, "orange",
                      {"받기", "受け取る", "Take"}, 26);
    RewordControl* r = &reward;
    take.AddListener([r, root] {
        r->AddDia();
        root->SetActive(false);
    });
    root->SetActive(false);
    return *root;
}

// "Leave without drawing?" over the reward panel: Leave gives the draw up and leaves,
// Back returns to the panel. A panel of its own beside the reward panel, over it.
GameObject& LeaveQuestion(Scene& scene, GameObject* rewardRoot, const std::function<void()>& leave) {
    GameObject& root = UiKit::Rect(
        scene, "RewardLeaveConfirm", rewardRoot->parent(),
        {{0.5f, 0.5f}, {0, 0}, {float(engine::Camera::kScreenWidth), float(engine::Camera::kScreenHeight)}});
    UiKit::Widget box = MenuPopup::Open(scene, "RewardLeave", &root, {{0.5f, 0.5f}, {0, 0}, {440, 300}});
    GameObject* panel = &box.root;
    UiKit::LocalLabel(scene, "RewardLeaveText", panel, {{0.5f, 0}, {0, 40}, {400, 110}, {0.5f, 0}},
                      {"뽑지 않고 나갈까요?", "引かずに終了しますか?", "Leave without drawing?"}, 30,
                      ScenePalette::Text());
    engine::Button& yes =
        CaptionButton(scene, "RewardLeaveButton", panel, {{0.5f, 1}, {-100, -30}, {180, 64}, {0.5f, 1}}, "orange",
                      {"나가기", "終了する", "Leave"}, 26);
    engine::Button& no = CaptionButton(scene, "RewardStayButton", panel, {{0.5f, 1}, {100, -30}, {180, 64}, {0.5f, 1}},
                                       "green", {"돌아가기", "戻る", "Back"}, 26);
    GameObject* self = &root;
    yes.AddListener([self, leave] {
        self->SetActive(false);
        leave();
    });
    no.AddListener([self] { self->SetActive(false); });
    root.SetActive(false);
    return root;
}

}  // namespace

void GameSceneCards::BuildCardList(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    // Opened over the boss menu, which keeps the pop-up flag, so neither end touches it.
    MenuPopup::Parts popup = MenuPopup::Build(scene, "CardListPopup", "CardListCloseButton", refs.popups, {540, 780},
                                              -40, {"보스 카드", "ボスカード", "Boss Cards"}, nullptr);
    auto& list = popup.root.AddComponent<CardListControl>();
    BossButtonControll* boss = refs.boss;
    for (int i = 0; i < GameSceneBoss::kBosses; ++i) {
        const std::string k = std::to_string(i);
        const float x = (i % kColumns - (kColumns - 1) / 2.f) * (kEntryW + 10);
        const float y = 90 + (i / kColumns) * (kEntryH + kRowGap);
        engine::Button& b = UiKit::MakeButton(scene, "CardEntry" + k + "Button", &popup.panel,
                                              {{0.5f, 0}, {x, y}, {kEntryW, kEntryH}, {0.5f, 0}},
                                              SceneArt::Ui(scene, "card_frame"), ScenePalette::Slot(), 4);
        // A card not held shows as its boss's dark silhouette with the boss's number and a
        // lock; the picture (transparent until the card is held) covers it once it is.
        const UiBox picture{{0.5f, 0}, {0, 10}, {84, 84}, {0.5f, 0}};
        UiKit::Image(scene, "CardEntry" + k + "Silhouette", &b.gameObject(), picture,
                     SceneArt::Level(scene, "Target", size_t(i)), ScenePalette::MenuUnActiveIcon());
        UiKit::Label(scene, "CardEntry" + k + "Number", &b.gameObject(), {{0, 0}, {8, 4}, {44, 24}, {0, 0}},
                     "#" + std::to_string(i + 1), 18, ScenePalette::TextSoft(), engine::TextAlign::Left);
        list.img.push_back(&UiKit::Image(scene, "CardEntry" + k + "Picture", &b.gameObject(), picture,
                                         SceneArt::Level(scene, "Target", size_t(i)), engine::Color::White(0)));
        list.locked.push_back(&UiKit::Image(scene, "CardEntry" + k + "Lock", &b.gameObject(),
                                            {{0.5f, 0}, {0, 34}, {36, 36}, {0.5f, 0}}, SceneArt::Ui(scene, "icon_lock"),
                                            engine::Color::White(0.7f))
                                   .gameObject());
        list.lv.push_back(&UiKit::Label(scene, "CardEntry" + k + "Level", &b.gameObject(),
                                        {{0.5f, 1}, {0, -10}, {kEntryW - 8, 30}, {0.5f, 1}}, "", 20,
                                        ScenePalette::Gold()));
        b.SetInteractable(false);
        list.card.push_back(&b);
        if (boss) b.AddListener([boss, i] { boss->OpenCard(i); });
    }
    // What the held cards add up to, under the grid.
    constexpr float kGridBottom = 90 + 4 * (kEntryH + kRowGap);
    engine::Text& held = UiKit::Label(scene, "CardListBonusText", &popup.panel,
                                      {{0.5f, 0}, {0, kGridBottom}, {500, 780 - kGridBottom - 16}, {0.5f, 0}}, "", 20,
                                      ScenePalette::TextSoft());
    popup.root.AddComponent<CardBonusSummary>().text = &held;
    if (!boss || !refs.bossPopup) return;
    GameObject* bossPanel = refs.bossPopup->FindChild("BossPopupPanel");
    // At the panel's top left, clear of the title ribbon's left tail.
    engine::Button& open =
        CaptionButton(scene, "BossCardsButton", bossPanel ? bossPanel : refs.bossPopup,
                      {{0, 0}, {12, -10}, {94, 54}, {0, 0}}, "purple", {"카드", "カード", "Cards"}, 22);
    MenuPopup::BindOpen(open, popup.root, nullptr);
}

void GameSceneCards::BuildRewardAndCard(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    BossButtonControll* boss = refs.boss;
    if (!boss || !boss->_rewordUI || !boss->_cardUI) return;

    // The reward panel.
    GameObject* rewardRoot = boss->_rewordUI;
    UiKit::Widget box =
        MenuPopup::Open(scene, "RewardPanel", rewardRoot, {{0.5f, 0.5f}, {0, -10}, {500, kRewardPanelH}});
    GameObject* panel = &box.root;
    UiKit::LocalLabel(scene, "RewardTitle", panel, {{0.5f, 0}, {0, 14}, {460, 44}, {0.5f, 0}},
                      {"보스 격파!", "ボス撃破!", "Boss defeated!"}, 34, ScenePalette::Gold());
    // One line under the title, so the card won shows below it.
    UiKit::LocalLabel(
        scene, "RewardHint", panel, {{0.5f, 0}, {0, 62}, {460, 40}, {0.5f, 0}},
        {"보스의 메모리 카드를 뽑아 보세요!", "ボスのメモリーカードを引こう!", "Draw the boss's memory card!"}, 26,
        ScenePalette::TextSoft());
    auto& reward = rewardRoot->AddComponent<RewordControl>();
    auto& layout = rewardRoot->AddComponent<RewardPanelLayout>();
    layout.reward = &reward;
    layout.topY = kResultTop;
    layout.middleTop = kResultTop;
    layout.middleBottom = kRewardPanelH - kOkSpace;
    layout.waitingCard =
        &UiKit::Image(scene, "RewardCardWaiting", panel, {{0.5f, 0}, {0, kResultTop}, {196, 274}, {0.5f, 0}},
                      SceneArt::Ui(scene, "card_back"), engine::Color::White())
             .gameObject();
    reward._cardUI =
        &CardView(scene, "RewardCard", panel, {{0.5f, 0}, {0, kResultTop}, {340, 372}, {0.5f, 0}}).gameObject();
    engine::UIImage& back = UiKit::Image(scene, "RewardCardBack", reward._cardUI, {{0.5f, 0.5f}, {0, 0}, {340, 372}},
                                         SceneArt::Ui(scene, "card_back"), engine::Color::White());
    back.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::CardTurn();
    reward._diaUI = &BuildConsolation(scene, reward, panel);
    BuildRewardButtons(scene, reward, layout, panel);
    engine::Button& done = CaptionButton(scene, "RewardCloseButton", panel, {{0.5f, 1}, {0, -20}, {240, 64}, {0.5f, 1}},
                                         "orange", {"확인", "OK", "OK"}, 28);
    RewordControl* r = &reward;
    auto leave = [r, boss] {
        r->_cardUI->SetActive(false);
        r->_diaUI->SetActive(false);
        boss->EndBossBattle();
    };
    // OK with the free draw still unused asks first: leaving gives the draw up.
    GameObject* ask = &LeaveQuestion(scene, rewardRoot, leave);
    done.AddListener([r, ask, leave] {
        const bool freeDrawLeft = r->btnObj1->activeSelf() && !r->_cardUI->activeSelf() && !r->_diaUI->activeSelf();
        if (freeDrawLeft)
            ask->SetActive(true);
        else
            leave();
    });

    // The card view of the card list, over the list.
    GameObject* cardRoot = boss->_cardUI;
    UiKit::Blocker(scene, "CardPanelDim", cardRoot, ScenePalette::Dim());
    CardControl& view = CardView(scene, "CardPanelView", cardRoot, {{0.5f, 0.5f}, {0, -40}, {360, 372}});
    view.gameObject().SetActive(true);  // shown with the panel, which wakes the view
    engine::Button& close = CaptionButton(scene, "CardPanelCloseButton", cardRoot, {{0.5f, 0.5f}, {0, 190}, {220, 64}},
                                          "orange", {"닫기", "閉じる", "Close"}, 26);
    close.AddListener([cardRoot] { cardRoot->SetActive(false); });
}
