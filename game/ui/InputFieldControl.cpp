#include "game/ui/InputFieldControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

namespace {

// Ranges where upper and lower case alternate: the upper-case letter sits on the
// even (or, with oddUpper, the odd) code point and its lower case right after it.
bool InPairRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

char32_t PairUpper(char32_t c, bool oddUpper) {
    const bool isOdd = (c & 1) != 0;
    return isOdd == oddUpper ? c : c - 1;
}

}  // namespace

char32_t InputFieldControl::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1: à..þ except the division sign; ÿ goes to Ÿ in Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;  // micro sign -> Greek capital mu
    // Latin Extended-A.
    if (c == 0x131) return U'I';  // dotless i
    if (c == 0x17F) return U'S';  // long s
    if (InPairRange(c, 0x100, 0x12F) || InPairRange(c, 0x132, 0x137) || InPairRange(c, 0x14A, 0x177))
        return PairUpper(c, false);
    if (InPairRange(c, 0x139, 0x148) || InPairRange(c, 0x179, 0x17E)) return PairUpper(c, true);
    // Greek: α..ω (final sigma to Σ), Cyrillic: а..я and ѐ..џ.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

void InputFieldControl::Start() {
    engine::GameObject* o = engine().Find("InputField");
    field = o ? o->GetComponent<engine::InputField>() : nullptr;
    if (!field) {
        engine::Log::Error("InputFieldControl: no active object named \"InputField\" with an input field");
        return;
    }
    field->onValidateInput = [](const std::string&, int, char32_t c) { return ToUpper(c); };
}
