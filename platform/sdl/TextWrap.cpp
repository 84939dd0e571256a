#include "platform/sdl/TextWrap.h"

namespace platform {

namespace {
std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

size_t TextWrap::CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> TextWrap::Lines(const std::string& text, int maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (maxWidth > 0)
            WrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void TextWrap::WrapParagraph(const std::string& paragraph, int maxWidth, const Measure& measure,
                             std::vector<std::string>& out) {
    std::string line;
    bool wrapped = false;  // a line of this paragraph was already broken off
    for (size_t i = 0; i < paragraph.size();) {
        const size_t n = CodePointLength(static_cast<unsigned char>(paragraph[i]));
        const std::string cp = paragraph.substr(i, n);
        if (line.empty() && wrapped && cp == " ") {  // no leading space on a wrapped line
            i += n;
            continue;
        }
        if (line.empty() || measure(line + cp) <= maxWidth) {
            line += cp;
            i += n;
            continue;
        }
        // cp does not fit: break at cp if it is a space, else at the line's last space,
        // else before cp.
        wrapped = true;
        if (cp == " ") {
            out.push_back(TrimRight(line));
            line.clear();
            i += n;
            continue;
        }
        const size_t space = line.rfind(' ');
        const std::string head = space == std::string::npos ? std::string() : TrimRight(line.substr(0, space));
        if (!head.empty()) {
            out.push_back(head);
            line = line.substr(space + 1);  // fitted before, so it fits alone; cp is tried again
        } else {
            out.push_back(TrimRight(line));
            line.clear();
        }
    }
    out.push_back(TrimRight(line));
}

}  // namespace platform
