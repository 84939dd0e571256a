// GameManager at creation: the first-run save, loading with its caps, dataReset,
// SkillCheck and auto fire.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boss/BossTime.h"
#include "game/combat/TankControll.h"
#include "game/combat/TargetContorller.h"
#include "game/core/DecimalText.h"
#include "game/core/GameManager.h"
#include "game/data/DummyTable.h"
#include "game/data/TankTable.h"
#include "tests/game/GameTestScene.h"

namespace {

using gametest::GameTestScene;

// Keys of a store file in the order they were first written (SQLite rowid order).
std::vector<std::string> KeysInWriteOrder(const std::string& path) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    // Read-only, so the check can neither create a missing file nor alter the one it examines.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
        // SQLite usually hands out a handle even when opening fails, and that handle must be
        // closed too; closing a null one does nothing.
        sqlite3_close(db);
        return keys;
    }
    sqlite3_stmt* st = nullptr;
    // The rowid grows as rows are inserted, which makes it a record of the order. A length of -1
    // tells SQLite to read the statement up to its terminating zero.
    sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY rowid", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The statement goes before the connection: sqlite3_close refuses to close a database that
    // still has an open statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return keys;
}

// A save in a folder of its own, removed whole with the journal and lock files beside it.
struct TempSave {
    // The process number keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("barrage_first_run_" + std::to_string(::getpid()));
    // Built from dir, so it must stay declared after it; members are initialised in the order of
    // declaration.
    std::string path = (dir / "save.db").string();
    TempSave() {
        // A process number can come round again, and a save left by an earlier run would keep this
        // one from being a first run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempSave() { std::filesystem::remove_all(dir); }
};

TEST(GameManagerSave, FirstRunWritesEveryKeyInOrderThenLoadsIt) {
    // Declared outside the block that holds the scene, so the folder outlives the store using it
    // and is still there when the keys are read.
    TempSave save;
    std::vector<std::string> keys;
    {
        GameTestScene world(save.path);
        world.Load();

        engine::SettingsStore& store = world.store();
        // Levels of what the player owns from the start are 1 and those still to be bought are 0.
        // The three keys ending in 15 stand for the last of sixteen bosses, indexes 0 to 15.
        const std::vector<std::pair<std::string, int>> ints = {
            {"lv_tank", 1},
            {"lv_critical", 1},
            {"lv_dummy", 1},
            {"lv_rapid", 0},
            {"lv_dual", 0},
            {"lv_heli", 0},
            {"image_heli", 0},
            {"lv_tank_achievement", 1},
            {"lv_cri_achievement", 1},
            {"lv_dummy_achievement", 1},
            {"lv_rapid_achievement", 0},
            {"lv_dual_achievement", 0},
            {"lv_heli_achievement", 0},
            {"adslevel", 1},
            {"adsexp", 0},
            {"adslevel2", 1},
            {"tuto1", 0},
            {"tuto2", 0},
            {"tuto3", 0},
            {"bgm", 1},
            {"sound", 1},
            {"default_setup", 1},
            {"bossState15", 0},
            {"bossLv15", 1},
            {"cardState15", 0},
        };
        for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key), value) << key;
        // Currencies are stored as text, unlike the levels, so they are read with GetString.
        EXPECT_EQ(store.GetString("count_dia"), "0");
        EXPECT_EQ(store.GetString("count_coin"), "0");
        // Rest times and coupon marks are not part of the first-run values; their keys must be
        // absent, not merely zero.
        for (const auto& e : store.All()) {
            EXPECT_EQ(e.key.rfind("beforeTime", 0), std::string::npos) << e.key;
            EXPECT_EQ(e.key.rfind("cuponNum", 0), std::string::npos) << e.key;
        }

        GameManager& gm = world.gm();
        EXPECT_EQ(gm._dia, 0);
        EXPECT_EQ(gm._coin, 0);
        EXPECT_EQ(gm._diaText->text, "0");
        EXPECT_EQ(gm._coinText->text, "0");
        EXPECT_EQ((std::vector<int>{gm._lvTank, gm._lvCri, gm._lvDummy, gm._lvRapid, gm._lvDual, gm._lvHeli}),
                  (std::vector<int>{1, 1, 1, 0, 0, 0}));
        EXPECT_EQ((std::vector<int>{gm._lv_tank_achievement, gm._lv_cri_achievement, gm._lv_dummy_achievement,
                                    gm._lv_rapid_achievement, gm._lv_dual_achievement, gm._lv_heli_achievement}),
                  (std::vector<int>{1, 1, 1, 0, 0, 0}));
        EXPECT_EQ(gm._adsLevel, 1);
        EXPECT_EQ(gm._adsexp, 0);
        EXPECT_EQ(gm._adsLevel2, 1);
        EXPECT_EQ(gm.shopCondition().size(), 6u);
    }
    keys = KeysInWriteOrder(save.path);  // the store holds the file until it closes

    std::vector<std::string> expected = {
        "lv_tank",
        "lv_critical",
        "lv_dummy",
        "lv_rapid",
        "lv_dual",
        "lv_heli",
        "image_heli",
        "lv_tank_achievement",
        "lv_cri_achievement",
        "lv_dummy_achievement",
        "lv_rapid_achievement",
        "lv_dual_achievement",
        "lv_heli_achievement",
        "count_dia",
        "count_coin",
        "adslevel",
        "adsexp",
        "adslevel2",
        "tuto1",
        "tuto2",
        "tuto3",
        "bgm",
        "sound",
    };
    // Bosses are written one after another with their three keys together: bossState0, bossLv0,
    // cardState0, then bossState1. That makes 48 keys between the 23 above and the closing mark.
    for (int i = 0; i < 16; ++i)
        for (const char* base : {"bossState", "bossLv", "cardState"}) expected.push_back(base + std::to_string(i));
    // The mark comes last, so finding it in a store means that the values before it were written
    // as well. A run that finds no mark writes the first-run values.
    expected.push_back("default_setup");
    // Must hold before the resize, which would otherwise pad a short list with empty keys and blur
    // the comparison.
    ASSERT_GE(keys.size(), expected.size());
    keys.resize(expected.size());  // what later objects of the scene write is theirs
    EXPECT_EQ(keys, expected);
}

// Stored currency texts and what creation makes of them.
struct AmountCase {
    const char* key;
    const char* stored;
    int64_t loaded;
    const char* logged;  // the error line's ending after the stored text; "" = none
};

TEST(GameManagerSave, LoadsAmountsWithTheirCapsAndRejectsWhatIsNotANumber) {
    // The cap works silently: 12000 diamonds load as 9999 with no log line. A line appears for
    // text that is no number, loaded as 0, and for numbers beyond 64 bits. Leading spaces, a plus
    // sign and trailing letters all make the text no number.
    const AmountCase cases[] = {
        {"count_dia", "12000", 9999, ""},
        {"count_dia", "9998", 9998, ""},
        {"count_coin", "1000000000", 999999999, ""},
        {"count_coin", "-5", -5, ""},  // no lower limit at load
        {"count_dia", "-5", -5, ""},
        {"count_coin", "abc", 0, ", not a number; loaded as 0"},
        {"count_coin", "12x", 0, ", not a number; loaded as 0"},
        {"count_dia", " 5", 0, ", not a number; loaded as 0"},
        {"count_dia", "+5", 0, ", not a number; loaded as 0"},
        {"count_coin", "", 0, ", not a number; loaded as 0"},
        {"count_coin", "9223372036854775807", 999999999, ""},
        // More digits than 64 bits hold: still a number above the cap.
        {"count_coin", "99999999999999999999", 999999999, ", beyond 64 bits; loaded as 999999999"},
        {"count_dia", "99999999999999999999", 9999, ", beyond 64 bits; loaded as 9999"},
        {"count_coin", "-99999999999999999999", INT64_MIN, ", beyond 64 bits; loaded as -9223372036854775808"},
        {"count_dia", "99999999999999999999x", 0, ", not a number; loaded as 0"},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.stored + "\"");
        GameTestScene world;
        // Marks the store as set up; without it, creation would write the first-run values over
        // the amounts placed here.
        world.store().SetInt("default_setup", 1);
        // Both amounts get an ordinary value first and the key under test is overwritten
        // afterwards, so the other currency stays unremarkable in every case.
        world.store().SetString("count_dia", "7");
        world.store().SetString("count_coin", "7");
        world.store().SetString(c.key, c.stored);
        world.Load();
        GameManager& gm = world.gm();
        const bool dia = std::string(c.key) == "count_dia";
        EXPECT_EQ(dia ? gm._dia : gm._coin, c.loaded);
        EXPECT_EQ((dia ? gm._diaText : gm._coinText)->text, std::to_string(c.loaded));
        EXPECT_EQ(world.store().GetString(c.key), c.stored);  // the cap changes only the field
        // The stored text is quoted in the line, which keeps cases such as an empty text or a
        // leading space recognisable.
        const std::string head = "E " + std::string(c.key) + " holds \"" + c.stored + "\"";
        // An empty ending marks a case that must log nothing about its key, so the opening of the
        // line is searched for and must not be found.
        if (*c.logged) {
            EXPECT_TRUE(world.Logged(head + c.logged));
        } else {
            EXPECT_FALSE(world.LoggedContaining(head));
        }
    }
}

// Stored levels outside their tables' ranges and what creation makes of them: brought
// into the range in memory, one log line each, the store untouched.
TEST(GameManagerSave, LoadsEveryLevelIntoItsRangeAndLogsEachClampedKey) {
    struct LevelCase {
        const char* key;
        // A pointer to a member lets one loop check twelve different fields; it is applied to the
        // scene's manager where the loaded level is compared.
        int32_t GameManager::*field;
        int32_t stored;
        int32_t loaded;  // = stored when inside the range
    };
    // Shipped tables: 250 tank, 200 invader, 50 skill and 15 gunship levels; limits 250,
    // 50, 200, 50, 50, 15.
    const LevelCase cases[] = {
        {"lv_tank", &GameManager::_lvTank, 0, 1},
        {"lv_tank", &GameManager::_lvTank, -5, 1},
        {"lv_tank", &GameManager::_lvTank, 999, 250},
        {"lv_tank", &GameManager::_lvTank, 250, 250},
        {"lv_dummy", &GameManager::_lvDummy, 0, 1},
        {"lv_dummy", &GameManager::_lvDummy, 999, 200},
        {"lv_dummy", &GameManager::_lvDummy, 1, 1},
        {"lv_critical", &GameManager::_lvCri, 51, 50},
        {"lv_critical", &GameManager::_lvCri, INT32_MIN, 1},
        {"lv_rapid", &GameManager::_lvRapid, 51, 50},
        {"lv_rapid", &GameManager::_lvRapid, -1, 0},
        {"lv_rapid", &GameManager::_lvRapid, 0, 0},
        {"lv_dual", &GameManager::_lvDual, 99, 50},
        {"lv_heli", &GameManager::_lvHeli, 16, 15},
        {"lv_heli", &GameManager::_lvHeli, INT32_MAX, 15},
        {"lv_tank_achievement", &GameManager::_lv_tank_achievement, 0, 1},
        {"lv_tank_achievement", &GameManager::_lv_tank_achievement, 251, 250},
        {"lv_cri_achievement", &GameManager::_lv_cri_achievement, 51, 50},
        {"lv_dummy_achievement", &GameManager::_lv_dummy_achievement, 201, 200},
        {"lv_rapid_achievement", &GameManager::_lv_rapid_achievement, -1, 0},
        {"lv_dual_achievement", &GameManager::_lv_dual_achievement, 51, 50},
        {"lv_heli_achievement", &GameManager::_lv_heli_achievement, 16, 15},
        {"lv_heli_achievement", &GameManager::_lv_heli_achievement, 15, 15},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        GameTestScene world;
        // Keeps the first-run values from replacing the level set on the next line.
        world.store().SetInt("default_setup", 1);
        world.store().SetInt(c.key, c.stored);
        world.Load();
        EXPECT_EQ(world.gm().*c.field, c.loaded);
        EXPECT_EQ(world.store().GetInt(c.key), c.stored);  // in memory only
        // The text after the key tells lv_tank from lv_tank_achievement, since " holds" must
        // follow at once. Lines about other keys are thereby left out of the count.
        const std::string head = "E " + std::string(c.key) + " holds " + std::to_string(c.stored) + ", outside ";
        int lines = 0;
        // The comparison yields 0 or 1, so the sum is the number of lines that begin with this
        // text. Exactly one is expected for a changed level; a second would mean it was reported
        // twice.
        for (const std::string& line : world.log()) lines += line.rfind(head, 0) == 0;
        EXPECT_EQ(lines, c.loaded == c.stored ? 0 : 1);
        if (c.loaded != c.stored) {
            // The ending is searched for on its own, because the description of the range between
            // the two parts is not spelled out in this test.
            EXPECT_TRUE(world.LoggedContaining("; loaded as " + std::to_string(c.loaded)));
        }
    }
}

// A tank level of 0 in the save plays as level 1: a full magazine and a gun that fires.
// An invader level of 0 plays as level 1: its hit points and boxes.
TEST(GameManagerSave, OutOfRangeLevelsPlayAsTheLevelTheyWereBroughtTo) {
    GameTestScene world;
    world.store().SetInt("default_setup", 1);
    // The tank is below its range and the invader above it: 0 is brought to 1 and 999 to 200,
    // which are the rows the checks at the end use.
    world.store().SetInt("lv_tank", 0);
    world.store().SetInt("lv_dummy", 999);
    world.LoadRealGameScene();
    world.engine().Find("TitleTapButton")->GetComponent<engine::Button>()->Press();
    // Five seconds of play give the automatic gun time to fire and its shells time to arrive;
    // damage above 0 shows that both happened.
    world.RunSeconds(5);
    TankControll* tank = TankControll::Instance();
    TargetContorller* target = world.engine().Find("Target")->GetComponent<TargetContorller>();
    ASSERT_TRUE(tank && target);
    EXPECT_EQ(tank->_baseBullet, DecimalText::ToInt32(TankTable::Instance()->Find_level("1")->bullet.text()).value());
    EXPECT_GT(target->damageDealt, 0);
    EXPECT_EQ(target->_maxHpByLv,
              DecimalText::ToInt64(DummyTable::Instance()->Find_level("200")->maxhp.text()).value());
}

TEST(GameManagerSave, NegativeDiamondsShowAsZeroFromTheFirstFrameWithoutBeingStored) {
    GameTestScene world;
    world.store().SetInt("default_setup", 1);
    world.store().SetString("count_dia", "-5");
    world.store().SetString("count_coin", "-5");
    world.Load();
    EXPECT_EQ(world.gm()._dia, -5);
    // Loading keeps the -5, and the first frame turns the field and the label to 0. The store
    // still says -5 afterwards, so this correction is not written back.
    world.Frames(1);
    EXPECT_EQ(world.gm()._dia, 0);
    EXPECT_EQ(world.gm()._diaText->text, "0");
    EXPECT_EQ(world.store().GetString("count_dia"), "-5");
    EXPECT_EQ(world.gm()._coin, -5);  // negative coins stay
}

TEST(GameManagerSave, DataResetRestoresFirstRunValuesButKeepsRestsAndCoupons) {
    GameTestScene world;
    world.store().SetInt("default_setup", 1);
    world.store().SetInt("lv_tank", 50);
    world.store().SetInt("bossState3", 1);
    world.store().SetString("count_coin", "500");
    // A rest ending 60 seconds from now is still running when the scene loads, and the reset must
    // leave its text exactly as it was.
    const std::string restEnd =
        BossTime::Encode(world.engine(), world.system().NowLocalTicks() + 60 * BossTime::kTicksPerSecond);
    world.store().SetString("beforeTime3", restEnd);
    world.store().SetInt("cuponNum0", 1);
    // The flag is set through the hook because the manager acts on it while it is created; setting
    // it after Load would come too late.
    world.options.configureGameManager = [](GameManager& gm) { gm.dataReset = true; };
    world.Load();
    EXPECT_EQ(world.gm()._lvTank, 1);
    EXPECT_EQ(world.gm()._coin, 0);
    EXPECT_EQ(world.store().GetInt("lv_tank"), 1);
    // Boss progress returns to its first-run value, while the rest time of the same boss, index 3,
    // survives below.
    EXPECT_EQ(world.store().GetInt("bossState3"), 0);
    EXPECT_EQ(world.store().GetString("beforeTime3"), restEnd);
    EXPECT_EQ(world.store().GetInt("cuponNum0"), 1);
    EXPECT_EQ(world.store().GetInt("default_setup"), 1);

    // Without dataReset a later run keeps its progress.
    world.store().SetInt("lv_tank", 50);
    // The hook would otherwise set the flag again on the next load and wipe the level 50 just
    // stored.
    world.options.configureGameManager = nullptr;
    world.Load();
    EXPECT_EQ(world.gm()._lvTank, 50);
}

TEST(GameManagerSave, SkillCheckShowsBoughtSkillsAndNeverHidesOne) {
    // Both starting states are needed: hidden must stay hidden for a skill not bought, and shown
    // must stay shown, since the check switches buttons on but not off.
    for (bool dualShownByScene : {false, true}) {
        SCOPED_TRACE(dualShownByScene ? "dual button shown by the scene" : "dual button hidden by the scene");
        GameTestScene world;
        world.store().SetInt("default_setup", 1);
        world.store().SetInt("lv_rapid", 3);
        world.store().SetInt("lv_dual", 0);
        world.store().SetInt("lv_heli", 1);
        // Runs during Load, ahead of the skill check, so the button's state is what the scene
        // would have handed over. Rapid at 3 and gunship at 1 count as bought, dual at 0 does not.
        world.options.configureGameManager = [&](GameManager& gm) { gm.dualBtnObj->SetActive(dualShownByScene); };
        world.Load();
        GameManager& gm = world.gm();
        EXPECT_TRUE(gm.rapidBtnObj->activeSelf());
        EXPECT_EQ(gm.dualBtnObj->activeSelf(), dualShownByScene);
        EXPECT_TRUE(gm.heliBtnObj->activeSelf());
    }
}

TEST(GameManagerSave, AutoFireIsOnFromCreation) {
    GameTestScene world;
    // No frame follows, so the mode, the tank's own flag and the indicator object must all be set
    // by loading alone.
    world.Load();
    EXPECT_TRUE(world.gm()._isAutoMode);
    ASSERT_NE(world.tank(), nullptr);
    EXPECT_TRUE(world.tank()->_autoFire);
    EXPECT_TRUE(world.gm().autoFireObj->activeSelf());
}

}  // namespace
