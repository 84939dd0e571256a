// Where the game looks for its tables: an installed or copied game finds them from its
// own place and never from the source tree it was built from.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"
#include "app/AssetLocator.h"

using namespace scenario;

namespace {

fs::path MakeAssets(const fs::path& dir) {
    fs::create_directories(dir / "tables");
    return dir;
}

}  // namespace

TEST(AssetLocator, AnInstalledGameFindsItsPrefixAndNothingElse) {
    TempDir dir;
    const fs::path prefix = dir.path / "usr", bin = prefix / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(AssetLocator::Find("", bin.string()), "") << "fell back to a folder outside the prefix";

    const fs::path shared = MakeAssets(prefix / "share" / "barrage" / "assets");
    EXPECT_EQ(AssetLocator::Find("", bin.string()), shared.string());

    const fs::path beside = MakeAssets(bin / "assets");
    EXPECT_EQ(AssetLocator::Find("", bin.string()), beside.string());
}

TEST(AssetLocator, TheOptionOverridesAndMustHoldTables) {
    TempDir dir;
    const fs::path bin = dir.path / "bin";
    MakeAssets(bin / "assets");
    const fs::path own = MakeAssets(dir.path / "mine");
    EXPECT_EQ(AssetLocator::Find(own.string(), bin.string()), own.string());
    EXPECT_EQ(AssetLocator::Find((dir.path / "empty").string(), bin.string()), "");
}

TEST(AssetLocator, OnlyTheBuildTreeBinaryUsesTheSourceTree) {
    const fs::path buildDir = fs::path(BARRAGE_BINARY).parent_path();
    EXPECT_TRUE(fs::equivalent(AssetLocator::Find("", buildDir.string()), BARRAGE_ASSETS));
}
