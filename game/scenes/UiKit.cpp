/*
 * Assembles widgets in layers. Rect creates the object and copies the box into its RectTransform,
 * Image and Label put one component on such an object, Panel nests pictures in a plain rectangle,
 * and the button makers add a Button to a panel. A change in a lower layer therefore reaches the
 * widgets built on it. Nothing is kept here between calls: callers get references to what was
 * created and adjust it from there.
 */
#include "game/scenes/UiKit.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TankCommon.h"
#include "game/core/TextLangCheck.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScenePalette.h"

using engine::GameObject;
using engine::Scene;

GameObject& UiKit::Rect(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box) {
    GameObject& o = scene.CreateObject(name, parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchor = box.anchor;
    rt.anchoredPosition = box.pos;
    rt.size = box.size;
    rt.pivot = box.pivot;
    return o;
}

engine::UIImage& UiKit::Image(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                              engine::SpritePtr sprite, engine::Color color) {
    auto& img = Rect(scene, name, parent, box).AddComponent<engine::UIImage>();
    img.sprite = std::move(sprite);
    img.color = color;
    // Panel and Blocker switch this back on for the pictures that must take touches.
    img.raycastTarget = false;
    return img;
}

engine::Text& UiKit::Label(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                           const std::string& text, int fontSize, engine::Color color, engine::TextAlign align) {
    auto& label = Rect(scene, name, parent, box).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.minFontSize = kSmallestFontSize;
    label.color = color;
    label.align = align;
    label.raycastTarget = false;
    Outline(label, ScenePalette::Ink());
    return label;
}

engine::Text& UiKit::LocalLabel(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                                const Tri& text, int fontSize, engine::Color color, engine::TextAlign align) {
    engine::Text& label =
        Label(scene, name, parent, box, TankCommon::Pick(text.kr, text.jp, text.en), fontSize, color, align);
    auto& lang = label.gameObject().AddComponent<TextLangCheck>();
    lang._string = &label;
    lang.kr = text.kr;
    lang.jp = text.jp;
    lang.etc = text.en;
    return label;
}

UiKit::Widget UiKit::Panel(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                           engine::SpritePtr sprite, engine::Color color, float shadowDrop) {
    GameObject& root = Rect(scene, name, parent, box);
    // Only root carries the caller's anchor, offset and pivot; the pictures are centred in it at
    // the same size, so moving root moves them along.
    const UiBox inside{{0.5f, 0.5f}, {0, 0}, box.size};
    // The shadow is made first so that the body is drawn over it, and while sprite is still whole,
    // since the body moves from it. With a drop of 0 or less there is no shadow, and the body is
    // the first child.
    if (shadowDrop > 0)
        Image(scene, name + "Shadow", &root, {{0.5f, 0.5f}, {0, shadowDrop}, box.size}, sprite, ScenePalette::Shadow());
    engine::UIImage& body = Image(scene, name + "Body", &root, inside, std::move(sprite), color);
    body.raycastTarget = true;
    return {root, body};
}

engine::Button& UiKit::MakeButton(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                                  engine::SpritePtr sprite, engine::Color color, float shadowDrop) {
    Widget w = Panel(scene, name, parent, box, std::move(sprite), color, shadowDrop);
    auto& button = w.root.AddComponent<engine::Button>();
    // The Button sits on root, which has no picture of its own, so it has to be pointed at the
    // body.
    button.targetGraphic = &w.body;
    return button;
}

engine::Button& UiKit::ColourButton(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                                    const std::string& colour, float shadowDrop) {
    // "green" gives the base "button_green", and from it "button_green_pressed" and
    // "button_green_disabled".
    return StateButton(scene, name, parent, box, "button_" + colour, shadowDrop);
}

engine::Button& UiKit::StateButton(Scene& scene, const std::string& name, GameObject* parent, const UiBox& box,
                                   const std::string& base, float shadowDrop) {
    engine::Button& button =
        MakeButton(scene, name, parent, box, SceneArt::Ui(scene, base), engine::Color::White(), shadowDrop);
    button.spriteState.pressedSprite = SceneArt::Ui(scene, base + "_pressed");
    button.spriteState.disabledSprite = SceneArt::Ui(scene, base + "_disabled");
    return button;
}

engine::UIImage& UiKit::Blocker(Scene& scene, const std::string& name, GameObject* parent, engine::Color color) {
    // The size is the screen's, not the parent's, and the box is centred on the parent, so the
    // parent's centre should be the screen's.
    const UiBox full{{0.5f, 0.5f}, {0, 0}, {float(engine::Camera::kScreenWidth), float(engine::Camera::kScreenHeight)}};
    engine::UIImage& img = Image(scene, name, parent, full, nullptr, color);
    img.raycastTarget = true;
    return img;
}

UiBox UiKit::Fit(UiBox box, const engine::SpritePtr& sprite) {
    // Without a sprite, or with one of no size, there are no proportions to follow and the box
    // comes back unchanged; this also keeps the divisions below off zero.
    if (!sprite || sprite->worldWidth() <= 0 || sprite->worldHeight() <= 0) return box;
    const float aspect = sprite->worldWidth() / sprite->worldHeight();
    // Only the side that is too long shrinks. A square sprite in a 200 x 100 box gives 100 x 100;
    // one twice as wide as high in a 100 x 100 box gives 100 x 50.
    if (box.size.x / box.size.y > aspect)
        box.size.x = box.size.y * aspect;
    else
        box.size.y = box.size.x / aspect;
    return box;
}

void UiKit::Outline(engine::Text& text, engine::Color color) {
    text.outline = true;
    text.outlineColor = color;
}
