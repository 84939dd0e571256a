/*
 * Edits a UTF-8 string one code point at a time and copies it to the text component after an edit.
 * Apply passes a frame's keys on in order; Type decodes each character, lets the validator replace
 * it and encodes the result onto the end. Focus is a flag in each field, so activating one clears
 * the flag on the others first, and Focused searches the active objects for it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Decodes one UTF-8 sequence at i; advances i. Invalid bytes decode as U+FFFD.
char32_t NextCodepoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // Bytes 0x80 to 0xBF only continue a sequence, so one found here is invalid.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits: for E3 81 82 it leaves 3, and the loop then
    // builds 0x3042.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it afresh.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void InputField::Type(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodepoint(utf8, i);
        // The position passed is the length of text in bytes, not in characters.
        if (onValidateInput) cp = onValidateInput(text, static_cast<int>(text.size()), cp);
        if (cp != 0) AppendUtf8(text, cp);
    }
    Show();
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Drop the continuation bytes of the last UTF-8 sequence, then its lead byte.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    Show();
}

void InputField::Apply(const std::vector<KeyEntry>& keys) {
    for (const KeyEntry& key : keys) {
        switch (key.kind) {
            case KeyEntry::Kind::Text: Type(key.text); break;
            case KeyEntry::Kind::Backspace: Backspace(); break;
            case KeyEntry::Kind::Enter: DeactivateInputField(); return;
        }
    }
}

void InputField::SetText(const std::string& utf8) {
    text = utf8;
    Show();
}

void InputField::Show() {
    if (textComponent) textComponent->text = text;
}

void InputField::ActivateInputField() {
    engine().ForEachObject([](GameObject& o) {
        if (auto* f = o.GetComponent<InputField>()) f->focused_ = false;
    });
    // An inactive or disabled field gains no focus, though the others have already lost theirs.
    focused_ = isActiveAndEnabled();
}

void InputField::DeactivateInputField() { focused_ = false; }

InputField* InputField::Focused(const Engine& engine) {
    InputField* found = nullptr;
    engine.ForEachActiveObject([&](GameObject& o) {
        if (found) return;
        if (auto* f = o.GetComponent<InputField>(); f && f->focused_ && f->isActiveAndEnabled()) found = f;
    });
    return found;
}

}  // namespace engine
