// Reader of comma-separated text as RFC 4180 describes it: cells separated by ',',
// records ended by CRLF or LF (a lone CR also ends a record), cells holding a comma,
// a quote or a line break wrapped in double quotes, a quote inside them written "".
// Quotes are removed from the cells it yields; nothing else is changed (no trimming).
//
// Leniencies, so that hand-edited tables still read the way a person means them:
// - a quote inside an unquoted cell (ab"c) is kept as an ordinary character;
// - a UTF-8 byte order mark at the very start of the text is dropped;
// - blank lines (no character at all between two line ends) yield no row; their line
//   numbers are reported in blankLines so a checker can point at them;
// - the last record needs no line end.
// Errors stop the reading: a quote that is never closed, or a character other than ','
// or a line end right after a closing quote. The rows before the faulty one are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
    int line = 0;  // 1-based line of the text where the row starts
    std::vector<std::string> cells;
};

struct CsvResult {
    std::vector<CsvRow> rows;  // in text order; on an error, the rows before the faulty one
    std::vector<int> blankLines;
    bool ok = true;
    int errorLine = 0;  // line of the fault (the opening quote for an unclosed one)
    std::string error;  // empty when ok
};

class CsvReader {
public:
    static CsvResult Parse(std::string_view text);
};

}  // namespace engine
