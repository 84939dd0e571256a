/*
 * Checks the CSV text of the data tables against the rules play needs and returns the breaches it
 * finds. CheckFolder reads the files and hands them to Check, which walks Layouts(), parses each
 * file it finds and runs a TableChecker over keys, cells and rules within a row. Once the tables
 * are in, a CrossChecker compares row counts and limits between them. Both append to one fault
 * list, so faults come in layout order with the cross-table ones last. Tables, rows and layouts
 * are linked by plain pointers, so they must stay in place until Check returns.
 */
#include "game/data/DataChecker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/util/CsvReader.h"
#include "engine/util/RealChars.h"
#include "game/data/AchievementTable.h"
#include "game/data/AdLevelTable.h"
#include "game/data/BossTable.h"
#include "game/data/CardTable.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/SkillTable.h"
#include "game/data/TableColumn.h"
#include "game/data/TankTable.h"

namespace {

// How the game reads a column (the kinds of its cells); a column read several ways must
// convert every way.
constexpr unsigned kInt = TableColumn::kInt;
constexpr unsigned kLong = TableColumn::kLong;
constexpr unsigned kULong = TableColumn::kULong;
constexpr unsigned kReal = TableColumn::kReal;
// Not a conversion of its own: CheckCell replaces it with kInt or kReal according to the row's
// key.
constexpr unsigned kCardValue = TableColumn::kCardValue;

// Row by row, a column that must not fall below the one before it (CardTable level_1 ..
// level_5), or one that must be above 0 wherever another is (a rocket carried needs a
// reload).
struct RowRule {
    enum Kind { NotBelow, AboveZeroWhere } kind;
    std::string_view column;
    std::string_view other;  // the column before, or the one that carries it
    std::string_view why;
};

// A table's columns as the table declares them (CsvTable::ColumnList), and the rules
// across its columns.
struct TableLayout {
    std::string_view name;
    std::vector<TableColumn> columns;
    // The key the first data row must hold; later keys count up from it. AchievementTable starts
    // at 0 because its row "0" holds the limits.
    int firstKey = 1;
    std::vector<RowRule> rowRules = {};
};

// Equal neighbours pass, since the rule reports a cell only when it is strictly below the one
// before.
RowRule Rising(std::string_view column, std::string_view before) {
    return {RowRule::NotBelow, column, before,
            "a card's bonus rises with its level; the magazine display is sized for level 5"};
}
RowRule ReloadWhere(std::string_view reload, std::string_view power) {
    return {RowRule::AboveZeroWhere, reload, power, "a rocket carried (power above 0) needs a reload above 0"};
}

// Built once, on the first call, and constant from then on. TableText keeps pointers to these
// elements, so they must outlive a check. The name serves both as the file name without ".csv" and
// as the key CrossChecker::Table looks up.
const std::vector<TableLayout>& Layouts() {
    static const std::vector<TableLayout> layouts = {
        {"AchievementTable", AchievementTable::ColumnList(), 0},
        {"AdLevelTable", AdLevelTable::ColumnList(), 1},
        {"BossTable", BossTable::ColumnList(), 1},
        {"CardTable",
         CardTable::ColumnList(),
         1,
         {Rising("level_2", "level_1"), Rising("level_3", "level_2"), Rising("level_4", "level_3"),
          Rising("level_5", "level_4")}},
        {"DummyTable", DummyTable::ColumnList(), 1},
        {"HeliTable",
         HeliTable::ColumnList(),
         1,
         {ReloadWhere("reloadspd_b", "power_b"), ReloadWhere("reloadspd_c", "power_c")}},
        {"SkillTable", SkillTable::ColumnList(), 1},
        {"TankTable", TankTable::ColumnList(), 1},
    };
    return layouts;
}

// ---------------------------------------------------------------- cell conversions

std::string Quoted(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

// False for empty text, which is how a lone "-" is turned down once its sign has been cut off.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Plain decimal integer: an optional '-' (unless unsigned), digits, nothing else.
template <class T>
std::optional<T> ParseInteger(std::string_view s) {
    // For an unsigned type the '-' stays in place and fails the digit test, so "-5" is refused
    // rather than wrapped. A leading '+' fails for both.
    std::string_view digits = (std::is_signed_v<T> && !s.empty() && s[0] == '-') ? s.substr(1) : s;
    if (!AllDigits(digits)) return std::nullopt;
    T value{};
    // Parses s with its sign, not digits. A number too large for T comes back as an error:
    // "2147483648" is no int32_t.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Decimal number with '.' as the point: optional '-', digits, at most one '.', at least
// one digit; no exponent, no spaces. Must be a finite 32-bit float.
bool IsReal(std::string_view s) {
    // The text is split at the first point, and either side may be empty but not both: "-.5" and
    // "5." pass, "." does not. In "1.2.3" the fraction is "2.3", which fails the digit test.
    std::string_view body = !s.empty() && s[0] == '-' ? s.substr(1) : s;
    size_t point = body.find('.');
    std::string_view whole = body.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    bool digitsOk = (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction)) &&
                    !(whole.empty() && fraction.empty());
    if (!digitsOk) return false;
    double value = 0;
    auto [end, ec] = engine::RealChars::FromChars(s.data(), s.data() + s.size(), value);
    // The narrowing to float matters: a 40-digit whole number fits a double but is beyond the
    // float range, so it is refused here.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(static_cast<float>(value));
}

// The value of a cell that IsReal accepts (integers included).
double RealValue(std::string_view s) {
    // The conversion result is not looked at, so call this only after IsReal has accepted the
    // text.
    double value = 0;
    engine::RealChars::FromChars(s.data(), s.data() + s.size(), value);
    return value;
}

// The key as the game writes it: "0", "1", "12"; no sign, spaces or leading zeros.
std::optional<int32_t> ParseKey(std::string_view s) {
    // A single "0" is a key, while "00" and "07" are not. A sign fails the digit test, and
    // "2147483648" passes here but yields nothing from ParseInteger.
    if (s.empty() || (s.size() > 1 && s[0] == '0') || !AllDigits(s)) return std::nullopt;
    return ParseInteger<int32_t>(s);
}

// The cards whose values are extra shells, read as integers (by key, card index + 1).
bool IsIntegerCard(std::string_view key) { return key == "1" || key == "2" || key == "4" || key == "5"; }

// ---------------------------------------------------------------- checking one table

struct TableText {
    // Must be set before File() or ColumnIndex() is called, as both read through it.
    const TableLayout* layout = nullptr;
    bool present = false;
    engine::CsvResult csv;
    // Points into csv.rows of this same object, so a copy of a filled TableText would still point
    // at the rows of its source.
    std::vector<const engine::CsvRow*> data;  // rows after the header

    std::string File() const { return std::string(layout->name) + ".csv"; }
    // Present and read to its end: only then do its row counts mean anything.
    bool Usable() const { return present && csv.ok; }
    // Leaves out the header but counts short rows and rows with bad keys.
    int NumRows() const { return static_cast<int>(data.size()); }
    // Position of the column in the row, or -1.
    int ColumnIndex(std::string_view column) const {
        // The position in the layout is also the cell's index in a row, because the columns are
        // declared in CSV order.
        auto it = std::find_if(layout->columns.begin(), layout->columns.end(),
                               [column](const TableColumn& c) { return c.name == column; });
        return it == layout->columns.end() ? -1 : static_cast<int>(it - layout->columns.begin());
    }
    // Compares the text exactly and takes the first match, so "00" is not found as "0".
    const engine::CsvRow* RowWithKey(std::string_view key) const {
        for (const engine::CsvRow* row : data)
            if (!row->cells.empty() && row->cells[0] == key) return row;
        return nullptr;
    }
};

class TableChecker {
public:
    // Keeps references to both arguments, so the checker must not outlive them.
    TableChecker(const TableText& table, std::vector<DataFault>& faults) : t_(table), faults_(faults) {}

    void Run() {
        // A CSV error does not end the check: the rows the parser did return are still examined
        // below.
        if (!t_.csv.ok) Fault(t_.csv.errorLine, {}, "CSV: " + t_.csv.error);
        for (int line : t_.csv.blankLines) Fault(line, {}, "blank line (the tables hold none)");
        // 64 bits: a key of 2147483647 makes the next expected key one past the 32-bit range.
        int64_t expectedKey = t_.layout->firstKey;
        for (const engine::CsvRow* row : t_.data) {
            const size_t wanted = t_.layout->columns.size();
            if (row->cells.size() < wanted) {
                Fault(
                    row->line, {},
                    "row has " + std::to_string(row->cells.size()) + " cells, " + std::to_string(wanted) + " expected");
                // CheckKey, CheckCell and CheckRowRule index the cells without a bounds test, so a
                // short row must not reach them.
                continue;
            }
            CheckKey(*row, expectedKey);
            // Starts at 1 because column 0 is the key, which CheckKey has dealt with.
            for (size_t k = 1; k < wanted; ++k) CheckCell(*row, k, t_.layout->columns[k]);
            for (const RowRule& rule : t_.layout->rowRules) CheckRowRule(*row, rule);
        }
    }

private:
    void Fault(int line, std::string_view column, std::string rule) {
        faults_.push_back({t_.File(), line, std::string(column), std::move(rule)});
    }

    // Compares the row's key with the expected one and moves the expectation on so that one
    // mistake gives one fault. With keys 1, 2, 2, 3 the second 2 is reported, 3 stays expected and
    // the last row passes.
    void CheckKey(const engine::CsvRow& row, int64_t& expected) {
        const std::string_view column = t_.layout->columns[0].name;
        const std::string& cell = row.cells[0];
        std::optional<int32_t> key = ParseKey(cell);
        if (!key) {
            Fault(row.line, column, "key " + Quoted(cell) + " is not plain decimal (no sign, spaces or leading zeros)");
            // An unreadable key still takes up its place: in 1, x, 3 only the middle row is
            // reported.
            ++expected;
            return;
        }
        if (*key == expected) {
            ++expected;
        } else if (*key < expected) {
            Fault(row.line, column,
                  "duplicate or out-of-order key " + Quoted(cell) + " (expected " + std::to_string(expected) + ")");
        } else {
            Fault(row.line, column,
                  "key " + Quoted(cell) + " where " + std::to_string(expected) +
                      " is expected (keys run on without gaps)");
            // Resumes from the key found: in 1, 2, 5, 6 only the 5 is reported. The key is widened
            // before adding 1, since 2147483647 + 1 would overflow 32 bits.
            expected = int64_t{*key} + 1;
        }
    }

    void CheckCell(const engine::CsvRow& row, size_t k, const TableColumn& column) {
        // Skips columns read purely as text, and rows in which the game does not read the column.
        if (column.kinds == TableColumn::kText || !InScope(row, column.range.rows)) return;
        unsigned reads = column.kinds;
        // The same column changes kind by row: level_1 must be an integer under key "2" but a
        // decimal number under key "3".
        if (reads & kCardValue) reads = IsIntegerCard(row.cells[0]) ? kInt : kReal;
        if (std::optional<std::string> why = Convert(row.cells[k], reads, column.range))
            Fault(row.line, column.name, *why);
    }

    static bool InScope(const engine::CsvRow& row, ColumnRange::Rows rows) {
        if (rows == ColumnRange::Rows::All) return true;
        // Exactly "0" marks the limit row; any other first cell, even a faulty key, counts as a
        // reward row.
        const bool limitRow = row.cells[0] == "0";
        return rows == ColumnRange::Rows::LimitRow ? limitRow : !limitRow;
    }

    // Why the cell does not convert the ways it is read, or nothing when it does.
    static std::optional<std::string> Convert(const std::string& cell, unsigned reads, const ColumnRange& rule) {
        // Holds the signed integer reading for the range test below, and stays empty for a column
        // read only as real or unsigned.
        std::optional<int64_t> value;
        if (reads & kInt) {
            std::optional<int32_t> v = ParseInteger<int32_t>(cell);
            if (!v) return Quoted(cell) + " is not a 32-bit integer";
            value = *v;
        }
        if (reads & kLong) {
            value = ParseInteger<int64_t>(cell);
            if (!value) return Quoted(cell) + " is not a 64-bit integer";
        }
        // This reading is tested for form only and does not set value. AdLevelTable's recv_dia is
        // read both signed and unsigned, so its range is tested through the signed reading.
        if ((reads & kULong) && !ParseInteger<uint64_t>(cell))
            return Quoted(cell) + " is not an unsigned 64-bit integer";
        if ((reads & kReal) && !IsReal(cell))
            return Quoted(cell) + " is not a decimal number (digits, '.' as the point)";
        // Real cells skip this test because value is empty. A percentage card of 250 therefore
        // passes although CardValue() has a max of 100, which is meant for shells; its limit is
        // realMax, 1000.
        if (value && (*value < rule.min || *value > rule.max)) {
            // An open upper end is worded "at least 1", as for hit points, instead of printing the
            // largest 64-bit number.
            std::string range = rule.max == ColumnRange::kNoMax
                                    ? "at least " + std::to_string(rule.min)
                                    : std::to_string(rule.min) + ".." + std::to_string(rule.max);
            return OutOfRange(cell, range, rule);
        }
        if (reads & kReal) return CheckReal(cell, rule);
        return std::nullopt;
    }

    static std::string OutOfRange(const std::string& cell, const std::string& range, const ColumnRange& rule) {
        return Quoted(cell) + " is out of range: " + range + " (" + std::string(rule.why) + ")";
    }

    static std::optional<std::string> CheckReal(const std::string& cell, const ColumnRange& rule) {
        // Convert has already put the cell through IsReal, which RealValue relies on.
        const double value = RealValue(cell);
        // This bound excludes its own value and the next two include theirs: "0" fails a Seconds()
        // column but passes a Reload() one. Bounds left at their infinite defaults let every
        // finite value through.
        if (!(value > rule.above)) return OutOfRange(cell, "above " + Number(rule.above), rule);
        if (value < rule.atLeast) return OutOfRange(cell, "at least " + Number(rule.atLeast), rule);
        if (value > rule.realMax) return OutOfRange(cell, "at most " + Number(rule.realMax), rule);
        return std::nullopt;
    }

    static std::string Number(double v) {
        std::string text = std::to_string(v);
        // std::to_string writes six decimals, so 1000 arrives as "1000.000000". The zeros are cut
        // back to the point, which protects those of the whole part, and then the point goes too,
        // leaving "1000".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    void CheckRowRule(const engine::CsvRow& row, const RowRule& rule) {
        const int k = t_.ColumnIndex(rule.column), j = t_.ColumnIndex(rule.other);
        // A rule naming a column the layout does not have is passed over.
        if (k < 0 || j < 0) return;
        const std::string& cell = row.cells[size_t(k)];
        const std::string& other = row.cells[size_t(j)];
        if (!IsReal(cell) || !IsReal(other)) return;  // reported as a cell fault
        const double value = RealValue(cell), before = RealValue(other);
        // For example, level_3 of "8" after level_2 of "10" is reported against level_3. Both
        // cells are compared as reals, which also covers the whole-number cards.
        if (rule.kind == RowRule::NotBelow && value < before)
            Fault(row.line, rule.column,
                  Quoted(cell) + " is below " + std::string(rule.other) + " " + Quoted(other) + " (" +
                      std::string(rule.why) + ")");
        // A power_b of "50" with a reloadspd_b of "0" is a fault; with a power_b of "0" any reload
        // passes this rule.
        if (rule.kind == RowRule::AboveZeroWhere && before > 0 && !(value > 0))
            Fault(row.line, rule.column,
                  Quoted(cell) + " with " + std::string(rule.other) + " " + Quoted(other) + " (" +
                      std::string(rule.why) + ")");
    }

    const TableText& t_;
    std::vector<DataFault>& faults_;
};

// ---------------------------------------------------------------- rules across tables

class CrossChecker {
public:
    CrossChecker(const std::vector<TableText>& tables, std::vector<DataFault>& faults)
        : tables_(tables), faults_(faults) {}

    // Needs every table parsed first. Tables that are missing or broke off in a CSV error are left
    // out of the count rules, so they do not add follow-on faults.
    void Run() {
        const TableText& tank = Table("TankTable");
        const TableText& dummy = Table("DummyTable");
        const TableText& heli = Table("HeliTable");
        const TableText& skill = Table("SkillTable");
        const TableText& ach = Table("AchievementTable");
        const TableText& ad = Table("AdLevelTable");
        const TableText& boss = Table("BossTable");
        const TableText& card = Table("CardTable");

        AtLeast(tank, DataChecker::kTankSpriteLevels, "the tank sprite bands run to level 241");
        Exactly(boss, DataChecker::kBossCount, "one per challenge button of the boss menu");
        Exactly(card, DataChecker::kBossCount, "one per boss");
        // Asks for whichever is larger, the fixed boss count or the rows BossTable holds. If
        // BossTable is unusable its row count means nothing, and the fixed count stands alone.
        AtLeast(dummy, std::max(DataChecker::kBossCount, boss.Usable() ? boss.NumRows() : 0),
                "the card of boss k shows the description of row k");
        AtLeast(heli, 1, "gunship level 1 reads its row");
        AtLeast(ad, 1, "the diamond ad reward starts at level 1");
        AtLeast(skill, 1, "skill levels start at 1");
        // AtLeast tests only whether the skill table is usable, so the table that supplies the
        // count has to be tested here.
        if (heli.Usable()) AtLeast(skill, heli.NumRows(), "each gunship level of HeliTable.csv reads its row");
        CheckLimits(ach, skill);
    }

private:
    const TableText& Table(std::string_view name) const {
        // The result is used without testing for the end. That holds because Check adds an entry
        // for every layout, even when the file is missing, so name must be one listed in
        // Layouts().
        return *std::find_if(tables_.begin(), tables_.end(),
                             [&](const TableText& t) { return t.layout->name == name; });
    }

    void AtLeast(const TableText& t, int rows, std::string_view why) {
        if (t.Usable() && t.NumRows() < rows)
            Fault(t, 0, {},
                  std::to_string(t.NumRows()) + " rows, at least " + std::to_string(rows) + " needed (" +
                      std::string(why) + ")");
    }

    void Exactly(const TableText& t, int rows, std::string_view why) {
        if (t.Usable() && t.NumRows() != rows)
            Fault(
                t, 0, {},
                std::to_string(t.NumRows()) + " rows, " + std::to_string(rows) + " needed (" + std::string(why) + ")");
    }

    // Row "0" holds the six limits: reward rows must reach the largest, and SkillTable
    // must hold a row for every critical-hit level up to max_critical.
    void CheckLimits(const TableText& ach, const TableText& skill) {
        // Without a complete table the reward rows cannot be counted, so no limit is judged.
        if (!ach.Usable()) return;
        const engine::CsvRow* limits = ach.RowWithKey("0");
        if (!limits) {
            Fault(ach, 0, {}, "no row with level \"0\": the six limits (max_tanklv .. max_hli) are missing");
            return;
        }
        // Takes off the limit row itself: 31 rows give reward levels 1 to 30, and a limit of 31 is
        // then a fault.
        const int rewardRows = ach.NumRows() - 1;
        // The string_view type makes the comparison with "max_critical" below compare characters
        // rather than pointers.
        for (std::string_view column :
             {"max_tanklv", "max_critical", "max_target", "max_backuptank", "max_rapid", "max_hli"}) {
            const int k = ach.ColumnIndex(column);
            if (k < 0 || static_cast<size_t>(k) >= limits->cells.size()) continue;  // reported as a short row
            std::optional<int32_t> limit = ParseInteger<int32_t>(limits->cells[static_cast<size_t>(k)]);
            if (!limit) continue;  // reported as a cell fault
            if (*limit > rewardRows)
                Fault(ach, limits->line, column,
                      "limit " + std::to_string(*limit) + " needs reward rows 1.." + std::to_string(*limit) +
                          ", the table has " + std::to_string(std::max(rewardRows, 0)));
            // Filed under SkillTable.csv, the table short of rows, with no line, while the message
            // names where the limit comes from.
            if (column == "max_critical" && skill.Usable() && *limit > skill.NumRows())
                Fault(skill, 0, {},
                      std::to_string(skill.NumRows()) + " rows, at least " + std::to_string(*limit) +
                          " needed (max_critical of AchievementTable.csv: each critical-hit level reads its row)");
        }
    }

    void Fault(const TableText& t, int line, std::string_view column, std::string rule) {
        faults_.push_back({t.File(), line, std::string(column), std::move(rule)});
    }

    const std::vector<TableText>& tables_;
    std::vector<DataFault>& faults_;
};

}  // namespace

std::vector<DataFault> DataChecker::CheckFolder(const std::string& dir) {
    std::vector<engine::TextAsset> files;
    for (const TableLayout& layout : Layouts()) {
        engine::TextAsset asset;
        // A file that cannot be read is just not added; Check then finds no asset of that name and
        // reports it missing.
        if (engine::ReadTextAsset(dir + "/" + std::string(layout.name) + ".csv", asset))
            files.push_back(std::move(asset));
    }
    return Check(files);
}

std::vector<DataFault> DataChecker::Check(const std::vector<engine::TextAsset>& files) {
    std::vector<DataFault> faults;
    std::vector<TableText> tables;
    tables.reserve(Layouts().size());  // data points into each table's rows: no reallocation
    for (const TableLayout& layout : Layouts()) {
        TableText t;
        // Set before the search, because File() builds the wanted name from the layout.
        t.layout = &layout;
        auto file =
            std::find_if(files.begin(), files.end(), [&](const engine::TextAsset& f) { return f.name == t.File(); });
        t.present = file != files.end();
        // Stored before parsing, so that the pointers collected in data refer to rows in their
        // final place. A missing table is stored as well, for CrossChecker to find and skip.
        tables.push_back(std::move(t));
        TableText& table = tables.back();
        if (!table.present) {
            faults.push_back({table.File(), 0, {}, "file missing or unreadable"});
            continue;
        }
        table.csv = engine::CsvReader::Parse(file->text);
        // Row 0 is the header, skipped whatever it holds, as the game's loader does. An empty
        // parse result gives no data rows.
        for (size_t r = 1; r < table.csv.rows.size(); ++r) table.data.push_back(&table.csv.rows[r]);
        TableChecker(table, faults).Run();
    }
    // Runs after the loop because its rules compare tables with one another.
    CrossChecker(tables, faults).Run();
    return faults;
}

// Gives "TankTable.csv:14: column level: ..." for a cell, and "BossTable.csv: ..." for a fault
// with neither line nor column.
std::string DataChecker::Format(const DataFault& fault) {
    std::string out = fault.file;
    if (fault.line > 0) out += ":" + std::to_string(fault.line);
    out += ": ";
    if (!fault.column.empty()) out += "column " + fault.column + ": ";
    return out + fault.rule;
}
