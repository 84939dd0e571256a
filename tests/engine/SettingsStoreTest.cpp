#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = SettingsStore::Kind;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another process would.
void RawExec(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// One value from the file, read by a connection of its own.
std::string RawValue(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string value = "<no row>";
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = fs::temp_directory_path() / ("barrage-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        save_ = dir_ / "save.db";
        Log::SetQuiet(true);
        Log::Capture(&log_);
    }
    void TearDown() override {
        Log::Capture(nullptr);
        Log::SetQuiet(false);
        fs::remove_all(dir_);
    }

    std::unique_ptr<SettingsStore> Open(const fs::path& path, SettingsStore::OpenReport* report = nullptr) {
        return SettingsStore::Open(path.string(), report, [] { return LocalTime(2024, 3, 5, 7, 8, 9); });
    }
    std::string Broken(const std::string& suffix = "") const {
        return save_.string() + ".broken-20240305-070809" + suffix;
    }
    bool Logged(const std::string& prefix, const std::string& part) const {
        for (const std::string& line : log_) {
            if (line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    fs::path dir_;
    fs::path save_;
    std::vector<std::string> log_;
};

TEST_F(SettingsStoreTest, NeverWrittenKeysReadZeroAndEmptyInEveryKindOfStore) {
    for (const std::string& path : {std::string(), std::string(":memory:"), (dir_ / "new.db").string()}) {
        SCOPED_TRACE(path);
        auto store = SettingsStore::Open(path);
        EXPECT_EQ(store->GetInt("lv_tank"), 0);
        EXPECT_EQ(store->GetString("count_coin"), "");
        EXPECT_FALSE(store->HasKey("lv_tank"));
        EXPECT_TRUE(store->All().empty());
        store->SetInt("lv_tank", 3);
        EXPECT_EQ(store->GetInt("lv_tank"), 3);
    }
    EXPECT_EQ(SettingsStore::Open("")->path(), ":memory:");
}

TEST_F(SettingsStoreTest, OverwritesAndKindChangesReadBackAsLastWritten) {
    auto store = Open(save_);
    store->SetInt("bossLv12", 1);
    store->SetInt("bossLv12", std::numeric_limits<int32_t>::min());
    store->SetInt("bgm", std::numeric_limits<int32_t>::max());
    store->SetString("count_coin", "999999999");
    store->SetString("beforeTime0", "-8584635123456789012");
    store->SetString("beforeTime0", "");  // an empty string is still a written key
    store->SetInt("count_coin", 5);       // string -> int
    store->SetString("bgm", "on, \"quoted\"\n\xED\x95\x9C");  // int -> string, any bytes

    EXPECT_EQ(store->GetInt("bossLv12"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("count_coin"), 5);
    EXPECT_EQ(store->GetString("count_coin"), "");  // read as the kind it no longer has
    EXPECT_EQ(store->GetInt("bgm"), 0);
    EXPECT_EQ(store->GetString("bgm"), "on, \"quoted\"\n\xED\x95\x9C");
    EXPECT_TRUE(store->HasKey("beforeTime0"));

    const auto all = store->All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].key, "beforeTime0");
    EXPECT_EQ(all[0].kind, Kind::String);
    EXPECT_EQ(all[1].key, "bgm");
    EXPECT_EQ(all[1].kind, Kind::String);
    EXPECT_EQ(all[2].key, "bossLv12");
    EXPECT_EQ(all[2].intValue, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(all[3].key, "count_coin");
    EXPECT_EQ(all[3].kind, Kind::Int);
    EXPECT_EQ(all[3].intValue, 5);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningInAFolderItCreated) {
    const fs::path nested = dir_ / "a" / "b" / "save.db";
    {
        auto store = Open(nested);
        store->SetInt("lv_tank", 7);
        store->SetString("count_dia", "-42");
        store->SetInt("lv_tank", 8);
    }
    SettingsStore::OpenReport report;
    auto store = Open(nested, &report);
    EXPECT_EQ(store->path(), nested.string());
    EXPECT_TRUE(report.persistent);
    EXPECT_TRUE(report.movedAsidePath.empty());
    EXPECT_EQ(store->GetInt("lv_tank"), 8);
    EXPECT_EQ(store->GetString("count_dia"), "-42");
    EXPECT_EQ(store->All().size(), 2u);
}

// Another connection sees each write while the writer is still open: nothing waits for a close.
TEST_F(SettingsStoreTest, EveryWriteIsCommittedBeforeTheCallReturns) {
    auto store = Open(save_);
    store->SetInt("tuto1", 1);
    store->SetString("count_coin", "12345678901");
    EXPECT_EQ(RawValue(save_, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RawValue(save_, "SELECT kind || ':' || value FROM prefs WHERE key = 'tuto1'"), "int:1");
    EXPECT_EQ(RawValue(save_, "SELECT typeof(value) FROM prefs WHERE key = 'tuto1'"), "integer");
    EXPECT_EQ(RawValue(save_, "SELECT kind || ':' || value FROM prefs WHERE key = 'count_coin'"),
              "string:12345678901");

    auto second = Open(save_);
    EXPECT_EQ(second->GetInt("tuto1"), 1);
    EXPECT_EQ(second->GetString("count_coin"), "12345678901");
    store->SetInt("tuto1", 0);
    EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'tuto1'"), "0");
}

TEST_F(SettingsStoreTest, MissingAndZeroByteFilesStartFreshWithoutMovingAnything) {
    WriteBytes(dir_ / "empty.db", "");
    for (const fs::path& path : {dir_ / "missing.db", dir_ / "empty.db"}) {
        SCOPED_TRACE(path);
        SettingsStore::OpenReport report;
        auto store = Open(path, &report);
        EXPECT_TRUE(report.persistent);
        EXPECT_TRUE(report.movedAsidePath.empty());
        EXPECT_TRUE(report.reason.empty());
        store->SetInt("default_setup", 1);
        EXPECT_EQ(Open(path)->GetInt("default_setup"), 1);
    }
    EXPECT_FALSE(fs::exists(dir_ / "empty.db.broken-20240305-070809"));
}

// A valid save with enough rows to fill several pages, as the game would leave it.
std::string RealSave(const fs::path& path) {
    {
        auto store = SettingsStore::Open(path.string());
        for (int i = 0; i < 300; ++i) store->SetString("beforeTime" + std::to_string(i), std::string(40, 'x'));
    }
    return ReadBytes(path);
}

struct BrokenCase {
    const char* name;
    std::string (*bytes)(const fs::path& scratch);
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

const BrokenCase kBrokenCases[] = {
    {"Text", [](const fs::path&) { return std::string("lv_tank=3\ncount_coin=100\n"); }},
    {"BinaryNoise",
     [](const fs::path&) {
         std::string noise(8192, '\0');
         for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
         return noise;
     }},
    {"TruncatedSave",
     [](const fs::path& scratch) {
         const std::string save = RealSave(scratch);
         return save.substr(0, save.size() / 2);
     }},
    {"GarbledPage",
     [](const fs::path& scratch) {
         std::string save = RealSave(scratch);
         for (size_t i = 4096 + 8; i < 4096 + 200; ++i) save[i] = '\xAB';
         return save;
     }},
};

class SettingsStoreBrokenTest : public SettingsStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SettingsStoreBrokenTest, BrokenSaveIsMovedAsideIntactAndAFreshStoreWorks) {
    const std::string bytes = GetParam().bytes(dir_ / "scratch.db");
    WriteBytes(save_, bytes);

    SettingsStore::OpenReport report;
    auto store = Open(save_, &report);
    EXPECT_EQ(report.movedAsidePath, Broken());
    EXPECT_FALSE(report.reason.empty());
    EXPECT_TRUE(report.persistent);
    EXPECT_EQ(ReadBytes(Broken()), bytes);
    EXPECT_TRUE(Logged("E ", Broken()));

    EXPECT_TRUE(store->All().empty());
    store->SetInt("lv_tank", 2);
    store.reset();
    EXPECT_EQ(Open(save_)->GetInt("lv_tank"), 2);
}

INSTANTIATE_TEST_SUITE_P(Saves, SettingsStoreBrokenTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, DatabaseWithWrongSchemaIsMovedAsideIntact) {
    const char* schemas[] = {
        "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('lv_tank', 3);",
        "CREATE TABLE prefs(name TEXT PRIMARY KEY, kind TEXT NOT NULL, value);",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, extra);",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL);",
        "CREATE TABLE scores(id INTEGER PRIMARY KEY, points INTEGER); INSERT INTO scores VALUES(1, 99);",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        RawExec(save_, schema);
        const std::string bytes = ReadBytes(save_);

        SettingsStore::OpenReport report;
        auto store = Open(save_, &report);
        EXPECT_EQ(report.movedAsidePath, Broken());
        EXPECT_NE(report.reason.find("schema"), std::string::npos) << report.reason;
        EXPECT_EQ(ReadBytes(Broken()), bytes);
        store->SetString("count_coin", "7");
        EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'count_coin'"), "7");
    }
}

// Breaking twice in the same second must not overwrite the first file moved aside, and the
// journal files go with the save they belong to.
TEST_F(SettingsStoreTest, MovingAsideTakesTheSidecarsAndNeverOverwrites) {
    WriteBytes(save_, "first broken save");
    WriteBytes(save_.string() + "-wal", "first wal");
    Open(save_).reset();
    WriteBytes(save_, "second broken save");
    WriteBytes(save_.string() + "-wal", "second wal");
    SettingsStore::OpenReport report;
    auto store = Open(save_, &report);

    EXPECT_EQ(report.movedAsidePath, Broken("-2"));
    EXPECT_EQ(ReadBytes(Broken()), "first broken save");
    EXPECT_EQ(ReadBytes(Broken("-wal")), "first wal");
    EXPECT_EQ(ReadBytes(Broken("-2")), "second broken save");
    EXPECT_EQ(ReadBytes(Broken("-2-wal")), "second wal");
    store->SetInt("sound", 0);
    EXPECT_EQ(RawValue(save_, "SELECT kind FROM prefs WHERE key = 'sound'"), "int");
}

// A killed process leaves its last commits in the -wal. Checking the file must not fold them
// into it: the pair moved aside is byte for byte what was left.
TEST_F(SettingsStoreTest, LiveWalOfABrokenSaveIsMovedAsideUnmerged) {
    const fs::path other = dir_ / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE scores(id INTEGER PRIMARY KEY, points);"
                           "INSERT INTO scores VALUES(1, 99);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string main = ReadBytes(other);
    const std::string wal = ReadBytes(other.string() + "-wal");
    sqlite3_close(db);
    ASSERT_FALSE(wal.empty());
    WriteBytes(save_, main);
    WriteBytes(save_.string() + "-wal", wal);

    SettingsStore::OpenReport report;
    Open(save_, &report);
    EXPECT_EQ(report.movedAsidePath, Broken());
    EXPECT_EQ(ReadBytes(Broken()), main);
    EXPECT_EQ(ReadBytes(Broken("-wal")), wal);
}

TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    fs::create_directories(dir_ / "folder.db");
    WriteBytes(dir_ / "file", "not a folder");
    // A name longer than the file system allows once threw out of Open.
    const fs::path tooLong = dir_ / (std::string(300, 'a') + ".db");
    for (const fs::path& path : {dir_ / "folder.db", dir_ / "file" / "save.db", tooLong}) {
        SCOPED_TRACE(path);
        SettingsStore::OpenReport report;
        auto store = Open(path, &report);
        EXPECT_FALSE(report.persistent);
        EXPECT_FALSE(report.reason.empty());
        EXPECT_TRUE(report.movedAsidePath.empty());
        EXPECT_EQ(store->path(), ":memory:");
        store->SetInt("lv_heli", 4);
        EXPECT_EQ(store->GetInt("lv_heli"), 4);
        EXPECT_TRUE(Logged("E ", "changes will not be saved"));
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
    EXPECT_EQ(ReadBytes(dir_ / "file"), "not a folder");
}

// Another program holds the write lock past the busy timeout: the write is logged as lost,
// the session keeps the value, and later writes go through once the lock is gone.
TEST_F(SettingsStoreTest, RefusedWriteIsLoggedAndKeptForTheSession) {
    auto store = Open(save_);
    store->SetInt("lv_dual", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("lv_dual", 2);
    EXPECT_EQ(store->GetInt("lv_dual"), 2);
    EXPECT_TRUE(Logged("E ", "\"lv_dual\" not saved"));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'lv_dual'"), "1");
    store->SetInt("lv_dual", 3);
    EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'lv_dual'"), "3");
}

// Rows the game could not have written read as 0 with an error naming the key, and stay on
// disk untouched until the game writes the key again.
TEST_F(SettingsStoreTest, RowsThatDoNotFitTheirKindReadZeroAndAreKept) {
    Open(save_)->SetInt("lv_tank", 5);
    RawExec(save_,
            "INSERT INTO prefs VALUES('lv_rapid', 'int', 'three'), ('lv_dual', 'int', 5000000000),"
            " ('lv_heli', 'int', 2.5), ('count_dia', 'string', 17)");

    auto store = Open(save_);
    EXPECT_EQ(store->GetInt("lv_tank"), 5);
    EXPECT_EQ(store->GetInt("lv_rapid"), 0);
    EXPECT_EQ(store->GetInt("lv_dual"), 0);
    EXPECT_EQ(store->GetInt("lv_heli"), 0);
    EXPECT_EQ(store->GetString("count_dia"), "17");
    EXPECT_TRUE(Logged("E ", "\"lv_rapid\""));
    EXPECT_TRUE(Logged("E ", "\"lv_dual\""));
    EXPECT_TRUE(Logged("E ", "\"lv_heli\""));
    EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'lv_dual'"), "5000000000");
}

}  // namespace
}  // namespace engine
