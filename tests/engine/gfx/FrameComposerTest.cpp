#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace enginetest;

namespace {

SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->bitmap = std::make_shared<Bitmap>(10, 20);
    return s;
}

// What each item shows: a label's text or a quad's sprite name ("-" for plain colour).
std::vector<std::string> Shown(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& i : list.items)
        out.push_back(i.kind == DrawItem::Kind::Text ? i.text.text : i.quad.sprite ? i.quad.sprite->name : "-");
    return out;
}

// Exactly (not nearly) the rectangle the graphic's own screenRect gives.
void ExpectRect(const ScreenRect& want, const DrawText& t) {
    EXPECT_EQ(want.x, t.topLeft.x);
    EXPECT_EQ(want.y, t.topLeft.y);
    EXPECT_EQ(want.w, t.size.x);
    EXPECT_EQ(want.h, t.size.y);
}
void ExpectRect(const ScreenRect& want, const DrawQuad& q) {
    EXPECT_EQ(want.x + want.w / 2, q.center.x);
    EXPECT_EQ(want.y + want.h / 2, q.center.y);
    EXPECT_EQ(want.w, q.size.x);
    EXPECT_EQ(want.h, q.size.y);
}

Text& Label(GameObject& o, const std::string& text) {
    auto& t = o.AddComponent<Text>();
    t.text = text;
    return t;
}

RectTransform& Box(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchor = anchor;
    rt.anchoredPosition = position;
    rt.size = size;
    return rt;
}

}  // namespace

// Sprites by sorting order, then far before near, then scene order; world-space labels;
// then the screen UI in hierarchy order, each rectangle the one its RectTransform gives.
TEST(FrameComposer, DrawsSpritesThenWorldGraphicsThenScreenUiWithNestedRectangles) {
    const Text* deep = nullptr;
    const UIImage* bar = nullptr;
    World w([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>();
        auto sprite = [&](const char* name, int order, float z) {
            auto& o = s.CreateObject(name);
            o.transform().localPosition = {1, 2, z};
            auto& r = o.AddComponent<SpriteRenderer>();
            r.sprite = Picture(name);
            r.sortingOrder = order;
        };
        sprite("front", 2, 0);
        sprite("near", 1, 0);
        sprite("far", 1, 5);
        sprite("tie", 1, 0);  // same order and depth as "near": scene order decides
        auto& number = s.CreateObject("Number");
        number.transform().localPosition = {0.5f, -1, 0};
        Label(number, "123");

        auto& panel = s.CreateObject("Panel");
        Box(panel, {0.5f, 0.25f}, {10, 20}, {300, 200}).pivot = {0, 1};
        panel.transform().localScale = {2, 1, 1};
        bar = &panel.AddComponent<UIImage>();
        auto& plain = s.CreateObject("Plain", &panel);  // no RectTransform of its own
        auto& inner = s.CreateObject("Inner", &plain);
        Box(inner, {1, 0}, {-5, 7}, {40, 30});
        inner.transform().localPosition = {3, 4, 0};
        deep = &Label(inner, "deep");
        Label(s.CreateObject("Hidden", &panel), "hidden").color.a = 0;
        auto& top = s.CreateObject("Top");
        Box(top, {0, 0}, {0, 0}, {10, 10});
        Label(top, "top");
    });
    DrawList list;
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"far", "near", "tie", "front", "123", "-", "deep", "top"}));
    ExpectRect(bar->screenRect(), list.items[5].quad);
    ExpectRect(deep->screenRect(), list.items[6].text);
    const DrawText& number = list.items[4].text;
    EXPECT_NEAR(number.topLeft.x + number.size.x / 2, 288 + 0.5f * 102.4f, 1e-3);  // 1024 / 10 px a unit
}

// The composer remembers each object's graphics: what changes after a frame must show
// in the next one.
TEST(FrameComposer, FollowsComponentsAddedAndGraphicsSwitchedAfterAFrame) {
    GameObject *world = nullptr, *ui = nullptr;
    Text* label = nullptr;
    World w([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>();
        world = &s.CreateObject("World");
        label = &Label(*world, "w");
        ui = &s.CreateObject("Ui");
        Box(*ui, {0, 0}, {0, 0}, {50, 50});
    });
    DrawList list;
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"w"}));

    Label(*ui, "u");
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"w", "u"}));

    // A RectTransform added later moves the label from the world into the screen UI.
    Box(*world, {1, 1}, {0, 0}, {20, 20});
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"w", "u"}));
    ExpectRect(label->screenRect(), list.items[0].text);
    EXPECT_EQ(list.items[0].text.topLeft.x, 576 - 10);

    label->SetEnabled(false);
    ui->SetActive(false);
    w.engine.BuildDrawList(list);
    EXPECT_TRUE(list.items.empty());
}

// A new scene may put its objects where the old one's were: nothing of the old scene's
// graphics may be shown or touched.
TEST(FrameComposer, ForgetsTheGraphicsOfASceneThatWasReplaced) {
    auto screenObject = [](Scene& s, const char* name) -> GameObject& {
        GameObject& o = s.CreateObject(name);
        Box(o, {0.5f, 0.5f}, {0, 0}, {10, 10});
        return o;
    };
    World w([&](Scene& s) { Label(screenObject(s, "Old"), "old"); });
    w.engine.RegisterScene(1,
                           [&](Scene& s) { screenObject(s, "New").AddComponent<UIImage>().sprite = Picture("new"); });
    DrawList list;
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"old"}));
    w.engine.LoadSceneNow(1);
    w.engine.BuildDrawList(list);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"new"}));
}
