/*
 * Runs the splash as a small state machine that moves one shared alpha and hands over to the
 * scene-loading routine.
 */
#include "game/core/LoadScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/UIImage.h"
#include "game/core/SceneLoadRoutine.h"

void LoadScene::Update() {
    const float dt = engine().time().deltaTime;
    switch (_state) {
        case LoadState::Begin:
            alpha += dt;
            ShowLogos();
            if (alpha > 0.9f) _state = LoadState::Apper;
            break;
        case LoadState::Apper:
            time += dt;
            if (time >= 1) _state = LoadState::Disapper;
            break;
        case LoadState::Disapper:
            // Starts from the alpha the fade-in reached, just above 0.9, so fading out takes about
            // 0.6 seconds.
            alpha -= 1.5f * dt;
            ShowLogos();
            if (alpha <= 0) {
                // Leaving this state at once ensures the routine is started only once.
                _state = LoadState::Complite;
                StartRoutine("LoadTitle", SceneLoadRoutine::Make(engine(), 1));
            }
            break;
        case LoadState::Complite: break;
    }
}

void LoadScene::ShowLogos() {
    for (engine::UIImage* logo : {logo1, logo2})
        if (logo) logo->color = engine::Color::White(alpha);
}
