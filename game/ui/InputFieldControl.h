// Upper-cases every character as it is typed into the scene's coupon field (the object
// named "InputField"), so the field only ever holds upper-case letters and coupon codes
// are written in upper case.
//
// The mapping is our own and fixed, not the C library's locale: ASCII, Latin-1,
// Latin Extended-A, basic Greek and Cyrillic letters map to their single upper-case
// letter; everything else (digits, Hangul, kana, ...) passes unchanged. Letters whose
// upper case is more than one character (German sharp s, "ŉ") stay as typed, since a
// per-character validation replaces one character by exactly one.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
}

class InputFieldControl : public engine::Component {
public:
    engine::InputField* field = nullptr;

    void Start() override;

    static char32_t ToUpper(char32_t c);
};
