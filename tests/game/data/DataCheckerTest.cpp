/*
 * Runs DataChecker over folders of CSV tables: the shipped folder must give no faults, and copies
 * broken on purpose must give the expected one. The fixture copies the shipped tables into a
 * temporary folder, a test rewrites cells or whole lines there, and ExpectFault then checks the
 * folder and looks for a fault by file, line, column and part of its text. Further faults set off
 * by the same edit do not fail a test. The line numbers and several expected values come from the
 * shipped rows, so a change to those tables can call for a change here.
 */
#include "game/data/DataChecker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/util/CsvReader.h"
#include "engine/util/TextAsset.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(BARRAGE_ASSETS) / "tables";

// Goes into the failure messages, so that a failing run shows what the checker did find.
std::string Listing(const std::vector<DataFault>& faults) {
    std::string out;
    for (const DataFault& f : faults) out += DataChecker::Format(f) + "\n";
    return out;
}

TEST(DataChecker, ShippedTablesAreClean) {
    std::vector<DataFault> faults = DataChecker::CheckFolder(kShipped.string());
    EXPECT_TRUE(faults.empty()) << Listing(faults);
}

TEST(DataChecker, FormatNamesFileLineAndColumn) {
    EXPECT_EQ(DataChecker::Format({"TankTable.csv", 14, "price", "\"abc\" is not a 64-bit integer"}),
              "TankTable.csv:14: column price: \"abc\" is not a 64-bit integer");
    EXPECT_EQ(DataChecker::Format({"TankTable.csv", 14, "", "row has 9 cells, 12 expected"}),
              "TankTable.csv:14: row has 9 cells, 12 expected");
    EXPECT_EQ(DataChecker::Format({"BossTable.csv", 0, "", "file missing or unreadable"}),
              "BossTable.csv: file missing or unreadable");
}

// ---------------------------------------------------------------- broken copies of the shipped folder

std::string CsvLine(const std::vector<std::string>& cells) {
    // Turns cells back into the text of one row, so that a line changed through EditLine parses to
    // the cells the test set.
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& c = cells[i];
        if (i) out += ',';
        // Quotes are needed where the bare text would split or end the cell: 1,5 is written as
        // "1,5" and stays one cell.
        if (c.find_first_of(",\"\n\r") == std::string::npos) {
            out += c;
            continue;
        }
        out += '"';
        // Inside quotes a quote character is doubled, so a"b is written as "a""b".
        for (char ch : c) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        out += '"';
    }
    return out;
}

// A copy of the shipped tables in a temporary folder, to be broken one line at a time.
class BrokenTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("barrage-tables-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run under the same name has to go first, because copy_file
        // fails when the target file exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(kShipped))
            fs::copy_file(entry.path(), dir_ / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Splits at line breaks alone, without regard to quotes, so a row must stand on one physical
    // line for its index plus 1 to be its line number.
    std::vector<std::string> Lines(const std::string& file) {
        std::ifstream in(dir_ / file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    void Write(const std::string& file, const std::vector<std::string>& lines) {
        std::ofstream out(dir_ / file, std::ios::trunc);
        for (const std::string& l : lines) out << l << '\n';
    }
    // Rewrites line n (1-based) of file through edit, which gets and changes its cells.
    void EditLine(const std::string& file, int n, const std::function<void(std::vector<std::string>&)>& edit) {
        std::vector<std::string> lines = Lines(file);
        // The line is parsed as a text of its own, so its cells are in row 0. A line number past
        // the end of the file throws from at() instead of changing something else.
        std::vector<std::string> cells =
            engine::CsvReader::Parse(lines.at(static_cast<size_t>(n - 1))).rows.at(0).cells;
        edit(cells);
        lines[static_cast<size_t>(n - 1)] = CsvLine(cells);
        Write(file, lines);
    }
    void SetCell(const std::string& file, int n, size_t column, const std::string& text) {
        EditLine(file, n, [&](std::vector<std::string>& cells) { cells.at(column) = text; });
    }

    // The faults found must include one at file:line in column whose rule contains rulePart.
    void ExpectFault(const std::string& file, int line, const std::string& column, const std::string& rulePart) {
        // The folder is checked anew on each call, so edits must come before it, and several calls
        // can look for different faults of the same broken folder.
        std::vector<DataFault> faults = DataChecker::CheckFolder(dir_.string());
        bool found = false;
        for (const DataFault& f : faults)
            found |=
                f.file == file && f.line == line && f.column == column && f.rule.find(rulePart) != std::string::npos;
        EXPECT_TRUE(found) << "wanted " << file << ":" << line << " [" << column << "] " << rulePart << "\ngot:\n"
                           << Listing(faults);
    }

    fs::path dir_;
};

// Columns by position, as the tables list them.
constexpr size_t kTankPower = 3, kTankPrice = 9, kDummyPrice = 3, kCardLevel1 = 4, kCardLevel2 = 5;

TEST_F(BrokenTables, ShortRow) {
    // Cutting 12 cells to 9 drops the last three. The fault concerns the row as a whole, hence the
    // empty column name.
    EditLine("TankTable.csv", 14, [](std::vector<std::string>& cells) { cells.resize(9); });
    ExpectFault("TankTable.csv", 14, "", "row has 9 cells, 12 expected");
}

TEST_F(BrokenTables, KeysThatAreNotPlainDecimal) {
    // These cells still spell the right numbers for their rows, 1, 2 and 3, so it is the spelling
    // alone that must be reported. Lookups compare keys as text, and "01" would not be found as
    // "1".
    SetCell("TankTable.csv", 2, 0, "01");
    SetCell("TankTable.csv", 3, 0, " 2");
    SetCell("TankTable.csv", 4, 0, "+3");
    ExpectFault("TankTable.csv", 2, "level", "\"01\" is not plain decimal");
    ExpectFault("TankTable.csv", 3, "level", "\" 2\" is not plain decimal");
    ExpectFault("TankTable.csv", 4, "level", "\"+3\" is not plain decimal");
}

TEST_F(BrokenTables, KeysOutOfOrderOrDuplicated) {
    SetCell("DummyTable.csv", 11, 0, "9");  // level 10 written as 9 again
    SetCell("HeliTable.csv", 6, 0, "6");    // level 5 missing
    // A key that does not rise above the one before it is called duplicate or out of order, while
    // one that jumps ahead is reported with the number that was due.
    ExpectFault("DummyTable.csv", 11, "level", "duplicate or out-of-order key \"9\"");
    ExpectFault("HeliTable.csv", 6, "level", "key \"6\" where 5 is expected");
}

TEST_F(BrokenTables, KeyAtTheTopOf32BitsNamesTheNextKeyUnwrapped) {
    SetCell("BossTable.csv", 3, 0, "2147483647");  // in place of 2
    ExpectFault("BossTable.csv", 3, "index", "key \"2147483647\" where 2 is expected");
    ExpectFault("BossTable.csv", 4, "index", "duplicate or out-of-order key \"3\" (expected 2147483648)");
}

TEST_F(BrokenTables, CellsThatDoNotConvert) {
    SetCell("TankTable.csv", 14, kTankPrice, "abc");
    SetCell("TankTable.csv", 15, 5, "1,5");           // rof with a decimal comma
    SetCell("CardTable.csv", 2, kCardLevel2, "2.5");  // an extra-shell card must be whole
    SetCell("CardTable.csv", 4, kCardLevel1, "7.5");  // a percentage card may not be
    SetCell("AdLevelTable.csv", 3, 3, "-5");          // recv_dia is also read unsigned
    ExpectFault("TankTable.csv", 14, "price", "\"abc\" is not a 64-bit integer");
    ExpectFault("TankTable.csv", 15, "rof", "\"1,5\" is not a decimal number");
    ExpectFault("CardTable.csv", 2, "level_2", "\"2.5\" is not a 32-bit integer");
    ExpectFault("AdLevelTable.csv", 3, "recv_dia", "\"-5\" is not an unsigned 64-bit integer");
    // ExpectFault can show that a fault is present but not that one is absent, so the accepted 7.5
    // needs this loop, which rejects a fault in any column of that line.
    for (const DataFault& f : DataChecker::CheckFolder(dir_.string()))
        EXPECT_FALSE(f.file == "CardTable.csv" && f.line == 4) << DataChecker::Format(f);
}

TEST_F(BrokenTables, ValuesOutOfRange) {
    // One more than the cap of 999999999, the smallest whole number that must be refused.
    SetCell("DummyTable.csv", 50, kDummyPrice, "1000000000");
    // 4 x 536870912 is 2147483648, one more than a 32-bit integer holds; 536870911 would still
    // fit, giving 2147483644.
    SetCell("TankTable.csv", 30, kTankPower, "536870912");
    ExpectFault("DummyTable.csv", 50, "price", "out of range: 0..999999999 (the coin cap)");
    ExpectFault("TankTable.csv", 30, "power", "4 x power must fit a 32-bit integer");
}

// Tables that load but cannot play: each value outside what play needs is named with
// its file, line and column.
TEST_F(BrokenTables, ValuesPlayCannotUse) {
    // The cell is written by column position but the fault is looked up by columnName, so the two
    // must name the same column. The rule need only be a part of the fault's text.
    struct Case {
        const char* file;
        int line;
        size_t column;
        const char* cell;
        const char* columnName;
        const char* rule;
    };
    const Case cases[] = {
        {"TankTable.csv", 20, 6, "-4.0", "reloadspeed", "\"-4.0\" is out of range: above 0 (a time"},
        {"TankTable.csv", 21, 5, "0", "rof", "\"0\" is out of range: above 0 (a time"},
        {"TankTable.csv", 22, 4, "0", "bullet", "\"0\" is out of range: 1..1000 (a magazine"},
        {"TankTable.csv", 23, 4, "2000000", "bullet", "\"2000000\" is out of range: 1..1000"},
        {"TankTable.csv", 24, 4, "2147483647", "bullet", "\"2147483647\" is out of range: 1..1000"},
        {"SkillTable.csv", 5, 2, "150", "value_critical", "\"150\" is out of range: 0..100 (a chance in percent)"},
        {"SkillTable.csv", 6, 4, "-1", "reqdia_rapid", "\"-1\" is out of range: 0..9999"},
        {"SkillTable.csv", 7, 5, "0", "maxtime_rapid", "\"0\" is out of range: 1..3600"},
        {"DummyTable.csv", 8, 6, "-1", "maxcnt_box", "\"-1\" is out of range: 0..100"},
        {"DummyTable.csv", 9, 5, "-1", "maxcnt_dia", "\"-1\" is out of range: 0..9999"},
        {"HeliTable.csv", 3, 9, "-10", "bullet_a", "\"-10\" is out of range: 1..1000"},
        {"HeliTable.csv", 4, 10, "0.0", "rof_a", "\"0.0\" is out of range: above 0"},
        {"HeliTable.csv", 5, 4, "-1", "reloadspd_b", "\"-1\" is out of range: at least 0"},
        {"HeliTable.csv", 6, 4, "0", "reloadspd_b", "\"0\" with power_b"},
        {"AdLevelTable.csv", 4, 3, "10000", "recv_dia", "\"10000\" is out of range: 0..9999"},
        {"AchievementTable.csv", 5, 1, "-3", "reward_tankLv", "\"-3\" is out of range: 0..9999"},
        {"CardTable.csv", 3, kCardLevel2, "1", "level_2", "\"1\" is below level_1 \"2\""},
        {"CardTable.csv", 4, kCardLevel1, "-5", "level_1", "\"-5\" is out of range: at least 0"},
        {"CardTable.csv", 5, kCardLevel1, "500", "level_1", "\"500\" is out of range: 0..100"},
    };
    // All edits are made before the first check, so each case has a line to itself; a second edit
    // of the same cell would overwrite the first and its fault would not be found.
    for (const Case& c : cases) SetCell(c.file, c.line, c.column, c.cell);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line) + " " + c.cell);
        ExpectFault(c.file, c.line, c.columnName, c.rule);
    }
}

TEST_F(BrokenTables, AchievementLimitRowMissing) {
    std::vector<std::string> lines = Lines("AchievementTable.csv");
    lines.erase(lines.begin() + 1);
    Write("AchievementTable.csv", lines);
    ExpectFault("AchievementTable.csv", 0, "", "no row with level \"0\"");
    ExpectFault("AchievementTable.csv", 2, "level", "key \"1\" where 0 is expected");
}

TEST_F(BrokenTables, RowCountsOtherTablesRelyOn) {
    std::vector<std::string> skill = Lines("SkillTable.csv");
    skill.resize(41);  // header and levels 1..40, under max_critical = 50
    Write("SkillTable.csv", skill);
    std::vector<std::string> boss = Lines("BossTable.csv");
    boss.pop_back();
    Write("BossTable.csv", boss);
    SetCell("AchievementTable.csv", 2, 7, "300");  // max_tanklv beyond the reward rows
    ExpectFault("SkillTable.csv", 0, "", "40 rows, at least 50 needed (max_critical");
    ExpectFault("BossTable.csv", 0, "", "15 rows, 16 needed");
    ExpectFault("AchievementTable.csv", 2, "max_tanklv", "limit 300 needs reward rows 1..300");
}

TEST_F(BrokenTables, FileAndTextFaults) {
    fs::remove(dir_ / "BossTable.csv");
    std::vector<std::string> lines = Lines("HeliTable.csv");
    lines.insert(lines.begin() + 5, "");
    Write("HeliTable.csv", lines);
    std::ofstream(dir_ / "AdLevelTable.csv", std::ios::app) << "11,1,1,\"open\n";
    ExpectFault("BossTable.csv", 0, "", "file missing or unreadable");
    ExpectFault("HeliTable.csv", 6, "", "blank line");
    ExpectFault("AdLevelTable.csv", 12, "", "CSV: quote opened here is never closed");
}

}  // namespace
