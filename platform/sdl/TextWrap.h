// Breaks a label's text into lines that fit a width, the way UI text wraps: at '\n',
// then greedily at the last space that fits; a run with no space (Japanese, or one
// long word) breaks between characters. A character wider than the width gets a line
// of its own. Breaks never split a UTF-8 sequence.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class TextWrap {
public:
    // Pixel width of a piece of text in the label's font.
    using Measure = std::function<int(const std::string&)>;

    // maxWidth <= 0 breaks at '\n' only. Always returns at least one line.
    static std::vector<std::string> Lines(const std::string& text, int maxWidth, const Measure& measure);

private:
    static void WrapParagraph(const std::string& paragraph, int maxWidth, const Measure& measure,
                              std::vector<std::string>& out);
    static size_t CodePointLength(unsigned char lead);
};

}  // namespace platform
