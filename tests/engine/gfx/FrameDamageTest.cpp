/*
 * Checks which screen pixels FrameDamage asks to redraw when one draw list follows another. Most
 * tests build a shown list, copy it, edit the copy and pass both to Compare, then read the boxes,
 * their pixel count and the flags. DrawItemBounds gives an item's box, and Covered and Disjoint
 * test the result pixel by pixel and pair by pair. One FrameDamage serves several Compare calls,
 * so each result must describe its own pair of lists alone. The screen is 576 by 1024 pixels
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/gfx/FrameDamage.h"

using namespace engine;

namespace {

// x and y are the centre, not a corner: Quad(40, 40, 20, 20) spans 30 to 50 both ways.
DrawItem Quad(float x, float y, float w, float h, float alpha = 1) {
    DrawItem item;
    item.quad.center = {x, y};
    item.quad.size = {w, h};
    item.quad.color = Color::White(alpha);
    return item;
}

// Placed by its top left corner, unlike Quad. The size stays 100 by 40 whatever the text, so a
// text edit alone changes no rectangle.
DrawItem Label(const std::string& text, float x, float y) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.text = text;
    item.text.topLeft = {x, y};
    item.text.size = {100, 40};
    return item;
}

DrawList ListOf(std::vector<DrawItem> items) {
    DrawList list;
    list.clearColor = Color::Rgb(10, 20, 30);
    list.items = std::move(items);
    return list;
}

// True when the boxes together hold each pixel of want that is on screen. Boxes exclude x1 and y1,
// and several may share the work; an empty or off-screen want counts as covered.
bool Covered(const std::vector<PixelBox>& boxes, const PixelBox& want) {
    const PixelBox on = want.Intersect({0, 0, 576, 1024});
    for (int y = on.y0; y < on.y1; ++y)
        for (int x = on.x0; x < on.x1; ++x) {
            bool in = false;
            for (const PixelBox& b : boxes) in = in || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
            if (!in) return false;
        }
    return true;
}

bool Disjoint(const std::vector<PixelBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Overlaps(boxes[j])) return false;
    return true;
}

const DrawItemBounds kBounds;

}  // namespace

TEST(FrameDamage, TheSameFrameOrOnlyInvisibleChangesDamageNothing) {
    FrameDamage d;
    const DrawList shown = ListOf({Quad(100, 100, 50, 50), Label("TAP", 200, 500), Quad(300, 300, 20, 20, 0)});
    DrawList next = shown;  // a copy: the same sprites, the same numbers
    d.Compare(&shown, next, kBounds);
    EXPECT_TRUE(d.none());
    EXPECT_EQ(d.pixels(), 0);
    next.items[2].quad.center = {400, 400};  // a clear quad moved: nothing drawn either way
    d.Compare(&shown, next, kBounds);
    EXPECT_TRUE(d.none());
}

TEST(FrameDamage, NoFrameShownOrANewClearColourDamagesTheWholeScreen) {
    FrameDamage d;
    const DrawList shown = ListOf({Quad(100, 100, 50, 50)});
    d.Compare(nullptr, shown, kBounds);
    EXPECT_TRUE(d.full());
    ASSERT_EQ(d.boxes().size(), 1u);
    EXPECT_EQ(d.boxes()[0], (PixelBox{0, 0, 576, 1024}));
    DrawList next = shown;
    // The clear colour can show wherever no item covers it, so no smaller area would do.
    next.clearColor = Color::Black();
    d.Compare(&shown, next, kBounds);
    EXPECT_TRUE(d.full());
}

TEST(FrameDamage, AMovedQuadDamagesWhereItWasAndWhereItIsOnly) {
    FrameDamage d;
    // The full-screen quad comes first, so it lies under the others and hides none of their
    // changes.
    const DrawList shown = ListOf({Quad(288, 512, 576, 1024), Quad(40, 40, 20, 20), Quad(500, 900, 30, 30)});
    DrawList next = shown;
    next.items[1].quad.center = {40, 140};
    d.Compare(&shown, next, kBounds);
    ASSERT_FALSE(d.none());
    EXPECT_FALSE(d.full());
    EXPECT_FALSE(d.onlyColour());
    EXPECT_TRUE(Disjoint(d.boxes()));
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(shown.items[1])));
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(next.items[1])));
    // Tiles of 16 around the two 22-pixel boxes (29..51 and 129..151 down): nothing near
    // the unchanged quad at the bottom right, and little beyond the two squares.
    for (const PixelBox& b : d.boxes()) EXPECT_LT(b.x1, 100);
    // Across, 29..51 widens to the tiles 16..64, which is 48 pixels, so each square needs at most
    // 48 by 48.
    EXPECT_LE(d.pixels(), 2 * 48 * 48);
}

TEST(FrameDamage, AnItemAddedInTheMiddleDamagesOnlyItself) {
    FrameDamage d;
    const DrawList shown = ListOf({Quad(100, 100, 50, 50), Quad(400, 800, 50, 50), Label("9", 300, 100)});
    DrawList next = shown;
    next.items.insert(next.items.begin() + 1, Quad(300, 500, 10, 10));
    d.Compare(&shown, next, kBounds);
    EXPECT_FALSE(d.onlyColour());
    // Only the first item comes before the insertion. The later two moved up an index but must
    // still be matched, or their boxes would be damaged too.
    EXPECT_EQ(d.unchangedHead(), 1u);
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(next.items[1])));
    // 295..305 across and 495..505 down, with a pixel of margin, touch two tiles each way: 32 by
    // 32.
    EXPECT_LE(d.pixels(), 32 * 32);
    // And removed again.
    d.Compare(&next, shown, kBounds);
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(next.items[1])));
    EXPECT_LE(d.pixels(), 32 * 32);
}

TEST(FrameDamage, AFadeIsAColourOnlyChangeAndATextChangeIsNot) {
    FrameDamage d;
    const DrawList shown = ListOf({Quad(100, 100, 50, 50), Label("TAP TO START", 238, 700)});
    DrawList fade = shown;
    fade.items[1].text.color.a = 0.5f;
    d.Compare(&shown, fade, kBounds);
    EXPECT_TRUE(d.onlyColour());
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(shown.items[1])));
    DrawList count = shown;
    // The rectangle and colour stay the same but the glyphs differ, so this must not pass as a
    // colour change.
    count.items[1].text.text = "TAP TO STAR";
    d.Compare(&shown, count, kBounds);
    EXPECT_FALSE(d.onlyColour());
    EXPECT_FALSE(d.none());
}

TEST(FrameDamage, BoundsHoldRotatedQuadsAndNothingForEmptyOnes) {
    const PixelBox turned = DrawItemBounds::QuadBox(Quad(100, 100, 100, 10).quad);
    DrawItem q = Quad(100, 100, 100, 10);
    q.quad.rotation = 90;
    const PixelBox upright = DrawItemBounds::QuadBox(q.quad);
    EXPECT_LE(turned.x0, 50);
    EXPECT_GE(turned.x1, 150);
    EXPECT_LE(upright.y0, 50);
    EXPECT_GE(upright.y1, 150);
    EXPECT_LE(upright.width(), 14);
    // Half the extent is (50 + 5) * 0.7071 = 38.9 pixels.
    q.quad.rotation = 45;  // corners at 100 +- 38.9
    const PixelBox diagonal = DrawItemBounds::QuadBox(q.quad);
    EXPECT_LE(diagonal.x0, 61);
    EXPECT_GE(diagonal.x1, 139);
    for (DrawItem empty : {Quad(1, 1, 0, 5), Quad(1, 1, 5, 5, 0)})
        EXPECT_TRUE(DrawItemBounds::QuadBox(empty.quad).empty());
    DrawItem mirrored = Quad(100, 100, -40, 20);
    // A negative width mirrors the quad; the box takes it as 40 and adds a pixel on each side.
    EXPECT_EQ(DrawItemBounds::QuadBox(mirrored.quad).width(), 42);
}

// Random edits of a busy list (moves, or removals): the boxes are always disjoint,
// inside the screen, few, and cover every item that moved or went, where it was and
// where it is.
TEST(FrameDamage, BoxesCoverEveryChangedItemWhateverTheEdits) {
    std::mt19937 rng(5);
    auto coord = [&](int max) { return float(std::uniform_int_distribution<int>(-40, max + 40)(rng)); };
    FrameDamage d;
    for (int round = 0; round < 60; ++round) {
        // Sizes run from 1 to 141, so no quad is empty.
        std::vector<DrawItem> items;
        // See-through, so that none hides another's change.
        for (int i = 0; i < 80; ++i)
            items.push_back(Quad(coord(576), coord(1024), coord(60) + 41, coord(60) + 41, 0.9f));
        const DrawList shown = ListOf(items);
        DrawList next = shown;
        std::vector<PixelBox> changed;
        // The shuffled indices move an item at most once. Moved twice, it would leave a box in
        // changed that neither list shows.
        std::vector<size_t> order(items.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        for (int e = 0; e < 1 + round % 20; ++e) {
            // Removals pick any item left; moves pick each item once.
            const size_t at = round % 3 == 0 ? order[size_t(e)] % next.items.size() : order[size_t(e)];
            // Recorded before the edit: for a removal this is the only box, since the item is gone
            // from next.
            changed.push_back(kBounds.Of(next.items[at]));
            if (round % 3 == 0) {
                next.items.erase(next.items.begin() + long(at));
            } else {
                next.items[at].quad.center = {coord(576), coord(1024)};
                changed.push_back(kBounds.Of(next.items[at]));
            }
        }
        d.Compare(&shown, next, kBounds);
        EXPECT_TRUE(Disjoint(d.boxes())) << round;
        EXPECT_LE(d.boxes().size(), FrameDamage::kMaxBoxes) << round;
        for (const PixelBox& b : d.boxes()) EXPECT_EQ(b.Intersect({0, 0, 576, 1024}), b) << round;
        for (const PixelBox& b : changed) EXPECT_TRUE(Covered(d.boxes(), b)) << round;
    }
}

// The game runs on behind the title's opaque picture: what changes under it is hidden,
// and only what sticks out from under it, or lies under a see-through cover, is damage.
TEST(FrameDamage, ChangesUnderAnUnchangedOpaqueItemAreHidden) {
    FrameDamage d;
    DrawItem cover = Quad(288, 400, 576, 800);  // a plain colour: opaque
    const DrawList shown = ListOf({Quad(100, 100, 40, 40), Quad(300, 790, 40, 40), cover, Label("TAP", 200, 500)});
    DrawList next = shown;
    next.items[0].quad.center = {140, 300};
    d.Compare(&shown, next, kBounds);
    EXPECT_TRUE(d.none());
    // The quad goes from 770..810 to 780..820 down. The cover ends at 800, so only the strip below
    // it can change on screen.
    next.items[1].quad.center = {300, 800};  // now reaching below the cover's edge at 800
    d.Compare(&shown, next, kBounds);
    ASSERT_FALSE(d.none());
    for (const PixelBox& b : d.boxes()) EXPECT_GE(b.y1, 799) << "only the edge and below";
    EXPECT_TRUE(Covered(d.boxes(), {280, 800, 320, 821}));
    // Both lists get the same alpha, so the cover itself is unchanged; it merely stops hiding the
    // first quad's move.
    DrawList seeThrough = shown, moved = next;
    seeThrough.items[2].quad.color.a = 0.99f;
    moved.items[2].quad.color.a = 0.99f;
    d.Compare(&seeThrough, moved, kBounds);
    EXPECT_TRUE(Covered(d.boxes(), kBounds.Of(moved.items[0])));
}
