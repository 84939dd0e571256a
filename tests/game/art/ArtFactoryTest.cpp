#include "game/art/ArtFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/art/InvaderPainter.h"

namespace {

const char* const kAllFolders[] = {"Tank", "TargetUI", "Target", "Heli", "World", "UI"};

// The art is painted once for all tests of this file: it is the expensive part.
class ArtFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        res_ = new engine::Resources();
        ArtFactory::Build(*res_);
        for (const char* folder : kAllFolders) {
            for (const engine::SpritePtr& s : res_->LoadAll(folder)) paintedByBuild_ += s->bitmap->hasPixels() ? 1 : 0;
        }
        res_->PaintAll();
    }
    static void TearDownTestSuite() {
        delete res_;
        res_ = nullptr;
    }
    static const engine::Resources& res() { return *res_; }

    static int paintedByBuild_;

private:
    static engine::Resources* res_;
};

engine::Resources* ArtFactoryTest::res_ = nullptr;
int ArtFactoryTest::paintedByBuild_ = 0;

bool Drawn(const engine::Sprite& s) {
    const engine::Bitmap* b = s.bitmap.get();
    if (!b || b->width <= 0 || b->height <= 0 || b->pixels.size() != size_t(b->width) * size_t(b->height)) return false;
    for (uint32_t p : b->pixels) {
        if ((p & 0xFF) == 0xFF) return true;
    }
    return false;
}

uint8_t Alpha(const engine::Bitmap& b, int x, int y) { return uint8_t(b.at(x, y) & 0xFF); }

// Average channel difference between the first and the last pixel column.
double EdgeMismatch(const engine::Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < b.height; ++y) {
        const uint32_t l = b.at(0, y), r = b.at(b.width - 1, y);
        for (int s = 0; s < 32; s += 8) sum += std::abs(int((l >> s) & 0xFF) - int((r >> s) & 0xFF));
    }
    return sum / (4.0 * b.height);
}

}  // namespace

TEST_F(ArtFactoryTest, LevelFoldersHoldOneDrawnPictureForEveryLevelInOrder) {
    const struct {
        const char* folder;
        size_t count;
        const char* first;
        const char* last;
    } kFolders[] = {
        {"Tank", 250, "tank_001", "tank_250"},
        {"TargetUI", 250, "tankui_001", "tankui_250"},
        {"Target", 200, "target_001", "target_200"},
        {"Heli", 5, "heli_1", "heli_5"},
    };
    for (const auto& f : kFolders) {
        SCOPED_TRACE(f.folder);
        const auto& all = res().LoadAll(f.folder);
        ASSERT_EQ(all.size(), f.count);
        EXPECT_EQ(all.front()->name, f.first);
        EXPECT_EQ(all.back()->name, f.last);
        for (const auto& s : all) EXPECT_TRUE(Drawn(*s)) << s->name;
    }
}

// Build only sizes the pictures; painting later gives each exactly the size it was
// registered with (a picture painted at another size would have no pixels).
TEST_F(ArtFactoryTest, BuildPaintsNothingAndEveryPicturePaintsAtItsRegisteredSize) {
    EXPECT_EQ(paintedByBuild_, 0);
    for (const char* folder : kAllFolders) {
        for (const engine::SpritePtr& s : res().LoadAll(folder)) EXPECT_TRUE(s->bitmap->hasPixels()) << s->name;
    }
}

TEST_F(ArtFactoryTest, EveryNamedSpriteIsDrawnAndNamesAreUnique) {
    std::set<std::string> seen;
    for (const std::string& name : ArtFactory::Names()) {
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        const engine::SpritePtr s = ArtFactory::Get(res(), name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->name, name);
        EXPECT_TRUE(Drawn(*s)) << name;
    }
    EXPECT_EQ(res().LoadAll("UI").size() + res().LoadAll("World").size(), seen.size());
    EXPECT_FALSE(ArtFactory::Get(res(), "no_such_sprite"));
}

// Share of pixels where two pictures of one size differ plainly (the channel differences
// add up past 48): the same body in a near colour scores a few per cent, another body or
// another palette far more.
double Unlike(const engine::Bitmap& a, const engine::Bitmap& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        int sum = 0;
        for (int s = 0; s < 32; s += 8)
            sum += std::abs(int((a.pixels[i] >> s) & 0xFF) - int((b.pixels[i] >> s) & 0xFF));
        differ += sum > 48;
    }
    return double(differ) / double(a.pixels.size());
}

TEST_F(ArtFactoryTest, EachBossLooksUnlikeTheOtherBossesAndEveryLaterInvader) {
    const auto target = [&](size_t i) -> const engine::Bitmap& { return *res().Sprite("Target", i)->bitmap; };
    for (size_t boss = 0; boss < InvaderPainter::kBosses; ++boss) {
        for (size_t other = boss + 1; other < InvaderPainter::kPictures; ++other) {
            if (&target(other) == &target(other - 1)) continue;  // a band's shared picture: once
            const double minimum = other < InvaderPainter::kBosses ? 0.2 : 0.1;
            EXPECT_GT(Unlike(target(boss), target(other)), minimum) << "boss " << boss + 1 << ", picture " << other + 1;
        }
    }
}

TEST_F(ArtFactoryTest, InvaderBandsOfEightShareAPictureAndNeighbouringBandsLookUnlike) {
    const auto target = [&](size_t level) { return res().Sprite("Target", level - 1)->bitmap; };
    for (size_t band = 17; band + 8 <= InvaderPainter::kPictures; band += 8) {
        SCOPED_TRACE(band);
        EXPECT_EQ(target(band), target(band + 3));
        EXPECT_GT(Unlike(*target(band), *target(band + 4)), 0.03);  // the meaner half: horns and spikes
        if (band + 16 <= InvaderPainter::kPictures) {
            EXPECT_GT(Unlike(*target(band), *target(band + 8)), 0.2);
        }
    }
}

TEST_F(ArtFactoryTest, TankLooksChangeWithBandAndRank) {
    const auto bmp = [&](int level) { return res().Sprite("Tank", size_t(level - 1))->bitmap; };
    EXPECT_EQ(bmp(1), bmp(3));                    // one rank: shared
    EXPECT_NE(bmp(3), bmp(4));                    // next rank: another star
    EXPECT_NE(bmp(15)->pixels, bmp(16)->pixels);  // next band
    EXPECT_EQ(bmp(7), res().Sprite("TargetUI", 6)->bitmap);
    EXPECT_GT(bmp(250)->width, bmp(1)->width);  // tanks grow with the camera's zoom-out
}

TEST_F(ArtFactoryTest, TankPivotStandsOnTheTracksAndTheMuzzleIsOnTheBarrelTip) {
    for (int level : {1, 46, 91, 166, 250}) {
        SCOPED_TRACE(level);
        const engine::Sprite& s = *res().Sprite("Tank", size_t(level - 1));
        const engine::Bitmap& b = *s.bitmap;
        const int px = int(s.pivot.x * float(b.width)), py = b.height - 1 - int(s.pivot.y * float(b.height));
        EXPECT_GT(Alpha(b, px, py - 2), 200);                         // track just above the pivot
        EXPECT_LT(Alpha(b, px, std::min(b.height - 1, py + 3)), 60);  // nothing below the ground line
        const engine::Vec2 m = ArtFactory::TankMuzzle(level);
        const int mx = px + int(std::lround(m.x * s.pixelsPerUnit)), my = py - int(std::lround(m.y * s.pixelsPerUnit));
        EXPECT_GT(Alpha(b, mx - 3, my), 200);                        // barrel steel
        EXPECT_LT(Alpha(b, std::min(b.width - 1, mx + 5), my), 60);  // open air past the tip
    }
}

TEST_F(ArtFactoryTest, ScrollingStripsTileWithoutASeam) {
    for (const char* name : {"hills_far", "hills_near", "ground", "caution_stripe"}) {
        const engine::Bitmap& b = *ArtFactory::Get(res(), name)->bitmap;
        // Neighbouring columns of a seamless strip differ little; a cut would show tens.
        EXPECT_LT(EdgeMismatch(b), 12.0) << name;
    }
}

TEST_F(ArtFactoryTest, WorldSpritesFitTheBattlefield) {
    // The view is 5.625 units wide at camera size 5: a tank or an invader must fit in
    // the half of it that is its own.
    for (const char* folder : {"Tank", "Target", "Heli"}) {
        for (const auto& s : res().LoadAll(folder)) EXPECT_LT(s->worldWidth(), 2.3f) << s->name;
    }
    EXPECT_NEAR(ArtFactory::Get(res(), "ground")->worldWidth(), 10, 0.05f);
    EXPECT_NEAR(ArtFactory::Get(res(), "ground")->worldHeight(), 7, 0.05f);
    EXPECT_NEAR(ArtFactory::Get(res(), "sky")->worldHeight(), 10, 0.05f);
}
