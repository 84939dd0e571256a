// The save under passing faults: locks held by others, a second copy of the game, a full
// disk at start and during play, a read-only folder, paths that are not files, and damage
// with backups to restore from. Only damage may move a save; nothing here may lose a write.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <iostream>
#include <set>

#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/PowerCutVfs.h"
#include "tests/engine/StoreTestSupport.h"

namespace engine {
namespace {

using namespace storetest;
namespace fs = std::filesystem;
using Problem = SettingsStore::Problem;

// A file-size limit for this process (writes past it fail as on a full disk) until the guard
// ends. SIGXFSZ is ignored meanwhile so the write fails instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~FileSizeLimit() { Lift(); }
    void Set(rlim_t bytes) {
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit saved_{};
};

// Mounts a tmpfs at `at` in a mount namespace of this process's own (so it is gone when the
// process ends): as root, or as anyone where user namespaces are allowed. False when neither.
bool MountTmpfs(const fs::path& at, const char* options) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteBytes("/proc/self/setgroups", "deny");
        WriteBytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        WriteBytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
}

class SettingsStoreFaultTest : public SettingsStoreTest {
protected:
    std::unique_ptr<SettingsStore> OpenWith(const fs::path& path, SettingsStore::OpenReport* report,
                                            bool backups = false) {
        SettingsStore::Options options;
        options.clock = [this] { return LocalTime(2024, 3, 5, 7, 8, 9) + wallAdvance_; };
        options.retryClock = [this] { return std::chrono::steady_clock::time_point{} + steadyAdvance_; };
        options.backups = backups;
        options.busyWaitMs = 100;
        return SettingsStore::Open(path.string(), report, options);
    }
    void MakeSave(std::initializer_list<std::pair<const char*, int>> values) {
        auto store = SettingsStore::Open(save_.string());
        for (const auto& [key, value] : values) store->SetInt(key, value);
    }

    std::chrono::seconds wallAdvance_{0};
    std::chrono::seconds steadyAdvance_{0};
};

// A program holding SQLite's lock: the save is waited for, then played in memory, with its
// values when they can still be read, and the file is left exactly as it was.
TEST_F(SettingsStoreFaultTest, SaveLockedByAnotherProgramIsPlayedInMemoryAndLeftAlone) {
    struct LockCase {
        const char* name;
        const char* sql;
        bool valuesReadable;  // a WAL writer leaves readers be; an exclusive holder does not
    };
    const LockCase cases[] = {
        {"WriteLock", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 'int', 1);", true},
        {"ExclusiveLock",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('other', 'int', 1);", false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        MakeSave({{"lv_tank", 40}});
        const std::string bytes = ReadBytes(save_);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(save_.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);

        SettingsStore::OpenReport report;
        auto store = OpenWith(save_, &report);
        EXPECT_EQ(report.problem, Problem::InUse);
        EXPECT_FALSE(report.persistent);
        EXPECT_TRUE(report.movedAsidePath.empty());
        EXPECT_EQ(store->GetInt("lv_tank"), c.valuesReadable ? 40 : 0);
        store->SetInt("lv_tank", 41);
        EXPECT_EQ(store->GetInt("lv_tank"), 41);
        store.reset();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(ReadBytes(save_), bytes);
        EXPECT_EQ(Open(save_)->GetInt("lv_tank"), 40);
        EXPECT_EQ(fs::directory_iterator(dir_) == fs::directory_iterator(), false);
        for (const auto& entry : fs::directory_iterator(dir_))
            EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
}

// Two copies of the game on one save: the second finds the first's lock, reads nothing and
// writes nothing; once the first has closed, the save opens as usual.
TEST_F(SettingsStoreFaultTest, SecondCopyOnTheSameSaveIsToldAndTouchesNothing) {
    auto first = Open(save_);
    first->SetInt("lv_tank", 7);
    SettingsStore::OpenReport report;
    auto second = OpenWith(save_, &report);
    EXPECT_EQ(report.problem, Problem::SecondCopy);
    EXPECT_FALSE(report.persistent);
    EXPECT_EQ(second->path(), ":memory:");
    EXPECT_EQ(second->GetInt("lv_tank"), 0);
    second->SetInt("lv_tank", 1);
    second.reset();
    first->SetInt("lv_critical", 3);
    first.reset();
    auto again = OpenWith(save_, &report);
    EXPECT_EQ(report.problem, Problem::None);
    EXPECT_EQ(again->GetInt("lv_tank"), 7);
    EXPECT_EQ(again->GetInt("lv_critical"), 3);
}

// The disk fills during play: each failed attempt is logged, values stay in memory, keys wait
// and are written in one go at the first attempt after the disk has room, at most every 10 s.
TEST_F(SettingsStoreFaultTest, DiskFullDuringPlayKeepsWaitingKeysAndWritesThemLater) {
    auto store = OpenWith(save_, nullptr);
    std::vector<std::string> problems;
    store->OnWriteProblem([&](const std::string& line) { problems.push_back(line); });
    store->SetInt("lv_tank", 1);
    {
        FileSizeLimit full(fs::file_size(save_.string() + "-wal"));
        store->SetInt("lv_tank", 2);
        EXPECT_TRUE(store->writeFailing());
        {
            SettingsStore::Transaction purchase(*store);
            store->SetString("count_coin", "10");
            store->SetInt("lv_critical", 5);
        }
        for (int i = 0; i < 50; ++i) store->SetString("count_coin", std::to_string(i));
        store->Idle();
        EXPECT_EQ(store->failedWrites(), 1);  // no new attempt within 10 s
        steadyAdvance_ += std::chrono::seconds(10);
        store->Idle();
        EXPECT_EQ(store->failedWrites(), 2);
        EXPECT_EQ(problems.size(), 2u);
        EXPECT_TRUE(Logged("E ", "changes not saved"));
        EXPECT_EQ(store->waitingKeys(), 3u);
        EXPECT_EQ(store->GetInt("lv_tank"), 2);
    }
    store->SetInt("sound", 0);  // within 10 s of the last attempt: waits too
    EXPECT_TRUE(store->writeFailing());
    steadyAdvance_ += std::chrono::seconds(10);
    store->Idle();
    EXPECT_FALSE(store->writeFailing());
    EXPECT_EQ(store->waitingKeys(), 0u);
    store.reset();
    EXPECT_EQ(RawValue(save_, "SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM prefs ORDER BY key)"),
              "count_coin=49 lv_critical=5 lv_tank=2 sound=0");
}

// A full disk at start: an existing save is read and kept byte for byte; a new one is made
// once the disk has room again. Neither is moved aside.
TEST_F(SettingsStoreFaultTest, DiskFullAtStartLeavesTheSaveAndRetries) {
    MakeSave({{"lv_tank", 30}});
    const std::string bytes = ReadBytes(save_);
    const fs::path fresh = dir_ / "fresh.db";
    SettingsStore::OpenReport existing, created;
    {
        FileSizeLimit full(0);
        auto store = OpenWith(save_, &existing);
        EXPECT_EQ(store->GetInt("lv_tank"), 30);
        store->SetInt("lv_tank", 31);
        EXPECT_TRUE(store->writeFailing());
        store.reset();  // the last attempt at close fails too: the file stays as it was
        EXPECT_EQ(ReadBytes(save_), bytes);

        auto made = OpenWith(fresh, &created);
        EXPECT_EQ(created.problem, Problem::Unwritable);
        EXPECT_TRUE(created.persistent);
        made->SetInt("lv_dummy", 4);
        full.Lift();
        steadyAdvance_ += std::chrono::seconds(10);
        made->Idle();
        EXPECT_FALSE(made->writeFailing());
    }
    EXPECT_EQ(existing.problem, Problem::None);
    EXPECT_EQ(Open(fresh)->GetInt("lv_dummy"), 4);
    EXPECT_EQ(Open(save_)->GetInt("lv_tank"), 30);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
}

// A readable save in a folder that refuses writing is played in memory with its values. Root
// ignores permission bits, so the check runs as an unprivileged user then.
TEST_F(SettingsStoreFaultTest, ReadOnlyFolderPlaysTheSaveInMemory) {
    MakeSave({{"lv_tank", 55}, {"bgm", 0}});
    const std::string bytes = ReadBytes(save_);
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    const int result = InChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0) return 90;
        SettingsStore::OpenReport report;
        auto store = OpenWith(save_, &report);
        if (report.problem != Problem::ReadOnly) return 91;
        if (report.persistent) return 92;
        if (store->GetInt("lv_tank") != 55 || store->GetInt("bgm") != 0) return 93;
        store->SetInt("lv_tank", 56);
        return store->GetInt("lv_tank") == 56 ? 0 : 94;
    });
    chmod(dir_.c_str(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(save_), bytes);
}

// Paths that are not regular files are never renamed or written.
TEST_F(SettingsStoreFaultTest, SpecialFilesAreNeverRenamedOrWritten) {
    const fs::path fifo = dir_ / "pipe.db";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const fs::path& path : {fifo, fs::path("/dev/null"), fs::path("/dev/zero")}) {
        SCOPED_TRACE(path);
        SettingsStore::OpenReport report;
        auto store = OpenWith(path, &report);
        EXPECT_EQ(report.problem, Problem::NoFile);
        EXPECT_NE(report.reason.find("not a regular file"), std::string::npos) << report.reason;
        EXPECT_EQ(store->path(), ":memory:");
        store->SetInt("lv_tank", 3);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Little room left on the disk: a write that fails folds the WAL into the file and cuts it to
// nothing before it is tried again, so the game keeps saving as long as the save itself fits.
// On a small tmpfs with 64 KB free where this process may mount one (as root, or in a user
// namespace of its own), else with a 64 KB limit on the size of any file.
TEST_F(SettingsStoreFaultTest, WithLittleRoomLeftTheGameKeepsSaving) {
    const fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    const int result = InChild([&] {
        const bool mounted = MountTmpfs(disk, "size=256k");
        const fs::path save = disk / "save.db";
        {
            auto made = OpenWith(save, nullptr);
            for (int i = 0; i < 60; ++i) made->SetInt("bossLv" + std::to_string(i), 1);  // about the game's 7 KB
        }
        std::unique_ptr<FileSizeLimit> limit;
        if (mounted) {
            struct statvfs room {};
            statvfs(disk.c_str(), &room);
            const auto spare = int64_t(room.f_bavail) * int64_t(room.f_frsize) - 64 * 1024;
            if (spare > 0) WriteBytes(disk / "filler", std::string(size_t(spare), 'f'));
            std::cout << "a tmpfs with 64 KB free" << std::endl;
        } else {
            limit = std::make_unique<FileSizeLimit>(64 * 1024);
            std::cout << "no tmpfs can be mounted here: a 64 KB file-size limit" << std::endl;
        }
        auto store = OpenWith(save, nullptr);
        for (int i = 1; i <= 3000; ++i) {
            store->SetString("count_coin", std::to_string(i));
            if (i % 5 == 0) {
                steadyAdvance_ += std::chrono::seconds(1);
                store->Idle();
            }
        }
        if (store->writeFailing() || store->failedWrites() != 0) {
            for (const std::string& line : log_) std::cout << line << std::endl;
            return 10;
        }
        store.reset();
        return Open(save)->GetString("count_coin") == "3000" ? 0 : 11;
    });
    EXPECT_EQ(result, 0);
}

// A damaged save is moved aside and the newest backup that passes the check takes its place.
TEST_F(SettingsStoreFaultTest, DamagedSaveIsReplacedByTheNewestUsableBackup) {
    {
        auto store = OpenWith(save_, nullptr, true);
        store->SetInt("lv_tank", 10);
        wallAdvance_ = std::chrono::seconds(60);
        EXPECT_EQ(store->Backup(), save_.string() + ".backup-1-20240305-070909");
        store->SetInt("lv_tank", 11);
        wallAdvance_ = std::chrono::seconds(120);
    }  // the backup at close holds lv_tank 11
    const std::string newest = save_.string() + ".backup-2-20240305-071009";
    ASSERT_TRUE(fs::exists(newest));
    WriteBytes(save_.string() + ".backup-3-20240305-071109", "a backup cut short");  // newer, unusable
    WriteBytes(save_, "garbage where the save was");

    SettingsStore::OpenReport report;
    auto store = OpenWith(save_, &report, true);
    EXPECT_EQ(report.problem, Problem::Damaged);
    EXPECT_EQ(ReadBytes(report.movedAsidePath), "garbage where the save was");
    EXPECT_EQ(report.restoredFrom, newest);
    EXPECT_EQ(SaveBackups::TakenAt(report.restoredFrom), "2024-03-05 07:10:09");
    EXPECT_TRUE(report.persistent);
    EXPECT_EQ(store->GetInt("lv_tank"), 11);
}

// Backups rotate: at most five are kept, the oldest go first; a copy kept for the player is
// not part of the rotation.
TEST_F(SettingsStoreFaultTest, BackupsKeepTheNewestFive) {
    auto store = OpenWith(save_, nullptr, true);
    store->SetInt("lv_tank", 1);
    const std::string kept = store->KeepCopy("before-reset");
    EXPECT_EQ(kept, save_.string() + ".before-reset-20240305-070809");
    for (int i = 1; i <= 7; ++i) {
        wallAdvance_ = std::chrono::seconds(i);
        store->SetInt("lv_tank", i);
        store->Backup();
    }
    const auto backups = SaveBackups(save_.string(), {}).List();
    ASSERT_EQ(backups.size(), 5u);
    EXPECT_EQ(backups.front(), save_.string() + ".backup-7-20240305-070816");
    EXPECT_EQ(backups.back(), save_.string() + ".backup-3-20240305-070812");
    EXPECT_TRUE(fs::exists(kept));
}

// A save gone or emptied (what ext4 leaves after a crash that follows an unsynced create)
// beside its backups comes back from the newest one that passes the check, and play goes on
// from it: the backups are never overwritten by a new game.
TEST_F(SettingsStoreFaultTest, AMissingOrEmptySaveIsRestoredFromItsNewestBackup) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (int play = 1; play <= 5; ++play) {
            wallAdvance_ = std::chrono::seconds(60 * play);
            OpenWith(save_, nullptr, true)->SetInt("lv_tank", 40 + play);  // a backup at each close
        }
        if (empty)
            WriteBytes(save_, "");
        else
            fs::remove(save_);
        for (int play = 0; play < 4; ++play) {
            SettingsStore::OpenReport report;
            wallAdvance_ = std::chrono::seconds(600 + 60 * play);
            auto store = OpenWith(save_, &report, true);
            if (play == 0) {
                EXPECT_EQ(SaveBackups::TakenAt(report.restoredFrom), "2024-03-05 07:13:09");
            }
            EXPECT_EQ(store->GetInt("lv_tank"), 45 + play);
            store->SetInt("lv_tank", 46 + play);
        }
    }
}

// Backups a new game is started beside (none of them usable: nothing to restore) stay where
// the player can find them, however many backups the new game takes.
TEST_F(SettingsStoreFaultTest, ANewGameNeverRotatesAwayTheBackupsItFound) {
    const std::vector<std::string> found = {save_.string() + ".backup-20240301-070809",
                                            save_.string() + ".backup-20240302-070809"};
    for (const std::string& path : found) WriteBytes(path, "a backup cut short: " + path);
    for (int play = 1; play <= 7; ++play) {
        wallAdvance_ = std::chrono::seconds(60 * play);
        OpenWith(save_, nullptr, true)->SetInt("lv_tank", play);
    }
    for (const std::string& path : found) {
        const std::string now = fs::exists(path) ? path : path + ".kept";
        EXPECT_EQ(ReadBytes(now), "a backup cut short: " + path);
    }
}

// Backups are ranked by a number that only grows, whatever the clock says: five plays with the
// clock a year ahead, five at the right time, then damage: the last play comes back, and the
// player is told the time recorded with it. Two backups in one second never share a name.
TEST_F(SettingsStoreFaultTest, BackupsFollowTheirOrderNotTheClock) {
    for (int play = 1; play <= 10; ++play) {
        wallAdvance_ = std::chrono::seconds(play) + (play <= 5 ? std::chrono::hours(24 * 365) : std::chrono::hours(0));
        OpenWith(save_, nullptr, true)->SetString("count_dia", std::to_string(500 * play));
    }
    const auto backups = SaveBackups(save_.string(), {}).List();
    ASSERT_EQ(backups.size(), 5u);
    for (const std::string& b : backups) EXPECT_EQ(SaveBackups::TakenAt(b).substr(0, 4), "2024") << b;
    {
        auto store = OpenWith(save_, nullptr, true);
        const std::string a = store->Backup(), b = store->Backup();
        EXPECT_NE(a, b);
        EXPECT_TRUE(fs::exists(a) && fs::exists(b));
    }
    WriteBytes(save_, "damaged");
    SettingsStore::OpenReport report;
    auto store = OpenWith(save_, &report, true);
    EXPECT_EQ(store->GetString("count_dia"), "5000");
    EXPECT_EQ(SaveBackups::TakenAt(report.restoredFrom), "2024-03-05 07:08:19");
}

// Copies kept for the player (before an import, a reset, a restore) made within one second
// each keep their own state.
TEST_F(SettingsStoreFaultTest, CopiesKeptInOneSecondNeverOverwriteOneAnother) {
    auto store = OpenWith(save_, nullptr);
    std::vector<std::string> kept;
    for (int i = 1; i <= 3; ++i) {
        store->SetInt("lv_tank", i);
        kept.push_back(store->KeepCopy("before-import"));
    }
    ASSERT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), 3u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(RawValue(kept[size_t(i - 1)], "SELECT value FROM prefs WHERE key = 'lv_tank'"), std::to_string(i));
}

// A power cut that takes the save's last unsynced writes while a synced backup holds them: the
// newer backup wins, and the older save is kept aside as it was.
TEST_F(SettingsStoreFaultTest, ASaveOlderThanItsNewestBackupGivesWayToIt) {
    OpenWith(save_, nullptr, true)->SetString("count_dia", "1111");
    const std::string durable = ReadBytes(save_);
    wallAdvance_ = std::chrono::minutes(10);
    OpenWith(save_, nullptr, true)->SetString("count_dia", "7777");
    WriteBytes(save_, durable);

    SettingsStore::OpenReport report;
    auto store = OpenWith(save_, &report, true);
    EXPECT_EQ(store->GetString("count_dia"), "7777");
    EXPECT_EQ(ReadBytes(report.movedAsidePath), durable);
    EXPECT_EQ(SaveBackups::TakenAt(report.restoredFrom), "2024-03-05 07:18:09");
    store.reset();
    EXPECT_EQ(OpenWith(save_, &report, true)->GetString("count_dia"), "7777");
    EXPECT_TRUE(report.movedAsidePath.empty());               // once restored, the save is as new as its backups
    for (const auto& entry : fs::directory_iterator(dir_)) {  // checking a backup leaves nothing beside it
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find(".backup-") == std::string::npos || name.find("-shm") == std::string::npos) << name;
    }
}

// One save, whatever its name: a second copy through a symlink or a hard link hears that the
// game is already running; a save with other names is refused, so a journal left under one
// name can never be replayed over progress made under another; nothing is written.
TEST_F(SettingsStoreFaultTest, ASaveIsOneSaveWhateverItsName) {
    MakeSave({{"lv_tank", 7}});
    const fs::path symlink = dir_ / "symlink.db", hardLink = dir_ / "hard.db";
    fs::create_symlink(save_, symlink);
    {
        auto first = Open(save_);
        SettingsStore::OpenReport report;
        OpenWith(symlink, &report);
        EXPECT_EQ(report.problem, Problem::SecondCopy);
        fs::create_hard_link(save_, hardLink);
        OpenWith(hardLink, &report);
        EXPECT_EQ(report.problem, Problem::SecondCopy);
    }
    const std::string bytes = ReadBytes(save_);
    for (const fs::path& name : {save_, hardLink, symlink}) {
        SCOPED_TRACE(name);
        SettingsStore::OpenReport report;
        auto store = OpenWith(name, &report);
        EXPECT_FALSE(report.persistent);
        EXPECT_NE(report.reason.find("hard links"), std::string::npos) << report.reason;
        store->SetInt("lv_tank", 8);
    }
    EXPECT_EQ(ReadBytes(save_), bytes);
    EXPECT_FALSE(fs::exists(hardLink.string() + "-wal"));
}

// Under "every unsynced write lost", a power cut at any moment of steady play takes at most
// the last 30 s of writes.
TEST_F(SettingsStoreFaultTest, APowerCutTakesAtMostThirtySecondsOfPlay) {
    PowerCutVfs vfs;
    auto store = OpenWith(save_, nullptr);
    int worst = 0;
    for (int second = 1; second <= 240; ++second) {
        steadyAdvance_ = std::chrono::seconds(second);
        for (int i = 0; i < 3; ++i) store->SetString("count_coin", std::to_string(second));
        store->Idle();
        vfs.Image(dir_, dir_ / "cut");
        const std::string left = Open(dir_ / "cut" / "save.db")->GetString("count_coin");
        worst = std::max(worst, second - (left.empty() ? 0 : std::stoi(left)));
    }
    EXPECT_LE(worst, 30);
}

}  // namespace
}  // namespace engine
