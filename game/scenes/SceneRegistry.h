// Registers the game's two scenes with the engine: 0 the splash, 1 the game (which
// takes its tables from the assets, copied, so the caller's need not outlive the
// engine). Draws the game's pictures and makes its sounds into the engine's resources
// the first time, so registering again (a second engine in a test) costs nothing more.
#pragma once

#include "engine/core/Engine.h"
#include "game/scenes/GameAssets.h"

class SceneRegistry {
public:
    static void RegisterScenes(engine::Engine& engine, const GameAssets& assets);
};
