/*
 * Checks the lookups that turn a point into something else: screen to world and back, a world
 * point to the colliders under it, and a touch to the button that answers it. The touch tests feed
 * one touch phase per frame and read click counters afterwards. Their graphics are given no
 * position and so lie over each other at the screen centre, (288, 512), where hierarchy order
 * alone decides which is on top. The last test checks the seeded random source.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace enginetest;

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = nullptr;
    World w([&](Scene& s) {
        auto& o = s.CreateObject("Cam");
        o.transform().localPosition = {0, 0, -10};
        cam = &o.AddComponent<Camera>();
    });
    cam->orthographicSize = 5;
    const Vec3 center = cam->ScreenToWorldPoint({288, 512, 0});
    EXPECT_FLOAT_EQ(center.x, 0);
    EXPECT_FLOAT_EQ(center.y, 0);
    const Vec3 top = cam->ScreenToWorldPoint({288, 0, 0});
    EXPECT_FLOAT_EQ(top.y, 5);  // the top of the screen is orthographicSize above the centre
    // Screen y grows downwards and world y upwards. Row 900 is 388 pixels below the centre, and
    // 512 pixels are 5 units, so its world y is about -3.79.
    const Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({100, 900, 0}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 900, 1e-3);
}

TEST(Physics2D, PointQueryReturnsEveryEnabledColliderOfActiveObjects) {
    BoxCollider2D *a = nullptr, *b = nullptr, *c = nullptr;
    World w([&](Scene& s) {
        auto& p = s.CreateObject("Parent");
        p.transform().localScale = {2, 2, 1};
        auto& oa = s.CreateObject("A", &p);
        a = &oa.AddComponent<BoxCollider2D>();  // 2 x 2 after the parent's scale
        b = &s.CreateObject("B").AddComponent<BoxCollider2D>();
        c = &s.CreateObject("C").AddComponent<BoxCollider2D>();
        s.objects().back()->SetActive(false);
    });
    // A reaches 1 unit from the centre and B only 0.5, so 0.9 hits A alone. C covers the centre
    // too, but its object is off.
    auto hits = Physics2D::OverlapPointAll(w.engine, {0.9f, 0});
    EXPECT_EQ(hits, (std::vector<BoxCollider2D*>{a}));
    hits = Physics2D::OverlapPointAll(w.engine, {0.2f, 0.2f});
    EXPECT_EQ(hits, (std::vector<BoxCollider2D*>{a, b}));
    b->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPointAll(w.engine, {0.2f, 0.2f}).size(), 1u);
    BoxCollider2D* late = &w.engine.FindIncludingInactive("Parent")->AddComponent<BoxCollider2D>();
    // The collider added last comes first: results follow the hierarchy, where Parent stands
    // before A, not the order of creation.
    EXPECT_EQ(Physics2D::OverlapPointAll(w.engine, {0.2f, 0.2f}), (std::vector<BoxCollider2D*>{late, a}));
    (void)c;
}

TEST(UiEvents, TouchClicksTopmostButtonOnReleaseAndStaysInTouchList) {
    int backClicks = 0, frontClicks = 0;
    Button* front = nullptr;
    World w([&](Scene& s) {
        auto make = [&](const char* name, int& counter) -> Button& {
            auto& o = s.CreateObject(name);
            auto& rt = o.AddComponent<RectTransform>();
            rt.size = {200, 100};
            o.AddComponent<UIImage>();
            auto& b = o.AddComponent<Button>();
            b.AddListener([&counter] { ++counter; });
            return b;
        };
        // Both buttons cover the same rectangle; Front is made later and so lies on top.
        make("Back", backClicks);
        front = &make("Front", frontClicks);
    });
    auto touch = [&](TouchPhase ph) {
        // The touch list must be set before Step, which is where the buttons react to it.
        w.engine.input().SetFrameTouches({Touch{0, ph, {288, 512}}});
        w.engine.Step(1.f / 60);
    };
    touch(TouchPhase::Began);
    // A touch taken by a button is not removed from the list, so game code can still read it.
    EXPECT_EQ(w.engine.input().touchCount(), 1);
    touch(TouchPhase::Ended);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    front->SetInteractable(false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(frontClicks, 1);  // a disabled button still covers the one behind
    EXPECT_EQ(backClicks, 0);
}

TEST(UiEvents, TheTopmostGraphicIsTheLastInHierarchyOrderAndPassesTheTouchToItsNearestButton) {
    Button *r1 = nullptr, *c1 = nullptr, *c2 = nullptr, *r2 = nullptr;
    GameObject *g = nullptr, *c2Object = nullptr, *r2Object = nullptr;
    World w([&](Scene& s) {
        auto make = [&](const char* name, GameObject* parent, bool button) -> GameObject& {
            auto& o = s.CreateObject(name, parent);
            o.AddComponent<RectTransform>().size = {200, 100};
            o.AddComponent<UIImage>();
            if (button) o.AddComponent<Button>();
            return o;
        };
        GameObject& root1 = make("R1", nullptr, true);
        GameObject& child1 = make("C1", &root1, true);
        g = &make("G", &child1, false);  // a picture on the button
        c2Object = &make("C2", &root1, true);
        c2Object->SetActive(false);
        r2Object = &make("R2", nullptr, true);
        r2Object->SetActive(false);
        r1 = root1.GetComponent<Button>();
        c1 = child1.GetComponent<Button>();
        c2 = c2Object->GetComponent<Button>();
        r2 = r2Object->GetComponent<Button>();
    });
    // Asks directly which button would answer, so no frame has to run between the changes below.
    auto at = [&] { return UiEvents::ButtonAt(w.engine, 288, 512); };
    EXPECT_EQ(at(), c1);  // G is on top and passes the touch to its parent's button
    // With G no longer a target, the topmost graphic under the point is C1's own picture. The
    // search for a button then climbs through the parents.
    g->GetComponent<UIImage>()->raycastTarget = false;
    c1->SetEnabled(false);
    EXPECT_EQ(at(), r1);  // C1's picture is hit; its button is off, so the root's answers
    c2Object->SetActive(true);
    EXPECT_EQ(at(), c2);  // a later sibling lies over the earlier one's children
    r2Object->SetActive(true);
    EXPECT_EQ(at(), r2);  // a later root lies over everything before it
}

// A finger that is down on a button while the button is hidden, or while its scene goes,
// must neither leave it looking pressed nor click whatever stands there afterwards.
TEST(UiEvents, HeldButtonThatIsHiddenOrUnloadedIsReleasedWithoutAClick) {
    int clicks[2] = {0, 0};
    Button* held[2] = {nullptr, nullptr};
    auto pressedLook = std::make_shared<Sprite>();
    auto build = [&](int index) {
        // index is copied because the returned function outlives this call; the arrays it fills
        // belong to the test and are taken by reference.
        return [&, index](Scene& s) {
            auto& o = s.CreateObject("Button");
            o.AddComponent<RectTransform>().size = {200, 100};
            o.AddComponent<UIImage>();
            auto& b = o.AddComponent<Button>();
            b.spriteState.pressedSprite = pressedLook;
            b.AddListener([&clicks, index] { ++clicks[index]; });
            held[index] = &b;
        };
    };
    World w(build(0));
    w.engine.RegisterScene(1, build(1));
    auto touch = [&](TouchPhase ph) {
        w.engine.input().SetFrameTouches({Touch{0, ph, {288, 512}}});
        w.engine.Step(1.f / 60);
    };
    auto* image = held[0]->GetComponent<UIImage>();
    touch(TouchPhase::Began);
    EXPECT_EQ(image->overrideSprite, pressedLook);
    // The finger is still down when the button goes, so its release arrives while the button is
    // hidden.
    held[0]->gameObject().SetActive(false);
    touch(TouchPhase::Ended);
    held[0]->gameObject().SetActive(true);
    EXPECT_EQ(image->overrideSprite, nullptr);  // not stuck in the pressed look
    EXPECT_EQ(clicks[0], 0);

    touch(TouchPhase::Began);
    w.engine.LoadSceneNow(1);  // the held button goes with its scene
    // The new scene's button stands at the very same spot, so a release matched by position alone
    // would click it.
    touch(TouchPhase::Ended);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(clicks[1], 0);  // the new scene's button was never pressed
    // A full press shows that the new button does work, so the zero above is not for want of a
    // listener.
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(clicks[1], 1);
}

TEST(Random, SeededSourceReplaysAndRangesKeepTheirBounds) {
    Random a(42), b(42);
    bool sawTop = false, sawBottom = false;
    // 2000 draws from 100 values miss a given one with a chance of about two in a billion, and the
    // fixed seed makes each run the same.
    for (int i = 0; i < 2000; ++i) {
        const int r = a.Range(0, 100);
        EXPECT_EQ(r, b.Range(0, 100));
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 100);
        sawTop |= r == 99;
        // For whole numbers the upper bound is left out, so 99 is the top; for floats the check
        // lets the upper bound itself occur.
        sawBottom |= r == 0;
        const float f = a.Range(-5.f, 5.f);
        // The value is not needed, but b must draw as often as a, or the next whole numbers would
        // no longer match.
        b.Range(-5.f, 5.f);
        ASSERT_GE(f, -5.f);
        ASSERT_LE(f, 5.f);
    }
    EXPECT_TRUE(sawTop && sawBottom);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
}
