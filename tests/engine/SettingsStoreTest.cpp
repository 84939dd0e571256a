/*
 * Checks SettingsStore from the outside: writes go in through the store, and the result is read
 * back through another Open, raw SQL or the plain bytes of the file. Stores are usually closed
 * before save_ is inspected, because in WAL mode recent commits sit in a -wal file until the last
 * connection closes and folds them in. After the basic reads and writes come writes cut off by
 * SIGKILL, then files that Open must judge. Damaged or foreign saves must end up whole under the
 * Broken() name, with a working store at the old path, while unusable paths give a store in
 * memory.
 */
#include "engine/store/SettingsStore.h"

#include <limits>

#include "tests/engine/StoreTestSupport.h"

namespace engine {
namespace {

using namespace storetest;
namespace fs = std::filesystem;
using Kind = SettingsStore::Kind;

TEST_F(SettingsStoreTest, NeverWrittenKeysReadZeroAndEmptyInEveryKindOfStore) {
    for (const std::string& path : {std::string(), std::string(":memory:"), (dir_ / "new.db").string()}) {
        SCOPED_TRACE(path);
        auto store = SettingsStore::Open(path);
        EXPECT_EQ(store->GetInt("lv_tank"), 0);
        EXPECT_EQ(store->GetString("count_coin"), "");
        // Comes after the two reads on purpose: asking for a missing key must not create a row for
        // it.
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
    store->SetString("beforeTime0", "");                      // an empty string is still a written key
    store->SetInt("count_coin", 5);                           // string -> int
    store->SetString("bgm", "on, \"quoted\"\n\xED\x95\x9C");  // int -> string, any bytes

    EXPECT_EQ(store->GetInt("bossLv12"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("count_coin"), 5);
    // GetString on an int key gives the empty string, not "5", so a caller has to ask for the kind
    // that was written last.
    EXPECT_EQ(store->GetString("count_coin"), "");  // read as the kind it no longer has
    EXPECT_EQ(store->GetInt("bgm"), 0);
    EXPECT_EQ(store->GetString("bgm"), "on, \"quoted\"\n\xED\x95\x9C");
    EXPECT_TRUE(store->HasKey("beforeTime0"));
    // PeekString has to agree with GetString for string keys, for an int key, for a written empty
    // string and for a key that does not exist.
    for (const char* key : {"bossLv12", "count_coin", "bgm", "beforeTime0", "never"})
        EXPECT_EQ(store->PeekString(key), store->GetString(key)) << key;

    const auto all = store->All();
    // "never" was only read, so it adds no entry. The entries are expected in key order, not write
    // order: bossLv12 was written first but comes third. The ASSERT stops the test before the
    // indexing below could run past the end.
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
    // The test creates neither a nor b, so Open has to make both folders before it can create the
    // file.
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
    // Three writes to two keys leave two rows, so the second lv_tank write replaced the first one.
    EXPECT_EQ(store->All().size(), 2u);
}

// A process killed right after its writes returned has lost none of them, and the next start
// reads them all.
TEST_F(SettingsStoreTest, EveryWriteIsCommittedBeforeTheCallReturns) {
    ASSERT_EQ(InChild([&] {
                  auto store = Open(save_);
                  store->SetInt("tuto1", 1);
                  store->SetString("count_coin", "12345678901");
                  {
                      // This scope closes before the kill, so its two writes count as returned and
                      // must both be found afterwards.
                      SettingsStore::Transaction purchase(*store);
                      store->SetString("count_coin", "345678901");
                      store->SetInt("lv_tank", 9);
                  }
                  // SIGKILL runs no destructors, so the store gets no chance to flush or close.
                  // Whatever the parent reads below was already in the files.
                  raise(SIGKILL);
                  return 0;
              }),
              128 + SIGKILL);
    // The journal mode is recorded in the database file itself, so a separate raw connection sees
    // the mode the store chose.
    EXPECT_EQ(RawValue(save_, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(RawValue(save_, "SELECT kind || ':' || value FROM prefs WHERE key = 'tuto1'"), "int:1");
    // The || above turns its operands into text, so a value stored as the text '1' would also give
    // "int:1". Only typeof shows that a real integer was stored.
    EXPECT_EQ(RawValue(save_, "SELECT typeof(value) FROM prefs WHERE key = 'tuto1'"), "integer");
    EXPECT_EQ(RawValue(save_, "SELECT kind || ':' || value FROM prefs WHERE key = 'count_coin'"), "string:345678901");
    EXPECT_EQ(Open(save_)->GetInt("lv_tank"), 9);
}

// Writes inside a transaction wait for its end and then land together; nested scopes end
// with the outermost.
TEST_F(SettingsStoreTest, TransactionCommitsItsWritesTogetherAtItsEnd) {
    ASSERT_EQ(InChild([&] {
                  auto store = Open(save_);
                  store->SetInt("lv_tank", 1);
                  SettingsStore::Transaction outer(*store);
                  store->SetString("count_coin", "0");
                  {
                      SettingsStore::Transaction inner(*store);
                      store->SetInt("lv_tank", 2);
                  }
                  raise(SIGKILL);  // before the outer scope ends: nothing of it may be in the file
                  return 0;
              }),
              128 + SIGKILL);
    auto store = Open(save_);
    // The 1 was written before outer began and was committed by itself. The 2 was written under
    // inner, whose end must leave the commit to outer, and outer was killed before it ended. Had
    // inner committed, this would read 2 and count_coin would exist.
    EXPECT_EQ(store->GetInt("lv_tank"), 1);
    EXPECT_FALSE(store->HasKey("count_coin"));
}

TEST_F(SettingsStoreTest, MissingAndZeroByteFilesStartFreshWithoutMovingAnything) {
    // SQLite takes a zero-byte file for a new, empty database, so this is a first start and not a
    // broken save.
    WriteBytes(dir_ / "empty.db", "");
    for (const fs::path& path : {dir_ / "missing.db", dir_ / "empty.db"}) {
        SCOPED_TRACE(path);
        SettingsStore::OpenReport report;
        auto store = Open(path, &report);
        EXPECT_TRUE(report.persistent);
        EXPECT_TRUE(report.movedAsidePath.empty());
        EXPECT_TRUE(report.reason.empty());
        store->SetInt("default_setup", 1);
        // Closes the store so that the next Open has to get the value from the file.
        store.reset();
        EXPECT_EQ(Open(path)->GetInt("default_setup"), 1);
    }
    EXPECT_FALSE(fs::exists(dir_ / "empty.db.broken-20240305-070809"));
}

// A valid save with enough rows to fill several pages, as the game would leave it.
std::string RealSave(const fs::path& path) {
    {
        auto store = SettingsStore::Open(path.string());
        // The values alone come to 300 * 40 = 12000 bytes, more than two pages of 4096. The store
        // closes at the end of the scope, so the bytes read afterwards are a complete file with no
        // -wal needed.
        for (int i = 0; i < 300; ++i) store->SetString("beforeTime" + std::to_string(i), std::string(40, 'x'));
    }
    return ReadBytes(path);
}

struct BrokenCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. Cases that
    // need a real save build it at scratch, so save_ holds only the bytes the test puts there.
    std::string (*bytes)(const fs::path& scratch);
};

// GoogleTest finds this by argument type and prints the case name instead of a dump of the
// struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

const BrokenCase kBrokenCases[] = {
    {"Text", [](const fs::path&) { return std::string("lv_tank=3\ncount_coin=100\n"); }},
    {"BinaryNoise",
     [](const fs::path&) {
         std::string noise(8192, '\0');
         // The pattern is the same on every run, so a failure can be repeated. Byte 0 is 0 and
         // byte 1 is 187, so the file does not start with SQLite's header text.
         for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
         return noise;
     }},
    {"TruncatedSave",
     [](const fs::path& scratch) {
         const std::string save = RealSave(scratch);
         // The header survives the cut, so the file still looks like a database at its start while
         // half of its content is gone.
         return save.substr(0, save.size() / 2);
     }},
    {"GarbledPage",
     [](const fs::path& scratch) {
         std::string save = RealSave(scratch);
         // Overwrites bytes 4104 to 4295, inside the second page when pages are 4096 bytes. The
         // file size and the first page with the header stay right, so the damage shows only when
         // later pages are examined.
         for (size_t i = 4096 + 8; i < 4096 + 200; ++i) save[i] = '\xAB';
         return save;
     }},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one SettingsStoreTest already has.
class SettingsStoreBrokenTest : public SettingsStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SettingsStoreBrokenTest, BrokenSaveIsMovedAsideIntactAndAFreshStoreWorks) {
    const std::string bytes = GetParam().bytes(dir_ / "scratch.db");
    WriteBytes(save_, bytes);

    SettingsStore::OpenReport report;
    auto store = Open(save_, &report);
    EXPECT_EQ(report.movedAsidePath, Broken());
    EXPECT_FALSE(report.reason.empty());
    EXPECT_TRUE(report.persistent);
    // Equal bytes show that examining the file changed nothing in it before it was moved.
    EXPECT_EQ(ReadBytes(Broken()), bytes);
    EXPECT_TRUE(Logged("E ", Broken()));

    EXPECT_TRUE(store->All().empty());
    store->SetInt("lv_tank", 2);
    store.reset();
    // The replacement must pass the checks on the next start too, and not be moved aside in its
    // turn.
    EXPECT_EQ(Open(save_)->GetInt("lv_tank"), 2);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Saves, SettingsStoreBrokenTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, DatabaseWithWrongSchemaIsMovedAsideIntact) {
    // Each of these is a sound SQLite file, so only a look at the table layout can reject it. In
    // turn: no kind column and no primary key, a key column under another name, one column too
    // many, no value column, and no prefs table at all.
    const char* schemas[] = {
        "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('lv_tank', 3);",
        "CREATE TABLE prefs(name TEXT PRIMARY KEY, kind TEXT NOT NULL, value);",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, extra);",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL);",
        "CREATE TABLE scores(id INTEGER PRIMARY KEY, points INTEGER); INSERT INTO scores VALUES(1, 99);",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        // Clears the files of the previous round. A leftover moved-aside file would make the next
        // one take a "-2" name, and the check against Broken() would fail.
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
        store.reset();
        EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'count_coin'"), "7");
    }
}

// SQL carried in a save never runs against the player: the file is kept aside as it was, and
// its values play on from a clean file that holds the game's table and nothing else.
TEST_F(SettingsStoreTest, SqlInASaveNeverRunsAndItsValuesGoIntoACleanFile) {
    struct Hostile {
        const char* name;
        const char* sql;
    };
    // Carried over, the first trigger would silently drop updates of count_dia, the second would
    // set it back to '0', the third would count to 3000000 on each update, and the CHECK would
    // refuse any count_dia but '5000'. The last case adds objects that do nothing by themselves
    // but still do not belong in a save.
    const Hostile cases[] = {
        {"IgnoredWrites",
         "CREATE TRIGGER t BEFORE UPDATE ON prefs WHEN new.key = 'count_dia' BEGIN SELECT RAISE(IGNORE); END"},
        {"ResetDiamonds",
         "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = '0' WHERE key = 'count_dia'; END"},
        {"SlowWrites",
         "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN SELECT count(*) FROM (WITH RECURSIVE c(x) AS "
         "(SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000000) SELECT x FROM c); END"},
        {"FailingCheck",
         "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
         "value, CHECK(key <> 'count_dia' OR value = '5000')); INSERT INTO prefs SELECT * FROM old; DROP TABLE old"},
        {"OtherObjects", "CREATE TABLE other(x); CREATE VIEW v AS SELECT 1; CREATE INDEX i ON prefs(value)"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            auto store = Open(save_);
            // The store writes the save itself, so the SQL run afterwards is the only thing that
            // sets it apart from a normal one.
            store->SetInt("lv_tank", 41);
            store->SetString("count_dia", "5000");
        }
        RawExec(save_, c.sql);
        const std::string bytes = ReadBytes(save_);

        SettingsStore::OpenReport report;
        auto store = Open(save_, &report);
        EXPECT_EQ(report.movedAsidePath, Broken());
        // The two rows are lv_tank and count_dia. Unlike the wrong schemas above, these files
        // still have a prefs table whose rows can be copied.
        EXPECT_EQ(report.rescuedRows, 2);
        EXPECT_EQ(ReadBytes(Broken()), bytes);
        EXPECT_EQ(store->GetInt("lv_tank"), 41);
        EXPECT_EQ(store->GetString("count_dia"), "5000");
        // Changes the very value the cases interfere with; the raw read below must find 5100, not
        // 5000 or 0.
        store->SetString("count_dia", "5100");
        store->SetString("count_coin", "7");
        store.reset();
        // SQLite creates sqlite_autoindex_prefs_1 by itself for the text primary key, so these two
        // names mean one table and nothing added to it.
        EXPECT_EQ(RawValue(save_, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema ORDER BY name)"),
                  "prefs sqlite_autoindex_prefs_1");
        EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'count_dia'"), "5100");
        EXPECT_EQ(Open(save_)->GetString("count_coin"), "7");
    }
}

// Breaking twice in the same second must not overwrite the first file moved aside, and the
// journal files go with the save they belong to.
TEST_F(SettingsStoreTest, MovingAsideTakesTheSidecarsAndNeverOverwrites) {
    WriteBytes(save_, "first broken save");
    WriteBytes(save_.string() + "-wal", "first wal");
    // Closes the fresh store at once, so no connection is open on save_ when the next lines
    // overwrite it.
    Open(save_).reset();
    WriteBytes(save_, "second broken save");
    WriteBytes(save_.string() + "-wal", "second wal");
    SettingsStore::OpenReport report;
    auto store = Open(save_, &report);

    EXPECT_EQ(report.movedAsidePath, Broken("-2"));
    EXPECT_EQ(ReadBytes(Broken()), "first broken save");
    EXPECT_EQ(ReadBytes(Broken("-wal")), "first wal");
    EXPECT_EQ(ReadBytes(Broken("-2")), "second broken save");
    // The number goes before "-wal", so the moved pair still follows SQLite's rule that the
    // journal is named after its database plus "-wal".
    EXPECT_EQ(ReadBytes(Broken("-2-wal")), "second wal");
    store->SetInt("sound", 0);
    store.reset();
    // An int 0 is stored as a row of its own, although GetInt would also return 0 for a missing
    // key.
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
    // Both files are copied while db is still open, because closing the last connection would fold
    // the -wal into the main file and delete it.
    const std::string main = ReadBytes(other);
    const std::string wal = ReadBytes(other.string() + "-wal");
    sqlite3_close(db);
    // Without commits waiting in the -wal, the byte comparison at the end would prove nothing.
    ASSERT_FALSE(wal.empty());
    WriteBytes(save_, main);
    WriteBytes(save_.string() + "-wal", wal);

    SettingsStore::OpenReport report;
    // The returned store is dropped at the end of this statement, so even opening and closing must
    // leave the moved pair as it was.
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
    // A folder in the place of the file, a plain file in the place of a folder, and a name of 303
    // characters.
    for (const fs::path& path : {dir_ / "folder.db", dir_ / "file" / "save.db", tooLong}) {
        SCOPED_TRACE(path);
        SettingsStore::OpenReport report;
        auto store = Open(path, &report);
        EXPECT_FALSE(report.persistent);
        EXPECT_FALSE(report.reason.empty());
        // An unusable path is not a broken save: folder.db exists under the requested name and
        // must still not be renamed.
        EXPECT_TRUE(report.movedAsidePath.empty());
        EXPECT_EQ(store->path(), ":memory:");
        store->SetInt("lv_heli", 4);
        EXPECT_EQ(store->GetInt("lv_heli"), 4);
        EXPECT_TRUE(Logged("E ", "changes will not be saved"));
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
    EXPECT_EQ(ReadBytes(dir_ / "file"), "not a folder");
}

// Rows the game could not have written read as 0 with an error naming the key, and stay on
// disk untouched until the game writes the key again.
TEST_F(SettingsStoreTest, RowsThatDoNotFitTheirKindReadZeroAndAreKept) {
    // Lets the store create its table and closes it at the end of the statement, so the rows below
    // go into a genuine save.
    Open(save_)->SetInt("lv_tank", 5);
    // Text under int, a number above the int32_t maximum of 2147483647, a fraction, and an integer
    // under string. Cut to 32 bits, 5000000000 would become 705032704, a wrong value that looks
    // real, so it has to read as 0.
    RawExec(save_,
            "INSERT INTO prefs VALUES('lv_rapid', 'int', 'three'), ('lv_dual', 'int', 5000000000),"
            " ('lv_heli', 'int', 2.5), ('count_dia', 'string', 17)");

    auto store = Open(save_);
    EXPECT_EQ(store->GetInt("lv_tank"), 5);
    EXPECT_EQ(store->GetInt("lv_rapid"), 0);
    EXPECT_EQ(store->GetInt("lv_dual"), 0);
    EXPECT_EQ(store->GetInt("lv_heli"), 0);
    // The string kind is more lenient: the integer 17 has an exact text form, so it is returned
    // and not replaced by an empty string.
    EXPECT_EQ(store->GetString("count_dia"), "17");
    EXPECT_TRUE(Logged("E ", "\"lv_rapid\""));
    EXPECT_TRUE(Logged("E ", "\"lv_dual\""));
    EXPECT_TRUE(Logged("E ", "\"lv_heli\""));
    store.reset();
    EXPECT_EQ(RawValue(save_, "SELECT value FROM prefs WHERE key = 'lv_dual'"), "5000000000");
}

}  // namespace
}  // namespace engine
