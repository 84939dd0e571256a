// The save as JSON: export of every key, and the checks import makes before it writes
// anything (shape, known keys, kinds, ranges from the shipped tables, required keys).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/boss/BossTime.h"
#include "game/save/SaveRules.h"
#include "game/save/SaveTransfer.h"
#include "tests/game/GameTestScene.h"

namespace {

using engine::SettingsStore;
using nlohmann::json;

// The lambda runs on the first call only, and every test then shares the one object, so the tables
// are read once. The limits quoted in the expected errors, such as 1..250 for lv_tank, come from
// these tables: a change to a table can change those texts too.
const SaveRules& Rules() {
    static const SaveRules rules = [] {
        std::map<std::string, engine::TextAsset> tables;
        for (const char* name : {"AchievementTable", "AdLevelTable", "BossTable", "CardTable", "DummyTable",
                                 "HeliTable", "SkillTable", "TankTable"})
            tables[name] = gametest::GameTestScene::TableText(name);
        return SaveRules::ForTables(tables);
    }();
    return rules;
}

// A set-up save as the game leaves it after a first run, with some progress.
std::unique_ptr<SettingsStore> PlayedSave() {
    // The scene and its store end with this function, so its entries are copied into a separate
    // in-memory store that the caller owns.
    gametest::GameTestScene world;
    world.Load();  // the first-run reset writes every key
    auto store = SettingsStore::Open(":memory:");
    for (const SettingsStore::Entry& e : world.store().All()) {
        // The kind must survive the copy, because the import check refuses a key stored under the
        // other kind.
        if (e.kind == SettingsStore::Kind::Int)
            store->SetInt(e.key, e.intValue);
        else
            store->SetString(e.key, e.stringValue);
    }
    // The bad-file cases find their place by searching the export for this 121 and for the
    // "123456" below, so a value changed here must be changed there as well.
    store->SetInt("lv_tank", 121);
    store->SetString("count_coin", "123456");
    // -1 is the lowest count_dia the check accepts; a later case turns it into -2 to step just
    // outside.
    store->SetString("count_dia", "-1");
    // The stored number has to be negative: one case searches for its minus sign and puts a 1
    // there.
    store->SetString("beforeTime3", std::to_string(BossTime::ToBinary(639'000'000'000'000'000, 0)));
    store->SetInt("cuponNum1", 1);
    return store;
}

TEST(SaveTransfer, AnExportedSaveImportsBackToTheSameKeys) {
    auto played = PlayedSave();
    const std::string text = SaveTransfer::Export(*played);
    const json doc = json::parse(text);
    EXPECT_EQ(doc["game"], "barrage");
    // Equal counts show that the export leaves out no key and adds none.
    EXPECT_EQ(doc["keys"].size(), played->All().size());
    // Entries are written without spaces, while the header has one after the colon in "save": 1.
    // The edits in the next tests match this exact spelling.
    EXPECT_NE(text.find("{\"key\":\"count_coin\",\"kind\":\"string\",\"value\":\"123456\"}"), std::string::npos);

    // Check only parses and returns the entries; the store changes in Import, which therefore
    // needs a result that is ok.
    const SaveTransfer::Checked checked = SaveTransfer::Check(text, Rules());
    ASSERT_TRUE(checked.ok()) << checked.error;
    auto other = SettingsStore::Open(":memory:");
    other->SetString("beforeTime7", "-8000000000000000000");  // not in the file: reads as never set after
    other->SetInt("cuponNum2", 1);
    SaveTransfer::Import(*other, checked.entries);
    // Both getters are compared for each key, so the loop need not look at the kind. It visits
    // only keys of the played save, which is why the two leftover keys are tested separately
    // below.
    for (const SettingsStore::Entry& e : played->All()) {
        EXPECT_EQ(other->GetInt(e.key), played->GetInt(e.key)) << e.key;
        EXPECT_EQ(other->GetString(e.key), played->GetString(e.key)) << e.key;
    }
    EXPECT_EQ(other->GetString("beforeTime7"), "");
    EXPECT_EQ(other->GetInt("cuponNum2"), 0);
}

// Each bad file names the key and the reason; nothing is accepted from it.
TEST(SaveTransfer, ABadFileIsRefusedNamingTheKeyAndTheReason) {
    // The temporary store is gone after this statement; the text is a copy of its own.
    const std::string good = SaveTransfer::Export(*PlayedSave());
    // Only the first match is replaced. A text that is not found fails the test here, instead of
    // leaving a good file to puzzle over later.
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        // The error is a fragment to look for, not the whole message. Some start at the colon
        // because the edit hits whichever entry comes first, so the key is left open.
        std::string text, error;
    };
    // Several values sit one step past a limit, such as 251 or 1000000000. 4294967297 is 2^32 + 1,
    // which would become a valid level 1 if cut to 32 bits before the check. Renaming bgm also
    // removes a required key, yet the unknown or repeated name is what gets reported, so the
    // missing-key check must not answer first.
    const Case cases[] = {
        {good.substr(0, good.size() / 2), "not JSON (or cut short)"},
        {"[1, 2]", "not a Barrage save (no \"game\": \"barrage\")"},
        {edit("\"save\": 1", "\"save\": 2"), "\"save\" is not 1, the only format this game reads"},
        {edit("\"lv_tank\",\"kind\":\"int\",\"value\":121", "\"lv_tank\",\"kind\":\"int\",\"value\":251"),
         "lv_tank: 251 is out of range 1..250 (the levels the tables allow)"},
        {edit("\"lv_tank\",\"kind\":\"int\",\"value\":121", "\"lv_tank\",\"kind\":\"int\",\"value\":0"),
         "lv_tank: 0 is out of range 1..250"},
        {edit("\"lv_critical\",\"kind\":\"int\",\"value\":1", "\"lv_critical\",\"kind\":\"int\",\"value\":51"),
         "lv_critical: 51 is out of range 1..50"},
        {edit("\"lv_heli\",\"kind\":\"int\",\"value\":0", "\"lv_heli\",\"kind\":\"int\",\"value\":-1"),
         "lv_heli: -1 is out of range 0..15"},
        {edit("\"lv_tank\",\"kind\":\"int\",\"value\":121", "\"lv_tank\",\"kind\":\"int\",\"value\":4294967297"),
         "lv_tank: value 4294967297 is not a 32-bit integer"},
        {edit("\"lv_tank\",\"kind\":\"int\",\"value\":121", "\"lv_tank\",\"kind\":\"int\",\"value\":1.5"),
         "lv_tank: value 1.5 is not an integer"},
        {edit("\"lv_tank\",\"kind\":\"int\",\"value\":121", "\"lv_tank\",\"kind\":\"string\",\"value\":\"121\""),
         "lv_tank: the save keeps it as an int"},
        {edit("\"123456\"", "\"1000000000\""), "count_coin: 1000000000 is out of range 0..999999999"},
        {edit("\"123456\"", "\"12e3\""), "count_coin: \"12e3\" is not a decimal amount"},
        {edit("\"value\":\"-1\"", "\"value\":\"-2\""), "count_dia: -2 is out of range -1.."},
        {edit("\"key\":\"beforeTime3\",\"kind\":\"string\",\"value\":\"-",
              "\"key\":\"beforeTime3\",\"kind\":\"string\",\"value\":\"1"),
         "beforeTime3: \"1"},
        {edit("\"bossLv3\"", "\"bossLv16\""), "bossLv16: not a key of the save"},
        {edit("\"bossLv3\"", "\"bossLv03\""), "bossLv03: not a key of the save"},
        {edit("\"cuponNum1\"", "\"cuponNum3\""), "cuponNum3: not a key of the save"},
        {edit("\"bgm\"", "\"music\""), "music: not a key of the save"},
        {edit("\"bgm\"", "\"sound\""), "sound: listed twice"},
        {edit("{\"key\":\"bgm\",\"kind\":\"int\",\"value\":1},", ""),
         "bgm: missing (a set-up save holds every first-run key)"},
        {edit("\"default_setup\",\"kind\":\"int\",\"value\":1", "\"default_setup\",\"kind\":\"int\",\"value\":0"),
         "default_setup: 0 is out of range 1..1"},
        {edit("\"kind\":\"int\",\"value\":1}", "\"kind\":\"int\",\"value\":1,\"extra\":2}"),
         ": unknown member \"extra\""},
        {edit("\"kind\":\"int\"", "\"kind\":\"float\""), ": kind \"float\" is neither \"int\" nor \"string\""},
    };
    for (const Case& c : cases) {
        const SaveTransfer::Checked checked = SaveTransfer::Check(c.text, Rules());
        EXPECT_FALSE(checked.ok()) << c.error;
        // No entries come back even when the bad key stands late in the file, so a caller cannot
        // import the good part of it.
        EXPECT_TRUE(checked.entries.empty());
        EXPECT_NE(checked.error.find(c.error), std::string::npos) << checked.error << "\nwanted: " << c.error;
    }
}

// A hostile file is refused within bounds: too large, or nested too deep, before it is parsed
// (70,000 brackets once overflowed the stack), and no message repeats a large value whole.
TEST(SaveTransfer, AHugeOrDeepFileIsRefusedWithinBounds) {
    const std::string good = SaveTransfer::Export(*PlayedSave());
    std::string bigList = "[1";
    // The list starts with one item and gains 99,999, which gives the 100000 items named in the
    // errors. It is flat and about 200 kB, so it passes the size and depth limits and reaches the
    // check of the value itself.
    for (int i = 1; i < 100000; ++i) bigList += ",1";
    bigList += "]";
    // Here a text that is not found makes replace throw std::out_of_range, which fails the test.
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    // The braces are left out so that a case can replace either the value alone or, by adding
    // them, the whole entry.
    const std::string lvTank = "\"lv_tank\",\"kind\":\"int\",\"value\":121";
    struct Case {
        std::string text, error;
    };
    // The first case puts the spaces before the closing brackets, so only its size is wrong. The
    // 140,000 brackets of the second stay below the size limit and meet the depth limit instead.
    const Case cases[] = {
        {good.substr(0, good.size() - 3) + std::string(SaveTransfer::kMaxBytes, ' ') + "]}\n", "larger than 1 MB"},
        {"{\"game\":\"barrage\",\"save\":1,\"keys\":[" + std::string(70000, '[') + std::string(70000, ']') + "]}",
         "nested deeper than 8 levels"},
        {edit(lvTank, "\"lv_tank\",\"kind\":\"int\",\"value\":" + std::string(4000, '[') + std::string(4000, ']')),
         "nested deeper than 8 levels"},
        {edit(lvTank, "\"lv_tank\",\"kind\":\"int\",\"value\":" + bigList), "lv_tank: value a list of 100000 items"},
        {edit(lvTank, "\"lv_tank\",\"kind\":\"int\",\"value\":\"" + std::string(100000, 'x') + "\""),
         "lv_tank: value \"xxxxxxxx"},
        {edit("{\"key\":" + lvTank + "}", bigList), "an item of \"keys\" has no \"key\" text: a list of 100000 items"},
        {edit("\"123456\"", "\"" + std::string(100000, '9') + "x\""), "count_coin: \"99999999"},
    };
    for (const Case& c : cases) {
        const SaveTransfer::Checked checked = SaveTransfer::Check(c.text, Rules());
        EXPECT_FALSE(checked.ok()) << c.error;
        EXPECT_NE(checked.error.find(c.error), std::string::npos)
            << checked.error.substr(0, 200) << "\nwanted: " << c.error;
        // The values run to 100,000 characters, so this bound fails if a message quotes one in
        // full. The printed error is cut as well, to keep a failure readable.
        EXPECT_LT(checked.error.size(), 200u) << checked.error.substr(0, 200);
    }
}

}  // namespace
