// The frame every menu of the game scene shares: a full-screen dimmer that blocks the
// field, a shadowed panel with a title ribbon, and a close button at its top right. The
// coin and diamond counters stay over the dimmer (GameSceneHud's balance layer), and no
// panel reaches up to them.
// Opening a menu tells GameManager that a pop-up covers the field (the tank then
// ignores touches) and refreshes the indicators; closing it clears that again.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/scenes/Tri.h"
#include "game/scenes/UiKit.h"

class GameManager;

class MenuPopup {
public:
    struct Parts {
        engine::GameObject& root;   // `name`, hidden; switch this
        engine::GameObject& panel;  // where the menu's content goes
        engine::Button& close;
    };
    // The popup starts hidden. Its close button is "<closeName>".
    static Parts Build(engine::Scene& scene, const std::string& name, const std::string& closeName,
                       engine::GameObject* parent, engine::Vec2 size, float offsetY, const Tri& title, GameManager* gm);
    // The dimmer "<name>Dim" and the panel "<name>Panel" (picture and shadow) on `root`,
    // both moving in each time root shows: the look every panel of the game opens with.
    // A panel that would reach higher is moved down until its top edge is here: its ribbon
    // and close button (14 pixels over that edge) then clear the coin and diamond counters.
    static constexpr float kLowestTop = 96;
    static UiKit::Widget Open(engine::Scene& scene, const std::string& name, engine::GameObject* root,
                              const UiBox& box);
    static UiBox BelowBalance(UiBox box);
    static void BindOpen(engine::Button& button, engine::GameObject& popup, GameManager* gm);
    static void BindClose(engine::Button& button, engine::GameObject& popup, GameManager* gm);
};
