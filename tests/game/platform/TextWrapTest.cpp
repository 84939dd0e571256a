#include <gtest/gtest.h>

#include "platform/sdl/TextWrap.h"

using platform::TextWrap;
using Lines = std::vector<std::string>;

namespace {

// Every code point is 10 px wide.
int Width(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

struct WrapCase {
    const char* language;
    const char* text;
    int maxWidth;
    Lines lines;
    bool broke = false;  // had to cut a piece between characters
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, Lines) {
    const WrapCase& c = GetParam();
    TextWrap wrap(c.language);
    EXPECT_EQ(wrap.Lines(c.text, c.maxWidth, Width), c.lines);
    EXPECT_EQ(wrap.Broke(), c.broke);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"en", "", 100, {""}}, WrapCase{"en", "fits", 40, {"fits"}},
        WrapCase{"en", "no width limit at all", 0, {"no width limit at all"}},
        WrapCase{"en", "one\ntwo\r\n\nfour", 0, {"one", "two", "", "four"}},
        WrapCase{"en", "the quick brown fox", 100, {"the quick", "brown fox"}},
        // The break falls on the space itself: it vanishes.
        WrapCase{"en", "abcde fgh", 50, {"abcde", "fgh"}},
        WrapCase{"en", "a  lot   of    space", 50, {"a", "lot", "of", "space"}},
        // Leading spaces of a quoted text stay; only wrapped lines lose theirs.
        WrapCase{"en", "   No ADS.", 100, {"   No ADS."}},
        // A number with separators is one piece: it moves down whole.
        WrapCase{"en", "Price 517,000,000", 120, {"Price", "517,000,000"}},
        WrapCase{"en", "LV.12 (x1.5)", 80, {"LV.12", "(x1.5)"}},
        // No break allowed: between characters, UTF-8 kept whole, reported.
        WrapCase{"en", "abcdefghij", 40, {"abcd", "efgh", "ij"}, true},
        WrapCase{"en", "word averyveryverylongword end", 80, {"word", "averyver", "yverylon", "gword", "end"}, true},
        WrapCase{"en", "narrow", 5, {"n", "a", "r", "r", "o", "w"}, true},
        // Japanese breaks between characters, but never before 。, a closing
        // bracket or a small kana.
        WrapCase{"ja", "ボスに挑戦しますか", 40, {"ボスに挑", "戦します", "か"}},
        WrapCase{"ja", "挑戦します。", 50, {"挑戦しま", "す。"}},
        WrapCase{"ja", "「チャレンジ」は", 40, {"「チャレ", "ンジ」は"}},
        WrapCase{"ja", "「怪獣」強化完了", 30, {"「怪", "獣」強", "化完了"}},
        // A space that leaves the line half full is the better break.
        WrapCase{"ja", "Lv.1 大王 メモリー", 100, {"Lv.1 大王", "メモリー"}},
        WrapCase{"ja", "Lv 大王の記憶の欠片", 80, {"Lv 大王の記憶", "の欠片"}},
        // Korean keeps its words whole.
        WrapCase{"ko", "쿠폰 번호를 입력하세요\n확인", 60, {"쿠폰 번호를", "입력하세요", "확인"}},
        WrapCase{"ko", "도전은 탱크 레벨", 40, {"도전은", "탱크", "레벨"}},
        WrapCase{"ko", "입력하세요", 30, {"입력하", "세요"}, true}));

}  // namespace
