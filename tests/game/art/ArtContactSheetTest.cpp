// Not a check: writes contact sheets of every generated sprite as PNG files so the art
// can be looked at. Run with --gtest_also_run_disabled_tests; files go to the folder in
// BARRAGE_SHEET_DIR, or /tmp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Resources.h"
#include "game/art/ArtFactory.h"
#include "tests/game/art/PngFile.h"

namespace {

// Lays sprites out left to right in rows on a checkered ground; each distinct bitmap once.
engine::Bitmap Sheet(const std::vector<engine::SpritePtr>& sprites, int width) {
    std::set<const engine::Bitmap*> seen;
    std::vector<const engine::Bitmap*> unique;
    for (const auto& s : sprites) {
        if (seen.insert(s->bitmap.get()).second) unique.push_back(s->bitmap.get());
    }
    int x = 8, y = 8, row = 0, height = 8;
    std::vector<std::pair<int, int>> at;
    for (const engine::Bitmap* b : unique) {
        if (x + b->width > width) x = 8, y += row + 8, row = 0;
        at.push_back({x, y});
        x += b->width + 8;
        row = std::max(row, b->height);
        height = y + row + 8;
    }
    engine::Bitmap sheet(width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) sheet.at(px, py) = ((px / 16 + py / 16) % 2) ? 0x8FA9C4FF : 0x7F99B4FF;
    }
    engine::Canvas canvas(sheet);
    for (size_t i = 0; i < unique.size(); ++i) canvas.Draw(*unique[i], at[i].first, at[i].second);
    return sheet;
}

}  // namespace

TEST(ArtContactSheet, DISABLED_WritesSheets) {
    engine::Resources res;
    ArtFactory::Build(res);
    res.PaintAll();
    const char* env = std::getenv("BARRAGE_SHEET_DIR");
    const std::string dir = env ? env : "/tmp";
    for (const char* folder : {"UI", "World", "Tank", "Target", "Heli"}) {
        EXPECT_TRUE(testing_png::Write(dir + "/sheet_" + folder + ".png", Sheet(res.LoadAll(folder), 1400)));
    }
}
