// The binary from a fresh save: splash, game scene, first-run save, broken saves and
// broken scripts.
#include <gtest/gtest.h>

#include "ScenarioSupport.h"

using namespace scenario;

namespace {

// Pairs of key and value. The values are text only to fit one array type; the test turns them into
// numbers before comparing them with the dump.
const char* const kFirstRunInts[][2] = {{"default_setup", "1"},
                                        {"lv_tank", "1"},
                                        {"lv_critical", "1"},
                                        {"lv_dummy", "1"},
                                        {"lv_rapid", "0"},
                                        {"lv_dual", "0"},
                                        {"lv_heli", "0"},
                                        {"image_heli", "0"},
                                        {"lv_tank_achievement", "1"},
                                        {"lv_cri_achievement", "1"},
                                        {"lv_dummy_achievement", "1"},
                                        {"lv_rapid_achievement", "0"},
                                        {"lv_dual_achievement", "0"},
                                        {"lv_heli_achievement", "0"},
                                        {"adslevel", "1"},
                                        {"adsexp", "0"},
                                        {"adslevel2", "1"},
                                        {"tuto2", "0"},
                                        {"tuto3", "0"},
                                        {"bgm", "1"},
                                        {"sound", "1"}};

}  // namespace

TEST(StartupScenario, FreshSaveReachesTheGameSceneWithEveryFirstRunKey) {
    TempDir dir;
    const auto save = (dir.path / "save.db").string();
    // The first dump comes before any waiting and so still sees the splash; the second, after 4
    // seconds, sees the game scene, by which time the first-run keys must be in the store.
    auto r = Script(dir, "dump\nwait 4\ndump\nquit\n", "--save " + Quote(save));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Stops here on a wrong count, because the lines below index both dumps.
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(r.dumps[0]["scene"], 0);  // the splash
    const auto& d = r.dumps[1];
    EXPECT_EQ(d["scene"], 1);
    const auto& store = d["store"];
    // The -1 stands in for a missing key. No first-run value is -1, so an absent key fails just as
    // a wrong number does, and the failure names it.
    for (auto& [key, value] : kFirstRunInts) EXPECT_EQ(store.value(key, -1), std::stoi(value)) << key;
    // Coins and diamonds are kept as strings, unlike the whole numbers above. Only the type of the
    // coins is checked; the diamonds must be exactly "0".
    EXPECT_EQ(store["count_coin"].is_string(), true);
    EXPECT_EQ(store["count_dia"], "0");
    // The per-index keys run from bossState0 to bossState15, and likewise for the others. A
    // beforeTime key must be absent altogether on a fresh save, not merely 0.
    for (int i = 0; i < 16; ++i) {
        const auto idx = std::to_string(i);
        EXPECT_EQ(store.value("bossState" + idx, -1), 0);
        EXPECT_EQ(store.value("bossLv" + idx, -1), 1);
        EXPECT_EQ(store.value("cardState" + idx, -1), 0);
        EXPECT_FALSE(store.contains("beforeTime" + idx));
    }
    EXPECT_EQ(d["game"]["isAutoMode"], true);
    EXPECT_EQ(d["game"]["lvTank"], 1);
    EXPECT_TRUE(fs::exists(save));
}

TEST(StartupScenario, CorruptSaveIsMovedAsideAndTheGameStarts) {
    TempDir dir;
    const auto save = dir.path / "save.db";
    const std::string garbage = "this is not a database, but it was somebody's progress";
    // Written and read back in binary, so the comparison further down is byte for byte.
    std::ofstream(save, std::ios::binary) << garbage;
    auto r = Script(dir, "wait 4\ndump\n", "--save " + Quote(save.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(r.dumps[0]["scene"], 1);
    EXPECT_NE(r.err.find("kept as"), std::string::npos) << r.err;
    int aside = 0;
    // The rest of the copy's name is not fixed, so the folder is searched by prefix; rfind from
    // position 0 is a "starts with" test. Counting every match, rather than stopping at the first,
    // also catches a save that was moved aside twice.
    for (auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().rfind("save.db.broken-", 0) == 0) {
            ++aside;
            EXPECT_EQ(ReadFile(e.path()), garbage);
        }
    EXPECT_EQ(aside, 1);
}

TEST(StartupScenario, ScriptErrorsStopWithExitCodeTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", ":2: unknown command \"fly\""},
        {"# comment\n\nwait x\n", ":3: usage: wait SECONDS"},
        {"press NoSuchButton\n", ":1: press: no active object named \"NoSuchButton\""},
        {"tap 10\n", ":1: usage: tap X Y"},
        // Counts beyond a frame counter: these once wrapped around and ran a few frames.
        {"wait 1e300\n", ":1: wait: 1e300 seconds is too long"},
        {"frames 4294967297\n", ":1: frames: 4294967297 frames is too many"},
        {"clock +-30\n", ":1: usage: clock +SECONDS | clock -SECONDS"},
        {"hold ShopButton\n", ":1: usage: hold NAME SECONDS"},
        {"wait 4\nhold TitleOverlay 1\n", ":2: hold: \"TitleOverlay\" is not a button"},
    };
    // Every script gets a folder of its own, so no case sees files left by another.
    for (const auto& c : cases) {
        TempDir dir;
        auto r = Script(dir, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The wall clock moved far past either end of its range stops there (the sanitizer build
// once reported the tick sum overflowing): the game plays on and dumps as usual.
TEST(StartupScenario, ClockMovesBeyondTheTickRangeStopAtItsEnds) {
    TempDir dir;
    // Frames run after the moves, so the game has to work with the clock at each end. The second
    // move back starts from the lower end already reached and must stay there; the last one goes
    // forward again from it.
    auto r = Script(dir,
                    "wait 3\ntap 288 512\nclock +1e300\nframes 30\nclock -1e300\nclock -1e300\nframes 30\n"
                    "clock +9.3e11\nframes 30\ndump\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
}

TEST(StartupScenario, CheckDataOnTheShippedTablesIsClean) {
    TempDir dir;
    // This calls Barrage directly, since check-data is a command of its own and must not get the
    // "run SCRIPT" that Script puts in front.
    auto r = Barrage(dir, "check-data " + Quote(BARRAGE_ASSETS "/tables"));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // Findings go to stdout, so sound tables leave it empty.
    EXPECT_EQ(r.out, "");
}

TEST(StartupScenario, CheckDataNamesTheBrokenFileLineAndColumn) {
    TempDir dir;
    // The tables are copied so that the shipped ones stay untouched. Without the recursive option
    // only the files directly in the folder come along.
    fs::copy(BARRAGE_ASSETS "/tables", dir.path / "tables");
    const auto tank = dir.path / "tables" / "TankTable.csv";
    std::string text = ReadFile(tank);
    // Break the price of the first level row (line 2): the price column follows shotgunfire.
    const size_t lineStart = text.find('\n') + 1;
    const size_t lineEnd = text.find('\n', lineStart);
    // The row is taken without its newline, so putting it back keeps the line count, and with it
    // the number in the message.
    std::string row = text.substr(lineStart, lineEnd - lineStart);
    int commas = 0;
    size_t p = 0;
    // The loop's last ++p steps over the ninth comma before the condition ends it, so p is the
    // first character of the tenth column.
    for (; p < row.size() && commas < 9; ++p)
        if (row[p] == ',') ++commas;
    // Only the text up to the next comma is replaced, which keeps the number of columns: the word
    // in a number's place is then the one thing wrong with the row.
    const size_t end = row.find(',', p);
    row.replace(p, end - p, "lots");
    text.replace(lineStart, lineEnd - lineStart, row);
    std::ofstream(tank, std::ios::binary) << text;
    auto r = Barrage(dir, "check-data " + Quote((dir.path / "tables").string()));
    // Bad tables end with 1, while the script errors above end with 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("TankTable.csv:2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("price"), std::string::npos) << r.out;

    // The game refuses to start on them and says why.
    auto g = Script(dir, "wait 1\n", "--assets " + Quote(dir.path.string()));
    EXPECT_EQ(g.exitCode, 1);
    EXPECT_NE(g.err.find("TankTable.csv:2"), std::string::npos) << g.err;
}

// One version, the project's, on the command line and in the settings.
TEST(StartupScenario, VersionPrintsTheProjectVersion) {
    TempDir dir;
    auto r = Barrage(dir, "--version");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The macro is a string literal, joined with its neighbours at compile time. The whole output
    // is compared, newline included.
    EXPECT_EQ(r.out, "barrage " BARRAGE_VERSION "\n");
    auto game = Script(dir, "wait 4\ndump\n");
    ASSERT_EQ(game.dumps.size(), 1u) << game.err;
    EXPECT_EQ(game.dumps[0]["ui"]["SettingsVersion"]["text"], "Barrage " BARRAGE_VERSION);
}

// An unknown language is named with the ones that exist, and the game plays as it
// would without --lang (headless: English); a known one is taken as it is.
TEST(StartupScenario, UnknownLanguageIsNamedAndTheSystemLanguageIsUsed) {
    const std::string script = "wait 4\ndump\n";
    // Each call plays in a new folder and returns the dumped ui with the stderr text. EXPECT does
    // not stop a lambda's run, so a run without dumps gives a null ui instead of calling back() on
    // an empty vector.
    auto ui = [&](const std::string& args) {
        TempDir dir;
        auto r = Script(dir, script, args);
        EXPECT_EQ(r.exitCode, 0) << args << r.err;
        return std::make_pair(r.dumps.empty() ? nlohmann::json() : r.dumps.back()["ui"], r.err);
    };
    const auto [systemUi, systemErr] = ui("");
    const auto [frenchUi, frenchErr] = ui("--lang fr");
    const auto [japaneseUi, japaneseErr] = ui("--lang ja");
    EXPECT_NE(frenchErr.find("--lang fr is not one of ko, ja, en"), std::string::npos) << frenchErr;
    // The whole ui is compared, so any label in another language would show.
    EXPECT_EQ(frenchUi, systemUi);
    EXPECT_EQ(japaneseErr.find("--lang"), std::string::npos) << japaneseErr;
    // The Japanese ui must differ, which proves that the comparison above can tell languages
    // apart.
    EXPECT_NE(japaneseUi, systemUi);
}
