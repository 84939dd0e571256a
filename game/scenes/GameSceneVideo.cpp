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

template <class T>
T* ComponentOf(Scene& scene, const std::string& name) {
    for (const auto& object : scene.objects())
        if (object->name == name) return object->GetComponent<T>();
    engine::Log::Error("Video overlay: the scene has no object \"" + name + "\"");
    return nullptr;
}

// What a video request shows when neither service has a video: a notice that lets
// touches through and goes after a few seconds.
GameObject& BuildNoVideoNotice(Scene& scene) {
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
    dim.gameObject().AddComponent<LoadingCover>().noVideoNotice = &BuildNoVideoNotice(scene);
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

void BuildOverlay(Scene& scene) {
    GameObject& holder = UiKit::Rect(scene, "VideoPlayer", nullptr, {{0.5f, 0.5f}, {0, 0}, kScreen});
    auto& overlay = holder.AddComponent<VideoOverlay>();
    engine::UIImage& back = UiKit::Blocker(scene, "VideoOverlay", &holder, engine::Color::Black());
    GameObject* panel = &back.gameObject();
    UiKit::Image(scene, "VideoIcon", panel, {{0.5f, 0.5f}, {0, -60}, {120, 120}}, SceneArt::Ui(scene, "icon_video"),
                 engine::Color::White());
    overlay.caption = &UiKit::Label(scene, "VideoCaption", panel, {{0.5f, 0.5f}, {0, 40}, {520, 50}}, "", 26,
                                    ScenePalette::TextSoft());
    overlay.countdown = &UiKit::Label(scene, "VideoCountdownText", panel, {{1, 0}, {-120, 40}, {60, 60}}, "", 36,
                                      ScenePalette::Gold());
    engine::Button& close =
        UiKit::ColourButton(scene, "VideoCloseButton", panel, {{1, 0}, {-20, 30}, {80, 80}, {1, 0}}, "red");
    UiKit::Label(scene, "VideoCloseButtonText", &close.gameObject(), {{0.5f, 0.5f}, {0, -2}, {70, 70}}, "X", 36,
                 ScenePalette::Text());
    close.AddListener([&overlay] { overlay.CloseVideo(); });
    overlay.panel = panel;
    panel->SetActive(false);
}

}  // namespace

void GameSceneVideo::Build(GameSceneRefs& refs) {
    Scene& scene = *refs.scene;
    GameObject& loading = BuildLoading(scene);
    if (auto* second = ComponentOf<AdsHelper>(scene, "AdsHelper")) {
        second->_loading = &loading;
        second->_AdsButton4 = nullptr;  // the shop has one button per service
    }
    if (auto* first = ComponentOf<RewardAdManager>(scene, "RewardAdManager")) first->loading = &loading;
    BuildOverlay(scene);
}
