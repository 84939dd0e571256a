/*
 * Feeds short literal texts to CsvReader::Parse and compares the cells and the starting line of
 * each row, counted from 1. CellsOf and LinesOf split the parsed rows into two plain lists, so
 * each can be compared whole. Texts that parse form a table; skipped blank lines and errors have
 * their own tests.
 */
#include "engine/util/CsvReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using engine::CsvReader;
using engine::CsvResult;
using Cells = std::vector<std::vector<std::string>>;

namespace {

Cells CellsOf(const CsvResult& r) {
    Cells out;
    for (const auto& row : r.rows) out.push_back(row.cells);
    return out;
}

std::vector<int> LinesOf(const CsvResult& r) {
    std::vector<int> out;
    for (const auto& row : r.rows) out.push_back(row.line);
    return out;
}

struct ReadCase {
    const char* what;
    std::string text;
    Cells cells;
    std::vector<int> lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class CsvReaderReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReaderReads, YieldsCellsAndStartLines) {
    const ReadCase& c = GetParam();
    CsvResult r = CsvReader::Parse(c.text);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(CellsOf(r), c.cells);
    EXPECT_EQ(LinesOf(r), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReaderReads,
    ::testing::Values(
        ReadCase{"lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"crlf, no line end at the end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"lone cr", "a\r1\r", {{"a"}, {"1"}}, {1, 2}},
        ReadCase{"empty cells", "a,,b,\n,\n", {{"a", "", "b", ""}, {"", ""}}, {1, 2}},
        ReadCase{
            "quoted comma and escaped quote", "\"x, y\",\"say \"\"hi\"\"\",\"\"\n", {{"x, y", "say \"hi\"", ""}}, {1}},
        ReadCase{"quoted line breaks move the next row's line",
                 "\"two\nlines\",b\r\n\"cr\r\nlf\"\nnext\n",
                 {{"two\nlines", "b"}, {"cr\r\nlf"}, {"next"}},
                 {1, 3, 5}},
        ReadCase{"spaces kept, quote inside an unquoted cell kept", " a , b\"c\n", {{" a ", " b\"c"}}, {1}},
        ReadCase{"byte order mark dropped", "\xEF\xBB\xBFlevel,name\n", {{"level", "name"}}, {1}},
        ReadCase{"blank lines skipped", "\na\n\r\n\nb\n", {{"a"}, {"b"}}, {2, 5}}, ReadCase{"empty text", "", {}, {}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores here. The cast is needed because
        // isalnum is undefined for negative char values.
        std::string name;
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(CsvReader, ReportsBlankLinesItSkipped) {
    CsvResult r = CsvReader::Parse("h\n\n1\r\n\r\n2\n\n");
    EXPECT_EQ(r.blankLines, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(LinesOf(r), (std::vector<int>{1, 3, 5}));
}

TEST(CsvReader, UnclosedQuoteIsAnErrorAtTheOpeningLineAndKeepsEarlierRows) {
    CsvResult r = CsvReader::Parse("h\n1,ok\n2,\"never\nclosed,3\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorLine, 3);
    EXPECT_NE(r.error.find("never closed"), std::string::npos) << r.error;
    EXPECT_EQ(CellsOf(r), (Cells{{"h"}, {"1", "ok"}}));
}

TEST(CsvReader, TextAfterAClosingQuoteIsAnError) {
    CsvResult r = CsvReader::Parse("a\n\"b\nc\"d,e\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorLine, 3);
    EXPECT_EQ(CellsOf(r), (Cells{{"a"}}));
}

}  // namespace
