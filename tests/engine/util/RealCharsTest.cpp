// The fallback of RealChars (used where the standard library lacks real from_chars/to_chars)
// must give the standard's bytes, or a save, dump or simulator file would differ by build.
#include "engine/util/RealChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

using engine::RealChars;

namespace {

// Parses the text with both and compares where each stopped, its error code and the value's bits.
// Both values start at -7 so that a write on failure shows. Bits are compared to tell -0 from 0,
// and widening a float to double loses nothing. NaN is left out of the bit check, as many patterns
// are NaN.
template <class T>
void ExpectSameParse(const std::string& text, std::chars_format format) {
    T mine = T(-7), theirs = T(-7);
    const char* first = text.data();
    const char* last = first + text.size();
    const auto a = RealChars::PortableFromChars(first, last, mine, format);
    const auto b = std::from_chars(first, last, theirs, format);
    EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    if (b.ec != std::errc()) {
        EXPECT_EQ(mine, T(-7)) << "a failed parse leaves the value: " << text;
    } else if (theirs == theirs) {
        EXPECT_EQ(std::bit_cast<uint64_t>(double(mine)), std::bit_cast<uint64_t>(double(theirs))) << text;
    }
}

// The characters are not null-terminated; the returned ptr marks their end.
std::string Portable(float v) {
    char buf[64];
    return std::string(buf, RealChars::PortableToChars(buf, buf + sizeof buf, v).ptr);
}

std::string Standard(float v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

TEST(RealChars, ParsesAsTheStandardLibraryDoes) {
    const char* cases[] = {"0",         "-0",
                           "1.5",       "-3",
                           "4.",        ".5",
                           "-.5",       ".",
                           "-",         "",
                           "+1",        " 1",
                           "1e5",       "1E-3",
                           "1e",        "1e+",
                           "2.5e+x",    "1.5.2",
                           "12abc",     "inf",
                           "-Infinity", "nan",
                           "nan(x1)",   "nanx",
                           "1e400",     "-1e400",
                           "1e-400",    "3.4028236e38",
                           "0.1",       "123456789012345678901234567890",
                           "0x10",      "00012.50"};
    // The format decides how much is read: of 1e5, general takes all three characters and fixed
    // stops after the 1. The type matters too: 3.4028236e38 fits a double but is out of range for
    // a float.
    for (const char* text : cases)
        for (auto format : {std::chars_format::general, std::chars_format::fixed}) {
            ExpectSameParse<double>(text, format);
            ExpectSameParse<float>(text, format);
        }
}

TEST(RealChars, WritesTheShortestTextAsTheStandardLibraryDoes) {
    for (float v : {0.0f, -0.0f, 1.0f, 0.1f, 2.5f, 30.0f, 100000.0f, 123456.0f, 1e10f, 1.5e-7f, 0.001f, 0.0001f,
                    3.4028235e38f, 1e-45f, -12.75f, 16777216.0f})
        EXPECT_EQ(Portable(v), Standard(v)) << v;
    // Every exponent, with random bit patterns.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // A float has 32 bits, so a random word can be any float, infinities included; NaN is
        // skipped.
        const float v = std::bit_cast<float>(uint32_t(random()));
        if (v != v) continue;
        // ASSERT stops at the first mismatch instead of reporting up to 200000, and prints the
        // bits to repeat it.
        ASSERT_EQ(Portable(v), Standard(v)) << std::bit_cast<uint32_t>(v);
    }
    // 1234 needs four characters and the buffer holds three.
    char small[3];
    EXPECT_EQ(RealChars::PortableToChars(small, small + sizeof small, 1234.0f).ec, std::errc::value_too_large);
}
