// Builds the screen widgets of the scenes: plain rectangles, images, outlined labels,
// shadowed panels and buttons. Every widget is an object with a RectTransform under
// `parent` (nullptr = the whole screen), placed by a UiBox.
//
// Drawing and click order follow the hierarchy: what is created later is on top. A
// panel therefore holds its shadow and its picture as its first two children.
// Decorative images and labels do not catch touches; panels and buttons do, so a
// pop-up blocks the buttons behind it.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/Tri.h"
#include "game/scenes/UiBox.h"

class UiKit {
public:
    static engine::GameObject& Rect(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                    const UiBox& box);
    static engine::UIImage& Image(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                  const UiBox& box, engine::SpritePtr sprite, engine::Color color);
    // Labels shrink to fit their rectangles down to this size; one whose size the game's
    // texts prescribe (Text::FixFontSize) keeps it instead.
    static constexpr int kSmallestFontSize = 18;
    // A label with the game's dark outline.
    static engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                               const UiBox& box, const std::string& text, int fontSize, engine::Color color,
                               engine::TextAlign align = engine::TextAlign::Center);
    // A label in the player's language: the text is set now and again by TextLangCheck
    // before the first frame.
    static engine::Text& LocalLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                    const UiBox& box, const Tri& text, int fontSize, engine::Color color,
                                    engine::TextAlign align = engine::TextAlign::Center);
    // A panel that blocks touches, with a soft drop shadow: the object `name` is a
    // plain rectangle holding "<name>Shadow" and "<name>Body" (the picture); what the
    // caller adds to root lies on top of both, and switching root switches all.
    struct Widget {
        engine::GameObject& root;
        engine::UIImage& body;
    };
    static Widget Panel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, const UiBox& box,
                        engine::SpritePtr sprite, engine::Color color, float shadowDrop = 8);
    // A panel with a Button on its root; the body is the button's target graphic.
    static engine::Button& MakeButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                      const UiBox& box, engine::SpritePtr sprite, engine::Color color,
                                      float shadowDrop = 6);
    // A button on a picture `base` with its "<base>_pressed" and "<base>_disabled" looks.
    static engine::Button& StateButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                       const UiBox& box, const std::string& base, float shadowDrop = 5);
    // A button on one of the coloured button pictures ("green", "blue", "orange", "red",
    // "purple"), with that colour's pressed and disabled pictures.
    static engine::Button& ColourButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                        const UiBox& box, const std::string& colour, float shadowDrop = 5);
    // A full-screen touch catcher that shows nothing (a tap area or a dimmer).
    static engine::UIImage& Blocker(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                    engine::Color color);

    static void Outline(engine::Text& text, engine::Color color);
    // The box shrunk, about its pivot, to the sprite's proportions.
    static UiBox Fit(UiBox box, const engine::SpritePtr& sprite);
};
