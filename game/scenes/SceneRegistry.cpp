/*
 * Fills the resources with pictures and sounds, then registers the builders of the splash and game
 * scenes.
 */
#include "game/scenes/SceneRegistry.h"

#include "game/art/ArtFactory.h"
#include "game/art/SoundFactory.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SplashScene.h"

void SceneRegistry::RegisterScenes(engine::Engine& engine, const GameAssets& assets) {
    engine::Resources& resources = engine.resources();
    // One known entry stands for each whole set: if it is present, that build is skipped.
    if (!resources.HasFolder("Tank")) ArtFactory::Build(resources);
    if (!resources.Clip("music_normal")) SoundFactory::Build(resources);
    engine.RegisterScene(SplashScene::kIndex, SplashScene::Build);
    engine.RegisterScene(GameScene::kIndex, [assets](engine::Scene& scene) { GameScene::Build(scene, assets); });
}
