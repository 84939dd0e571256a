// Scene 1: the game. Builds, in this order: the eight tables and GameManager, the boss
// controller with its menu, the camera and the sound and ad services, the battlefield
// (backdrop, tanks, targets, box spawner), the screen (top bar, field widgets, bottom
// bar, tutorial hints, the menus and offers, the black cover, the title overlay on top
// of all) and last the object pools.
//
// Scene order is the order in which objects wake, and the order of the screen's
// hierarchy is its drawing and touch order (later lies on top).
#pragma once

struct GameAssets;

namespace engine {
class Scene;
}

class GameScene {
public:
    static constexpr int kIndex = 1;
    static void Build(engine::Scene& scene, const GameAssets& assets);
};
