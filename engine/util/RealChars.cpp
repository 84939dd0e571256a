#include "engine/util/RealChars.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool Digit(const char* p, const char* last) { return p < last && *p >= '0' && *p <= '9'; }

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p >= last || (*p | 0x20) != *word) return false;
    return true;
}

// The end of the longest prefix of [first, last) that from_chars would read; first when none.
const char* NumberEnd(const char* first, const char* last, std::chars_format format) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        const char* q = p;
        if (q < last && *q == '(') {
            ++q;
            while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q < last && *q == ')') return q + 1;
        }
        return p;
    }
    bool digits = false;
    while (Digit(p, last)) ++p, digits = true;
    if (p < last && *p == '.') {
        ++p;
        while (Digit(p, last)) ++p, digits = true;
    }
    if (!digits) return first;
    if (format != std::chars_format::fixed && p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (Digit(q, last)) {
            while (Digit(q, last)) ++q;
            p = q;
        }
    }
    return p;
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value, std::chars_format format) {
    const char* end = NumberEnd(first, last, format);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    char* stop = nullptr;
    const T parsed =
        sizeof(T) == sizeof(float) ? T(std::strtof(text.c_str(), &stop)) : T(std::strtod(text.c_str(), &stop));
    // strtod also reports underflow to a subnormal; from_chars calls only what cannot be held out of range.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace

std::from_chars_result RealChars::PortableFromChars(const char* first, const char* last, double& value,
                                                    std::chars_format format) {
    return Parse(first, last, value, format);
}
std::from_chars_result RealChars::PortableFromChars(const char* first, const char* last, float& value,
                                                    std::chars_format format) {
    return Parse(first, last, value, format);
}

std::to_chars_result RealChars::PortableToChars(char* first, char* last, float value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        // The fewest significant digits that read back as the same float ("%.Ne" rounds
        // to the nearest, so the first that reads back is also the closest of its length).
        char sci[32];
        for (int precision = 0; precision < 9; ++precision) {
            std::snprintf(sci, sizeof sci, "%.*e", precision, double(value));
            if (std::strtof(sci, nullptr) == value) break;
        }
        const bool negative = sci[0] == '-';
        const char* mantissa = sci + (negative ? 1 : 0);
        const char* e = std::strchr(mantissa, 'e');
        std::string digits;
        for (const char* p = mantissa; p < e; ++p)
            if (*p != '.') digits += *p;
        const int exponent = std::atoi(e + 1);
        const int n = int(digits.size());
        std::string scientific = digits.substr(0, 1);
        if (n > 1) scientific.append(".").append(digits, 1);  // not "." + substr: GCC 12's false -Wrestrict at -O3
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += exp;
        std::string fixed;
        if (exponent >= n - 1) {
            // A whole number in fixed form is written with all its exact digits, not the
            // shortest digits padded with zeros (90282311680, never 90282310000).
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(double(value)));
            fixed = whole;
        } else if (exponent >= 0)
            fixed = digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
        else
            fixed = "0." + std::string(size_t(-exponent - 1), '0') + digits;
        text = (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
    }
    if (last - first < std::ptrdiff_t(text.size())) return {last, std::errc::value_too_large};
    std::copy(text.begin(), text.end(), first);  // no terminator: to_chars writes none
    return {first + text.size(), std::errc()};
}

namespace {

// The standard library's own where it has one, else the fallback above.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, std::chars_format format) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, format);
#else
    return RealChars::PortableFromChars(first, last, value, format);
#endif
}

}  // namespace

std::from_chars_result RealChars::FromChars(const char* first, const char* last, double& value,
                                            std::chars_format format) {
    return Read(first, last, value, format);
}
std::from_chars_result RealChars::FromChars(const char* first, const char* last, float& value,
                                            std::chars_format format) {
    return Read(first, last, value, format);
}
std::to_chars_result RealChars::ToChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return PortableToChars(first, last, value);
#endif
}

}  // namespace engine
