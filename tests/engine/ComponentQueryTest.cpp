#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace enginetest;

namespace {

class Base : public Component {};
class Derived : public Base {};
class Leaf final : public Derived {};

}  // namespace

// The first component of the class asked or of a class derived from it, in the order
// they were added; asked again and across objects whose classes come in other orders,
// so an answer remembered for one class never leaks into another.
TEST(ComponentQuery, FirstComponentOfTheClassOrDerivedInOrder) {
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    World w([&](Scene& s) {
        a = &s.CreateObject("A");
        a->AddComponent<Text>();
        a->AddComponent<UIImage>();
        a->AddComponent<Derived>();
        b = &s.CreateObject("B");
        b->AddComponent<Leaf>();
        b->AddComponent<UIImage>();
        b->AddComponent<Base>();
        c = &s.CreateObject("C");
    });
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponent<Graphic>(), a->components()[0].get());
        EXPECT_EQ(a->GetComponent<Component>(), a->components()[0].get());
        EXPECT_EQ(a->GetComponent<UIImage>(), a->components()[1].get());
        EXPECT_EQ(a->GetComponent<Base>(), a->components()[2].get());
        EXPECT_EQ(a->GetComponent<Derived>(), a->components()[2].get());
        EXPECT_EQ(a->GetComponent<Leaf>(), nullptr);
        EXPECT_EQ(a->GetComponent<Button>(), nullptr);
        EXPECT_EQ(b->GetComponent<Base>(), b->components()[0].get());
        EXPECT_EQ(b->GetComponent<Derived>(), b->components()[0].get());
        EXPECT_EQ(b->GetComponent<Leaf>(), b->components()[0].get());
        EXPECT_EQ(b->GetComponent<Graphic>(), b->components()[1].get());
        EXPECT_EQ(b->GetComponent<Text>(), nullptr);
        EXPECT_EQ(c->GetComponent<Component>(), nullptr);
    }
    std::vector<Base*> bases;
    b->GetComponents(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{static_cast<Base*>(b->components()[0].get()),
                                         static_cast<Base*>(b->components()[2].get())}));
    EXPECT_EQ(a->GetComponents<Graphic>().size(), 2u);
}
