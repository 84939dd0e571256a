/*
 * Builds what the player sees around a rewarded video: a loading cover, a notice that no video is
 * ready, and a full-screen player with a question before closing. Build makes the cover first,
 * because its address then goes to both ad services, which are found by object name and so must
 * already be in the scene. The player needs neither of them here: its widgets are wired into the
 * fields of one VideoOverlay, and its buttons call back into that same component. The cover, the
 * notice, the player's panel and the question all start hidden.
 */
#include "game/scenes/GameSceneVideo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/LoadingCover.h"
#include "game/ads/RewardAdManager.h"
#include "game/ads/VideoOverlay.h"
#include "game/combat/ObjDestroyer.h"
#include "game/scenes/GameSceneRefs.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Vec2 kScreen{576, 1024};
constexpr float kNoVideoNoticeSeconds = 2.5f;

// The first object with the name settles the result, even if it lacks the component; a later
// object of the same name is not tried. Only a missing name is logged, so callers have to test the
// pointer in either case.
template <class T>
T* ComponentOf(Scene& scene, const std::string& name) {
    for (const auto& object : scene.objects())
        if (object->name() == name) return object->GetComponent<T>();
    engine::Log::Error("Video overlay: the scene has no object \"" + name + "\"");
    return nullptr;
}

// What a video request shows when neither service has a video: a notice that lets
// touches through and goes after a few seconds.
GameObject& BuildNoVideoNotice(Scene& scene) {
    // It has no parent, so it is not a child of the loading cover and hiding the cover does not
    // hide the notice with it.
    UiKit::Widget notice = UiKit::Panel(scene, "NoVideoNotice", nullptr, {{0.5f, 0.5f}, {0, -160}, {500, 80}},
                                        SceneArt::Ui(scene, "panel"), ScenePalette::PanelHeader(), 4);
    notice.body.raycastTarget = false;
    UiKit::LocalLabel(scene, "NoVideoNoticeText", &notice.root, {{0.5f, 0.5f}, {0, 0}, {480, 60}},
                      {AdsHelper::kNoVideoKr, AdsHelper::kNoVideoJp, AdsHelper::kNoVideoEn}, 24, ScenePalette::Gold());
    auto& life = notice.root.AddComponent<ObjDestroyer>();
    life._time = kNoVideoNoticeSeconds;
    notice.root.SetActive(false);
    return notice.root;
}

GameObject& BuildLoading(Scene& scene) {
    engine::UIImage& dim = UiKit::Blocker(scene, "AdLoading", nullptr, ScenePalette::Dim());
    UiKit::LocalLabel(scene, "AdLoadingText", &dim.gameObject(), {{0.5f, 0.5f}, {0, 0}, {400, 60}},
                      {"로딩 중...", "読み込み中...", "Loading..."}, 32, ScenePalette::Text());
    // The cover gets the notice's address here, and nothing else in this build keeps it.
    dim.gameObject().AddComponent<LoadingCover>().noVideoNotice = &BuildNoVideoNotice(scene);
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// A button of the close question, with its caption.
engine::Button& QuestionButton(Scene& scene, const std::string& name, GameObject* parent, float x,
                               const std::string& colour, const Tri& caption) {
    engine::Button& b =
        UiKit::ColourButton(scene, name, parent, {{0.5f, 1}, {x, -28}, {200, 68}, {0.5f, 1}}, colour, 4);
    UiKit::LocalLabel(scene, name + "Text", &b.gameObject(), {{0.5f, 0.5f}, {0, -2}, {184, 60}}, caption, 24,
                      ScenePalette::Text());
    return b;
}

// Over the ad card: closing now loses the reward. The video stands still while it asks.
GameObject& BuildCloseQuestion(Scene& scene, GameObject* holder, VideoOverlay& overlay) {
    engine::UIImage& dim = UiKit::Blocker(scene, "VideoCloseQuestion", holder, ScenePalette::Dim());
    GameObject* root = &dim.gameObject();
    UiKit::Widget box = UiKit::Panel(scene, "VideoCloseQuestionPanel", root, {{0.5f, 0.5f}, {0, 0}, {480, 300}},
                                     SceneArt::Ui(scene, "panel"), ScenePalette::PanelBody(), 10);
    // The text box ends 170 px down the 300 px panel (30 + 140) and the buttons start at 204 (300
    // - 28 - 68), so a longer text has 34 px to spare before it meets them.
    UiKit::LocalLabel(
        scene, "VideoCloseQuestionText", &box.root, {{0.5f, 0}, {0, 30}, {440, 140}, {0.5f, 0}},
        {"지금 닫으면 보상을 받을 수 없어요.\n광고를 닫을까요?", "今閉じると報酬はもらえません。\n広告を閉じますか?",
         "Close now and the reward is lost.\nClose the ad?"},
        26, ScenePalette::Text());
    // The lambdas may outlive this call: capturing the reference parameter refers to the component
    // itself, which sits on the holder above these buttons. At x = -110 and 110 with a width of
    // 200, the two buttons leave 20 px between them.
    QuestionButton(scene, "VideoCloseConfirmButton", &box.root, -110, "red", {"닫기", "閉じる", "Close"})
        .AddListener([&overlay] { overlay.ConfirmClose(); });
    QuestionButton(scene, "VideoKeepButton", &box.root, 110, "green", {"계속 보기", "視聴を続ける", "Keep watching"})
        .AddListener([&overlay] { overlay.KeepWatching(); });
    // The question needs its own switch, since it hangs on the holder and hiding the ad panel does
    // not reach it.
    root->SetActive(false);
    return *root;
}

void BuildOverlay(Scene& scene) {
    // The component sits on this holder and not on the panel below, because the panel is switched
    // off at the end of the build and would take a component of its own down with it. The holder
    // itself stays active.
    GameObject& holder = UiKit::Rect(scene, "VideoPlayer", nullptr, {{0.5f, 0.5f}, {0, 0}, kScreen});
    auto& overlay = holder.AddComponent<VideoOverlay>();
    engine::UIImage& back = UiKit::Blocker(scene, "VideoOverlay", &holder, engine::Color::Black());
    GameObject* panel = &back.gameObject();
    // An ad break of its own, neutral: a plain backdrop and a sponsor's card with a video
    // picture. No service is named here (the log names it); the strip says when the
    // reward comes, the ring shows the seconds left and the bar drains.
    UiKit::Image(scene, "VideoBackdrop", panel, {{0.5f, 0.5f}, {0, 0}, kScreen}, nullptr, ScenePalette::Bar());
    UiKit::Widget card = UiKit::Panel(scene, "VideoCard", panel, {{0.5f, 0.5f}, {0, -20}, {440, 460}},
                                      SceneArt::Ui(scene, "panel"), ScenePalette::Slot(), 10);
    card.body.raycastTarget = false;
    UiKit::Image(scene, "VideoIcon", &card.root, {{0.5f, 0}, {0, 60}, {200, 200}, {0.5f, 0}},
                 SceneArt::Ui(scene, "icon_video"), engine::Color::White());
    UiKit::LocalLabel(scene, "VideoSlogan", &card.root, {{0.5f, 1}, {0, -60}, {400, 110}, {0.5f, 1}},
                      {"스폰서 광고", "スポンサー広告", "Sponsored video"}, 36, ScenePalette::Text());
    UiKit::Widget strip = UiKit::Panel(scene, "VideoStrip", panel, {{0, 0}, {20, 40}, {330, 60}, {0, 0}},
                                       SceneArt::Ui(scene, "pill"), ScenePalette::Pill(), 3);
    strip.body.raycastTarget = false;
    UiKit::Widget badge = UiKit::Panel(scene, "VideoAdBadge", &strip.root, {{0, 0.5f}, {8, 0}, {64, 40}, {0, 0.5f}},
                                       SceneArt::Ui(scene, "pill"), ScenePalette::Gold(), 0);
    badge.body.raycastTarget = false;
    UiKit::LocalLabel(scene, "VideoAdBadgeText", &badge.root, {{0.5f, 0.5f}, {0, -1}, {60, 36}}, {"광고", "広告", "AD"},
                      22, ScenePalette::Ink());
    // The text starts at 82, 10 px after the badge's right edge (8 + 64), and ends at 322 inside
    // the 330 px strip. It is empty until the overlay writes it.
    overlay.caption = &UiKit::Label(scene, "VideoCaption", &strip.root, {{0, 0.5f}, {82, 0}, {240, 50}, {0, 0.5f}}, "",
                                    22, ScenePalette::Text(), engine::TextAlign::Left);
    UiKit::Image(scene, "VideoCountdownRing", panel, {{1, 0}, {-112, 30}, {80, 80}, {1, 0}},
                 SceneArt::Ui(scene, "ring_glow"), ScenePalette::Gold());
    // The same box as the ring, so the number stays in its middle; move both together.
    overlay.countdown = &UiKit::Label(scene, "VideoCountdownText", panel, {{1, 0}, {-112, 30}, {80, 80}, {1, 0}}, "",
                                      36, ScenePalette::Gold());
    UiKit::Image(scene, "VideoProgressBack", panel, {{0.5f, 1}, {0, -40}, {500, 26}, {0.5f, 1}},
                 SceneArt::Ui(scene, "gauge_back"), ScenePalette::Pill());
    // The same box as the back, so a full bar covers it exactly. The overlay gets the fill alone,
    // and the back stays as it is.
    overlay.progress = &UiKit::Image(scene, "VideoProgress", panel, {{0.5f, 1}, {0, -40}, {500, 26}, {0.5f, 1}},
                                     SceneArt::Ui(scene, "gauge_fill"), ScenePalette::Gold());
    // The button covers 20 to 100 px from the right edge and the ring starts at 112, which leaves
    // 12 px between them.
    engine::Button& close =
        UiKit::ColourButton(scene, "VideoCloseButton", panel, {{1, 0}, {-20, 30}, {80, 80}, {1, 0}}, "red");
    UiKit::Label(scene, "VideoCloseButtonText", &close.gameObject(), {{0.5f, 0.5f}, {0, -2}, {70, 70}}, "X", 36,
                 ScenePalette::Text());
    close.AddListener([&overlay] { overlay.CloseVideo(); });
    // Beside the ad card, over it (a panel of its own): hidden with it by the overlay.
    overlay.closeQuestion = &BuildCloseQuestion(scene, &holder, overlay);
    overlay.panel = panel;
    // Hidden last, once all its children exist; this one switch puts away the card, strip, ring,
    // bar and close button.
    panel->SetActive(false);
}

}  // namespace

void GameSceneVideo::Build(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& loading = BuildLoading(scene);
    // Both services share the one cover. If either is absent, the lookup logs it, that service
    // gets no cover and the build goes on.
    if (auto* second = ComponentOf<AdsHelper>(scene, "AdsHelper")) {
        second->_loading = &loading;
        second->_AdsButton4 = nullptr;  // the shop has one button per service
    }
    if (auto* first = ComponentOf<RewardAdManager>(scene, "RewardAdManager")) first->loading = &loading;
    BuildOverlay(scene);
}
