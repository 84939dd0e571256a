/*
 * Builds the splash: a camera with a dark background, a centred 576 x 1024 root and two logos
 * under it. LoadScene sits on the root and is handed both images to fade.
 */
#include "game/scenes/SplashScene.h"

#include "engine/gfx/Camera.h"
#include "game/core/LoadScene.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"

void SplashScene::Build(engine::Scene& scene) {
    auto& cam = scene.CreateObject("SplashCamera").AddComponent<engine::Camera>();
    cam.backgroundColor = engine::Hex(0x10131F);

    engine::GameObject& root = UiKit::Rect(scene, "Splash", nullptr, {{0.5f, 0.5f}, {0, 0}, {576, 1024}});
    // Both logos start transparent: LoadScene fades them in from its first frame.
    engine::UIImage& studio = UiKit::Image(scene, "SplashLogo1", &root, {{0.5f, 0.5f}, {0, -120}, {300, 300}},
                                           SceneArt::Ui(scene, "logo_studio"), engine::Color::White(0));
    // Offsets run downwards, so this logo spans 66 to 234 below the centre, clear of the studio
    // logo, which ends at 30.
    engine::UIImage& game = UiKit::Image(scene, "SplashLogo2", &root, {{0.5f, 0.5f}, {0, 150}, {420, 168}},
                                         SceneArt::Ui(scene, "logo_game"), engine::Color::White(0));
    auto& splash = root.AddComponent<LoadScene>();
    splash.logo1 = &studio;
    splash.logo2 = &game;
}
