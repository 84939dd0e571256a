#include "platform/sdl/TextWrap.h"

#include <algorithm>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#ifdef __EMSCRIPTEN__
#include <unicode/udata.h>

#include <fstream>
#include <iterator>
#endif

#include "engine/core/Log.h"

namespace platform {

namespace {

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Strict Japanese rules keep small kana and the long vowel mark off a line's start.
icu::Locale LocaleOf(const std::string& language) {
    if (language == "ja") return icu::Locale("ja@lb=strict");
    if (language == "ko") return icu::Locale("ko");
    return icu::Locale("en");
}

bool IsHangul(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE; }

// Korean is set keep-all: a word of Hangul stays whole, though Unicode's rules allow a
// break between any two syllables (ICU 72 ignores the lw=keepall keyword).
bool InsideHangulWord(const std::string& s, size_t at) {
    if (at == 0 || at >= s.size()) return false;
    int32_t i = int32_t(at);
    UChar32 before = 0, after = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(s.data()), 0, i, before);
    i = int32_t(at);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, int32_t(s.size()), after);
    return IsHangul(before) && IsHangul(after);
}

#ifdef __EMSCRIPTEN__
// The page carries ICU's line-breaking data only, as one file; ICU is given it in memory
// before the first iterator (finding data by path does not work in the browser's files).
void LoadBreakData() {
    static std::vector<char> data;
    if (!data.empty()) return;
    std::ifstream in("/icu/breaks.dat", std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    UErrorCode status = U_ZERO_ERROR;
    if (!data.empty()) udata_setCommonData(data.data(), &status);
    if (data.empty() || U_FAILURE(status))
        engine::Log::Error(std::string("ICU break data not loaded: ") +
                           (data.empty() ? "no file" : u_errorName(status)));
}
#endif

}  // namespace

TextWrap::TextWrap(const std::string& language) {
#ifdef __EMSCRIPTEN__
    LoadBreakData();
#endif
    UErrorCode status = U_ZERO_ERROR;
    lines_.reset(icu::BreakIterator::createLineInstance(LocaleOf(language), status));
    characters_.reset(icu::BreakIterator::createCharacterInstance(LocaleOf(language), status));
    if (U_FAILURE(status)) {
        engine::Log::Error(std::string("ICU break iterators unavailable (") + u_errorName(status) +
                           "); labels break at their line ends only");
        lines_.reset();
        characters_.reset();
    }
    keepHangulWords_ = language == "ko";
}

TextWrap::~TextWrap() = default;

std::vector<size_t> TextWrap::Breaks(icu::BreakIterator* it, const std::string& paragraph) const {
    std::vector<size_t> out;
    if (it) {
        UErrorCode status = U_ZERO_ERROR;
        UText* text = utext_openUTF8(nullptr, paragraph.data(), int64_t(paragraph.size()), &status);
        if (U_SUCCESS(status)) {
            it->setText(text, status);
            for (int32_t p = it->next(); U_SUCCESS(status) && p != icu::BreakIterator::DONE; p = it->next())
                if (it == characters_.get() || !keepHangulWords_ || !InsideHangulWord(paragraph, size_t(p)))
                    out.push_back(size_t(p));
        }
        utext_close(text);
    }
    if (out.empty() || out.back() != paragraph.size()) out.push_back(paragraph.size());
    return out;
}

std::vector<std::string> TextWrap::Lines(const std::string& text, int maxWidth, const Measure& measure) {
    broke_ = false;
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (maxWidth > 0 && !paragraph.empty())
            WrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The farthest of the candidate ends after start whose piece fits, or 0 when none does.
// Pieces grow with their end, so the first that does not fit ends the search.
static size_t FarthestFit(const std::string& p, size_t start, const std::vector<size_t>& ends, size_t limit,
                          int maxWidth, const TextWrap::Measure& measure) {
    size_t best = 0;
    for (size_t end : ends) {
        if (end <= start) continue;
        if (end > limit) break;
        if (measure(TrimRight(p.substr(start, end - start))) > maxWidth) break;
        best = end;
    }
    return best;
}

// Japanese may break between any two kana, so "Lv.1 プルプル大王 メモリー" could end a line
// on "メモ": when the line holds a space to break at and breaking there still fills half
// the width, the words stay whole.
static size_t PreferSpace(const std::string& p, size_t start, size_t end, const std::vector<size_t>& ends, int maxWidth,
                          const TextWrap::Measure& measure) {
    for (auto it = std::lower_bound(ends.begin(), ends.end(), end); it != ends.begin();) {
        const size_t o = *--it;
        if (o <= start) break;
        if (o == end || p[o - 1] != ' ') continue;
        return measure(TrimRight(p.substr(start, o - start))) * 2 >= maxWidth ? o : end;
    }
    return end;
}

void TextWrap::WrapParagraph(const std::string& paragraph, int maxWidth, const Measure& measure,
                             std::vector<std::string>& out) {
    const std::vector<size_t> opportunities = Breaks(lines_.get(), paragraph);
    std::vector<size_t> characters;  // filled when first needed
    size_t start = 0;
    bool wrapped = false;  // a line of this paragraph was already broken off
    while (start < paragraph.size()) {
        if (wrapped) {  // no leading space on a wrapped line
            while (start < paragraph.size() && paragraph[start] == ' ') ++start;
            if (start == paragraph.size()) break;
        }
        size_t end = FarthestFit(paragraph, start, opportunities, paragraph.size(), maxWidth, measure);
        if (end == 0) {
            // The next piece alone is too wide: break it between characters.
            broke_ = true;
            if (characters.empty()) characters = Breaks(characters_.get(), paragraph);
            size_t next = paragraph.size();
            for (size_t o : opportunities)
                if (o > start) {
                    next = o;
                    break;
                }
            end = FarthestFit(paragraph, start, characters, next, maxWidth, measure);
            if (end == 0)
                for (size_t c : characters)
                    if (c > start) {
                        end = c;
                        break;
                    }
        }
        if (end < paragraph.size()) end = PreferSpace(paragraph, start, end, opportunities, maxWidth, measure);
        out.push_back(TrimRight(paragraph.substr(start, end - start)));
        start = end;
        wrapped = true;
    }
    if (!wrapped) out.push_back("");
}

}  // namespace platform
