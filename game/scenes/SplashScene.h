// Scene 0: the splash. Two logos centred on a dark screen fade in, hold and fade out
// (LoadScene), then the game scene is loaded.
#pragma once

namespace engine {
class Scene;
}

class SplashScene {
public:
    static constexpr int kIndex = 0;
    static void Build(engine::Scene& scene);
};
