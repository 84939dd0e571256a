// Breaks a label's text into lines that fit a width: at '\n', then greedily at the last
// break opportunity that fits, as ICU's line BreakIterator finds them (Unicode line
// breaking: between words, between CJK characters, never before a closing bracket, 。
// or a small kana, never inside a number such as 517,000,000). Korean keeps its words
// whole (ICU's keep-all), as Korean is set. A line that could end at a space and still
// be half full ends there, so Japanese keeps the Latin-spaced words whole too. A piece with no opportunity that still
// does not fit (one long word) breaks between characters, a character wider than the width gets a line of its own;
// Broke() tells that such an emergency break happened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace platform {

class TextWrap {
public:
    // Pixel width of a piece of text in the label's font.
    using Measure = std::function<int(const std::string&)>;

    // language: "ko", "ja" or anything else (English rules).
    explicit TextWrap(const std::string& language);
    ~TextWrap();
    TextWrap(const TextWrap&) = delete;
    TextWrap& operator=(const TextWrap&) = delete;

    // maxWidth <= 0 breaks at '\n' only. Always returns at least one line.
    std::vector<std::string> Lines(const std::string& text, int maxWidth, const Measure& measure);
    // Whether the last Lines had to break a piece between characters.
    bool Broke() const { return broke_; }

private:
    void WrapParagraph(const std::string& paragraph, int maxWidth, const Measure& measure,
                       std::vector<std::string>& out);
    // Byte offsets where a line may end, in order, ending with paragraph.size().
    std::vector<size_t> Breaks(icu::BreakIterator* it, const std::string& paragraph) const;

    std::unique_ptr<icu::BreakIterator> lines_;
    std::unique_ptr<icu::BreakIterator> characters_;
    bool keepHangulWords_ = false;
    bool broke_ = false;
};

}  // namespace platform
