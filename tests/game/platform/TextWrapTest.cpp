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
    const char* text;
    int maxWidth;
    Lines lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, Lines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TextWrap::Lines(c.text, c.maxWidth, Width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(WrapCase{"", 100, {""}},
                      WrapCase{"fits", 40, {"fits"}},
                      WrapCase{"no width limit at all", 0, {"no width limit at all"}},
                      WrapCase{"one\ntwo\r\n\nfour", 0, {"one", "two", "", "four"}},
                      WrapCase{"the quick brown fox", 100, {"the quick", "brown fox"}},
                      // The break falls on the space itself: it vanishes.
                      WrapCase{"abcde fgh", 50, {"abcde", "fgh"}},
                      WrapCase{"a  lot   of    space", 50, {"a", "lot", "of", "space"}},
                      // No space to break at: between characters, UTF-8 kept whole.
                      WrapCase{"abcdefghij", 40, {"abcd", "efgh", "ij"}},
                      WrapCase{"ボスに挑戦しますか", 40, {"ボスに挑", "戦します", "か"}},
                      WrapCase{"word averyveryverylongword end", 80, {"word", "averyver", "yverylon", "gword", "end"}},
                      WrapCase{"narrow", 5, {"n", "a", "r", "r", "o", "w"}},
                      WrapCase{"쿠폰 번호를 입력하세요\n확인", 60, {"쿠폰 번호를", "입력하세요", "확인"}}));

}  // namespace
