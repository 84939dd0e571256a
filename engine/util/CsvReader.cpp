/*
 * Splits CSV text into rows of cells in one forward pass over a shared cursor and line counter.
 * Run loops over records and ReadRecord over cells; the cell readers stop at the comma or line end
 * without consuming it, which is left to their callers. The first error ends the pass: rows
 * completed before it stay in the result, the broken record does not. The result is moved out at
 * the end, so a parser serves one Run.
 */
#include "engine/util/CsvReader.h"

namespace engine {
namespace {

// One pass over the text; each Read* function leaves pos_ just after what it read.
class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text_(text) {
        // Skips a UTF-8 byte order mark, which would otherwise join the first cell and hide its
        // opening quote.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    CsvResult Run() {
        while (!AtEnd() && result_.ok) {
            if (AtLineEnd()) {
                result_.blankLines.push_back(line_);
                SkipLineEnd();
                continue;
            }
            CsvRow row;
            row.line = line_;
            if (!ReadRecord(row.cells)) break;
            result_.rows.push_back(std::move(row));
            if (!AtEnd()) SkipLineEnd();
        }
        return std::move(result_);
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtLineEnd() const { return !AtEnd() && (text_[pos_] == '\n' || text_[pos_] == '\r'); }

    // Consumes one line end: CRLF, LF or a lone CR.
    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    bool ReadRecord(std::vector<std::string>& cells) {
        for (;;) {
            std::string cell;
            if (!AtEnd() && text_[pos_] == '"') {
                if (!ReadQuoted(cell)) return false;
            } else {
                ReadPlain(cell);
            }
            cells.push_back(std::move(cell));
            if (AtEnd() || text_[pos_] != ',') return true;
            // For "a," at the end of the text, the next round reads an empty cell, giving two
            // cells.
            ++pos_;  // a comma: another cell follows, possibly empty
        }
    }

    // A quote that is not the cell's first character is kept as ordinary text.
    void ReadPlain(std::string& cell) {
        size_t start = pos_;
        while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
        cell.assign(text_.substr(start, pos_ - start));
    }

    bool ReadQuoted(std::string& cell) {
        // Remembered because line_ moves on with every line break inside the quotes.
        const int openLine = line_;
        ++pos_;  // the opening quote
        for (;;) {
            if (AtEnd()) return Fail(openLine, "quote opened here is never closed");
            char c = text_[pos_];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" gives a"b.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    cell += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            // A CRLF is counted at its LF only, so it adds one line; the cell keeps both bytes.
            if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) ++line_;
            cell += c;
            ++pos_;
        }
        if (!AtEnd() && text_[pos_] != ',' && !AtLineEnd())
            return Fail(line_, "unexpected character after a closing quote");
        return true;
    }

    bool Fail(int line, std::string message) {
        result_.ok = false;
        result_.errorLine = line;
        result_.error = std::move(message);
        return false;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    CsvResult result_;
};

}  // namespace

CsvResult CsvReader::Parse(std::string_view text) { return CsvParser(text).Run(); }

}  // namespace engine
