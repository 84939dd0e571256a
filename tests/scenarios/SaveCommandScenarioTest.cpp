// `barrage save export` / `save import` through the real binary: a played save goes out
// and back whole, a bad file or a save held by another copy of the game is refused and
// leaves the save byte for byte, and both reach the default save without --save.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/SaveLock.h"
#include "tests/scenarios/ScenarioSupport.h"

namespace {

using namespace scenario;

// Shared by the tests below to fill a save: the shop is opened, then 30 seconds pass so there is
// something to compare. It ends with quit, and the backup that one test looks for has to exist by
// then.
const char* const kPlay = "wait 3\ntap 288 512\npress ShopButton\nwait 30\ndump\nquit\n";

std::string SaveArg(const fs::path& p) { return "--save " + Quote(p.string()); }

TEST(SaveCommandScenario, APlayedSaveGoesOutAndBackWhole) {
    TempDir dir;
    // copy.db does not exist yet, so this import has to build a save from nothing but the exported
    // file.
    const fs::path save = dir.path / "save.db", copy = dir.path / "copy.db", file = dir.path / "save.json";
    const Result played = Script(dir, kPlay, SaveArg(save));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Result out = Barrage(dir, "save export " + Quote(file.string()) + " " + SaveArg(save));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.out.find("exported"), std::string::npos);
    const Result in = Barrage(dir, "save import " + Quote(file.string()) + " " + SaveArg(copy));
    ASSERT_EQ(in.exitCode, 0) << in.err;
    // The imported save plays on from the same state as the original.
    const Result a = Script(dir, "dump\n", SaveArg(save) + " --seed 3");
    // Script and seed are the same in both runs, so a difference between the two stores has to
    // come from the saves.
    const Result b = Script(dir, "dump\n", SaveArg(copy) + " --seed 3");
    ASSERT_EQ(a.dumps.size(), 1u);
    ASSERT_EQ(b.dumps.size(), 1u);
    EXPECT_EQ(a.dumps[0]["store"], b.dumps[0]["store"]);
    // Two empty stores would also compare equal; coins above zero show that real progress made the
    // trip. The amount is stored as text, hence stoll.
    EXPECT_GT(std::stoll(b.dumps[0]["store"]["count_coin"].get<std::string>()), 0);
}

TEST(SaveCommandScenario, ARefusedImportLeavesTheSaveByteForByte) {
    TempDir dir;
    const fs::path save = dir.path / "save.db", file = dir.path / "save.json";
    ASSERT_EQ(Script(dir, kPlay, SaveArg(save)).exitCode, 0);
    ASSERT_EQ(Barrage(dir, "save export " + Quote(file.string()) + " " + SaveArg(save)).exitCode, 0);
    std::string text = ReadFile(file);
    // Must match the exporter's text exactly, spacing and key order included. The check below
    // stops the test first if it is not found, since replace at npos would throw.
    const std::string from = "\"key\":\"lv_dummy\",\"kind\":\"int\",\"value\":1}";
    ASSERT_NE(text.find(from), std::string::npos);
    // 201 is one past the top of the range 1..200, so this single value spoils an otherwise good
    // export. The temporary stream closes at the end of the statement, so the whole file is
    // written before the import reads it.
    std::ofstream(file) << text.replace(text.find(from), from.size(),
                                        "\"key\":\"lv_dummy\",\"kind\":\"int\",\"value\":201}");
    // Read after the play and the export, so only the import can account for a change.
    const std::string before = ReadFile(save);

    const Result r = Barrage(dir, "save import " + Quote(file.string()) + " " + SaveArg(save));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("lv_dummy: 201 is out of range 1..200"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the save is untouched"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(save), before);
    // Each comparison adds 0 or 1. A refused import must not leave a before-import copy in the
    // folder either.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path))
        entries += e.path().filename().string().find("before-import") != std::string::npos;
    EXPECT_EQ(entries, 0);
}

TEST(SaveCommandScenario, ASaveHeldByAnotherCopyOfTheGameIsNeitherExportedNorReplaced) {
    TempDir dir;
    const fs::path save = dir.path / "save.db", file = dir.path / "save.json";
    ASSERT_EQ(Script(dir, kPlay, SaveArg(save)).exitCode, 0);
    ASSERT_EQ(Barrage(dir, "save export " + Quote(file.string()) + " " + SaveArg(save)).exitCode, 0);
    const std::string before = ReadFile(save);
    engine::SaveLock::Result held;
    std::string error;
    // Taken only after the play and the export, which need the save themselves. The local keeps
    // the lock until the test ends, so both commands meet it.
    auto lock = engine::SaveLock::Take(save.string(), &held, &error);  // as a running game holds it
    ASSERT_EQ(held, engine::SaveLock::Result::Held) << error;
    for (const char* command : {"save import ", "save export "}) {
        const Result r = Barrage(dir, command + Quote(file.string()) + " " + SaveArg(save));
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_NE(r.err.find("another copy of the game has this save open"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadFile(save), before);
}

// An export never lands on a file of the save's own: it would vanish when the store closes
// (-wal) or replace the lock or a backup.
TEST(SaveCommandScenario, AnExportRefusesTheFilesOfTheSave) {
    TempDir dir;
    const fs::path save = dir.path / "save.db";
    ASSERT_EQ(Script(dir, kPlay, SaveArg(save)).exitCode, 0);
    std::string backup;
    // The name is found by its prefix because the rest is not fixed here; with several backups the
    // last one listed is used.
    for (const auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().rfind("save.db.backup-", 0) == 0) backup = e.path().filename().string();
    ASSERT_FALSE(backup.empty());
    const std::string lock = ReadFile(dir.path / "save.db.lock"), kept = ReadFile(dir.path / backup);
    // c_str() gives the braced list a single element type, const char*; each name then becomes a
    // std::string.
    for (const std::string name : {"save.db-wal", "save.db-shm", "save.db-journal", "save.db.lock", backup.c_str()}) {
        SCOPED_TRACE(name);
        const Result r = Barrage(dir, "save export " + Quote((dir.path / name).string()) + " " + SaveArg(save));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("belongs to the save"), std::string::npos) << r.err;
    }
    // The refusal has to come before the target is opened, or an empty file would be left here.
    EXPECT_FALSE(fs::exists(dir.path / "save.db-wal"));
    EXPECT_EQ(ReadFile(dir.path / "save.db.lock"), lock);
    EXPECT_EQ(ReadFile(dir.path / backup), kept);
}

// Without --save both commands use the window's save (SDL's preference folder).
TEST(SaveCommandScenario, BothCommandsReachTheDefaultSave) {
    TempDir dir;
    const fs::path other = dir.path / "other.db", file = dir.path / "save.json";
    ASSERT_EQ(Script(dir, kPlay, SaveArg(other)).exitCode, 0);
    ASSERT_EQ(Barrage(dir, "save export " + Quote(file.string()) + " " + SaveArg(other)).exitCode, 0);
    ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    // Has to run before the import, which creates the default save; afterwards this export would
    // succeed.
    const Result none = Barrage(dir, "save export " + Quote((dir.path / "none.json").string()));
    const Result in = Barrage(dir, "save import " + Quote(file.string()));
    const Result out = Barrage(dir, "save export " + Quote((dir.path / "again.json").string()));
    ::unsetenv("XDG_DATA_HOME");
    // Checked only after the variable is cleared: a failing ASSERT leaves the test at once and
    // would let the setting leak into later tests of this process.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no save there"), std::string::npos) << none.err;
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_TRUE(fs::exists(dir.path / "barrage" / "save.db"));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    // Equal bytes after export, import and export again: this holds only while the exported text
    // depends on the save's contents alone, not on its path or the time.
    EXPECT_EQ(ReadFile(dir.path / "again.json"), ReadFile(file));
}

}  // namespace
