// The layout check over every screen state of docs/screens/states.txt, in Korean,
// Japanese and English, with the real fonts: the run prints one "layout:" line per
// label that spills out of its box or the screen, overlaps another label of its panel,
// cuts a word or opens a wrapped line with closing punctuation.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

const std::string kStates = std::string(BARRAGE_ASSETS) + "/../docs/screens/states.txt";

class ScreenLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenLayout, EveryStateFitsItsBoxes) {
    TempDir dir;
    const std::string script = ReadFile(kStates);
    ASSERT_FALSE(script.empty()) << kStates;
    auto r = Script(dir, script, std::string("--screenshots --lang ") + GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("layout:"), std::string::npos) << r.err;
}

// The title's save notices: a save that cannot be read is moved aside; a save whose
// folder cannot be made keeps the game in memory.
TEST_P(ScreenLayout, TheTitleNoticesOfTheSaveFit) {
    TempDir dir;
    const auto broken = dir.path / "save.db";
    std::ofstream(broken) << "not a save";
    const auto file = dir.path / "file";
    std::ofstream(file) << "a file, not a folder";
    for (const fs::path& save : {broken, file / "save.db"}) {
        auto r = Script(dir, "wait 4\nlayout title-notice\n",
                        std::string("--screenshots --lang ") + GetParam() + " --save " + Quote(save.string()));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("barrage: The save file"), std::string::npos) << "no notice for " << save;
        EXPECT_EQ(r.err.find("layout:"), std::string::npos) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayout, ::testing::Values("ko", "ja", "en"));

}  // namespace
