// What the player sees of the save through the real binary: a second copy of the game, paths
// that are not files, a damaged save restored from its backup, a damaged set-up mark.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/store/SaveLock.h"
#include "tests/scenarios/ScenarioSupport.h"

namespace {

using scenario::Script;
using scenario::TempDir;
namespace fs = std::filesystem;

std::string SaveArg(const fs::path& save) { return "--save " + scenario::Quote(save.string()); }

TEST(SaveCommandLine, SecondCopyIsToldAndExits1) {
    TempDir dir;
    const fs::path save = dir.path / "save.db";
    engine::SaveLock::Result held;
    std::string error;
    auto firstCopy = engine::SaveLock::Take(save.string(), &held, &error);  // as a running game holds it
    ASSERT_EQ(held, engine::SaveLock::Result::Held);
    const auto r = Script(dir, "wait 1\ndump\n", SaveArg(save));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Barrage is already running with this save"), std::string::npos) << r.err;
    EXPECT_TRUE(r.dumps.empty());
    EXPECT_FALSE(fs::exists(save));
}

TEST(SaveCommandLine, SpecialSavePathsAreRefusedOrKeptInMemory) {
    TempDir dir;
    const fs::path fifo = dir.path / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const auto refused = Script(dir, "wait 1\n", SaveArg(fifo));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("not a regular file"), std::string::npos) << refused.err;
    EXPECT_TRUE(fs::is_fifo(fifo));
    for (const char* memory : {"/dev/null", ""}) {
        SCOPED_TRACE(memory);
        const auto r = Script(dir, "wait 1\nset lv_tank 9\ndump\n", std::string("--save ") + scenario::Quote(memory));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 1u);
        EXPECT_EQ(r.dumps[0]["store"]["lv_tank"], 9);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Progress from the last backup comes back after the save is damaged, and the title says so.
TEST(SaveCommandLine, DamagedSaveIsRestoredFromItsBackupAndThePlayerIsTold) {
    TempDir dir;
    const fs::path save = dir.path / "save.db";
    ASSERT_EQ(Script(dir, "wait 4\nset lv_tank 30\nquit\n", SaveArg(save)).exitCode, 0);  // a backup at exit
    std::ofstream(save, std::ios::trunc) << "not a database any more";
    const auto r = Script(dir, "wait 4\ndump\n", SaveArg(save));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("was restored from a backup"), std::string::npos) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(r.dumps[0]["store"]["lv_tank"], 30);
    const std::string caution = r.dumps[0]["ui"]["TitleCautionText"]["text"];
    EXPECT_NE(caution.find("Progress from"), std::string::npos) << caution;
}

// A save gone or emptied beside its backups comes back from the newest one, and the title says
// from when (it once started a new game without a word, and its backups rotated away).
TEST(SaveCommandLine, AMissingOrEmptySaveIsRestoredAndThePlayerIsTold) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        TempDir dir;
        const fs::path save = dir.path / "save.db";
        ASSERT_EQ(Script(dir, "wait 4\nset lv_tank 41\nquit\n", SaveArg(save)).exitCode, 0);  // a backup at exit
        if (empty)
            std::ofstream(save, std::ios::trunc).close();
        else
            fs::remove(save);
        const auto r = Script(dir, "wait 4\ndump\n", SaveArg(save));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("The save file was missing or empty. Progress from"), std::string::npos) << r.err;
        ASSERT_EQ(r.dumps.size(), 1u);
        EXPECT_EQ(r.dumps[0]["store"]["lv_tank"], 41);
    }
}

// Each notice names its cause, and none of these says the folder is read-only: a path too long
// for SQLite, a -wal that is a folder, a save this user may not read.
TEST(SaveCommandLine, EachNoticeNamesItsCause) {
    TempDir dir;
    const fs::path unreadable = dir.path / "theirs.db";
    ASSERT_EQ(Script(dir, "wait 4\nquit\n", SaveArg(unreadable)).exitCode, 0);
    fs::permissions(unreadable, fs::perms::none);
    fs::create_directories(dir.path / "wal.db-wal");
    struct Case {
        fs::path save;
        const char* notice;
    };
    const Case cases[] = {
        {dir.path / std::string(200, 'd') / std::string(200, 'e') / std::string(200, 'f') / "save.db",
         "The save file's path is too long."},
        {dir.path / "wal.db", "A file beside the save (-wal, -shm or -journal) is not a file."},
        {unreadable, "There is no permission to read the save file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save.filename().string());
        // Root reads every file: the unreadable save is tried without root's right to pass over
        // permissions (still root, so a checkout in a private folder, as mktemp -d makes, is reachable).
        const std::string as =
            geteuid() == 0 && c.save == unreadable ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
        const std::string script = "wait 1\nquit\n";
        const auto r = scenario::Barrage(dir, SaveArg(c.save), &script, as);
        EXPECT_NE(r.err.find(c.notice), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("read-only"), std::string::npos) << r.err;
    }
}

// A save with progress whose set-up mark is damaged is copied before the first-run reset.
TEST(SaveCommandLine, DamagedSetupMarkKeepsACopyBeforeTheReset) {
    TempDir dir;
    const fs::path save = dir.path / "save.db";
    ASSERT_EQ(Script(dir, "wait 4\nset lv_tank 30\nsets default_setup 1\nquit\n", SaveArg(save)).exitCode, 0);
    const auto r = Script(dir, "wait 4\ndump\n", SaveArg(save));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(r.dumps[0]["store"]["lv_tank"], 1);  // the reset ran
    const std::string caution = r.dumps[0]["ui"]["TitleCautionText"]["text"];
    EXPECT_NE(caution.find("save.db.before-reset-"), std::string::npos) << caution;
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dir.path))
        if (entry.path().filename().string().rfind("save.db.before-reset-", 0) == 0) ++copies;
    EXPECT_EQ(copies, 1);
}

}  // namespace
