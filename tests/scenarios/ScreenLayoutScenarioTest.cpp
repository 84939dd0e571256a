// The layout check over every screen state of docs/screens/states.txt, in Korean,
// Japanese and English, with the real fonts: the run prints one "layout:" line per
// label that spills out of its box or the screen, overlaps another label of its panel,
// cuts a word or opens a wrapped line with closing punctuation.
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// The title's save notices: a save that cannot be read is moved aside; a save whose folder
// cannot be made keeps the game in memory; the longer notices of the save's other troubles
// (its own SQL, a companion that is not a file, hard links, a missing save without a usable
// backup, a save older than its backup, a missing save restored) fit as well.
TEST_P(ScreenLayout, TheTitleNoticesOfTheSaveFit) {
    TempDir dir;
    const auto broken = dir.path / "save.db";
    std::ofstream(broken) << "not a save";
    const auto file = dir.path / "file";
    std::ofstream(file) << "a file, not a folder";
    auto played = [&](const std::string& name) {
        const fs::path save = dir.path / name;
        EXPECT_EQ(Script(dir, "wait 4\nquit\n", "--save " + Quote(save.string())).exitCode, 0);
        return save;
    };
    const fs::path hostile = played("sql.db");
    sqlite3* db = nullptr;
    sqlite3_open(hostile.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE other(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const fs::path companion = played("wal.db");
    fs::create_directories(dir.path / "wal.db-wal");
    const fs::path linked = played("linked.db");
    fs::create_hard_link(linked, dir.path / "other-name.db");
    const fs::path missing = dir.path / "missing.db";
    std::ofstream(dir.path / "missing.db.backup-1-20240305-070809") << "a backup cut short";
    const fs::path older = played("older.db");
    const std::string before = ReadFile(older);
    played("older.db");
    std::ofstream(older, std::ios::binary | std::ios::trunc) << before;
    const fs::path restored = played("restored.db");
    fs::remove(restored);
    for (const fs::path& save : {broken, file / "save.db", hostile, companion, linked, missing, older, restored}) {
        auto r = Script(dir, "wait 4\nlayout title-notice\n",
                        std::string("--screenshots --lang ") + GetParam() + " --save " + Quote(save.string()));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("barrage: "), std::string::npos) << "no notice for " << save;
        EXPECT_EQ(r.err.find("layout:"), std::string::npos) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayout, ::testing::Values("ko", "ja", "en"));

// The played session of docs/screens/session.txt (scripts/render-screens draws it): it
// must play through as written (a retuned table once left its boss alive and the panel
// it waits for closed), and its screens fit.
TEST(ScreenSession, ThePlayedSessionRunsThroughAndFits) {
    TempDir dir;
    const std::string script = ReadFile(std::string(BARRAGE_ASSETS) + "/../docs/screens/session.txt");
    ASSERT_FALSE(script.empty());
    auto r = Script(dir, script, "--screenshots --lang en --save " + Quote((dir.path / "s.db").string()));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("layout:"), std::string::npos) << r.err;
}

}  // namespace
