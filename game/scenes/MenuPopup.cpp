/*
 * Builds the hidden tree of a pop-up menu and wires the buttons that show and hide it. Build puts
 * the dimmer and panel on a full-screen root through Open, adds ribbon, title and close button to
 * the panel, and hands back references for the caller to fill. Showing or hiding always switches
 * the root, so dimmer and panel go together, and GameManager is told of each change when one is
 * given.
 */
#include "game/scenes/MenuPopup.h"

#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "game/core/GameManager.h"
#include "game/scenes/SceneAnims.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"
#include "game/scenes/UiKit.h"

using engine::GameObject;

MenuPopup::Parts MenuPopup::Build(engine::Scene& scene, const std::string& name, const std::string& closeName,
                                  GameObject* parent, engine::Vec2 size, float offsetY, const Tri& title,
                                  GameManager* gm) {
    GameObject& root = UiKit::Rect(
        scene, name, parent,
        {{0.5f, 0.5f}, {0, 0}, {float(engine::Camera::kScreenWidth), float(engine::Camera::kScreenHeight)}});
    UiKit::Widget panel = Open(scene, name, &root, {{0.5f, 0.5f}, {0, offsetY}, size});
    UiKit::Widget ribbon =
        UiKit::Panel(scene, name + "Ribbon", &panel.root, {{0.5f, 0}, {0, -14}, {320, 64}, {0.5f, 0}},
                     SceneArt::Ui(scene, "ribbon"), ScenePalette::Accent(), 4);
    // The ribbon is decoration: it must not catch touches meant for what lies under it.
    ribbon.body.raycastTarget = false;
    UiKit::LocalLabel(scene, name + "Title", &ribbon.root, {{0.5f, 0.5f}, {0, -2}, {300, 56}}, title, 32,
                      ScenePalette::Text());
    engine::Button& close =
        UiKit::StateButton(scene, closeName, &panel.root, {{1, 0}, {14, -14}, {68, 68}, {1, 0}}, "button_close", 4);
    BindClose(close, root, gm);
    root.SetActive(false);
    return {root, panel.root, close};
}

// A centred panel is moved down, if need be, so that it and the ribbon and close button
// over its top edge stay clear of the coin and diamond counters (which stay in view over
// the dimmer).
UiBox MenuPopup::BelowBalance(UiBox box) {
    // Only boxes anchored and pivoted at mid-height pass, because the sum below holds for no other
    // layout.
    if (box.anchor.y != 0.5f || box.pivot.y != 0.5f) return box;
    const float top = float(engine::Camera::kScreenHeight) / 2 + box.pos.y - box.size.y / 2;
    // y grows downwards here. A top edge that works out at 80 is 16 short of 96, so pos.y grows by
    // 16.
    if (top < kLowestTop) box.pos.y += kLowestTop - top;
    return box;
}

UiKit::Widget MenuPopup::Open(engine::Scene& scene, const std::string& name, GameObject* root, const UiBox& box) {
    engine::UIImage& dim = UiKit::Blocker(scene, name + "Dim", root, ScenePalette::Dim());
    dim.gameObject().AddComponent<engine::Animator>().controller = SceneAnims::DimIn(ScenePalette::Dim().a);
    UiKit::Widget panel = UiKit::Panel(scene, name + "Panel", root, BelowBalance(box), SceneArt::Ui(scene, "panel"),
                                       ScenePalette::PanelBody(), 10);
    panel.root.AddComponent<engine::Animator>().controller = SceneAnims::PanelDrop();
    return panel;
}

void MenuPopup::BindOpen(engine::Button& button, GameObject& popup, GameManager* gm) {
    GameObject* target = &popup;
    // The listener keeps raw pointers, so the popup and gm must outlive the button's clicks.
    button.AddListener([target, gm] {
        if (gm) gm->ShopControll(true);
        target->SetActive(true);
    });
}

void MenuPopup::BindClose(engine::Button& button, GameObject& popup, GameManager* gm) {
    GameObject* target = &popup;
    button.AddListener([target, gm] {
        target->SetActive(false);
        if (gm) gm->ShopControll(false);
    });
}
