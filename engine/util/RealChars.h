// Reals to and from text with the exact rules of std::from_chars / std::to_chars: the C
// locale always, no leading space or '+', and the shortest text that reads back as the same
// value. Some standard libraries (libc++ 14, the browser build's) have the integer forms
// only; there a fallback over strtod/strtof and snprintf gives the same bytes, so saves,
// dumps and simulator files read and write alike in both builds.
#pragma once

#include <charconv>

namespace engine {

class RealChars {
public:
    static std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                            std::chars_format format = std::chars_format::general);
    static std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                            std::chars_format format = std::chars_format::general);
    // The shortest round-trip text, fixed or scientific, whichever is shorter (fixed on a tie).
    static std::to_chars_result ToChars(char* first, char* last, float value);

    // The fallback itself, built everywhere so the native tests hold it to the standard's bytes.
    static std::from_chars_result PortableFromChars(const char* first, const char* last, double& value,
                                                    std::chars_format format = std::chars_format::general);
    static std::from_chars_result PortableFromChars(const char* first, const char* last, float& value,
                                                    std::chars_format format = std::chars_format::general);
    static std::to_chars_result PortableToChars(char* first, char* last, float value);
};

}  // namespace engine
